/*
 * Builds the palette's geometry and contents. LayoutCells stacks the shown sections top to bottom
 * and gives each cell a rectangle. fillCells then sets colours and tooltips for the current page
 * and the custom colours. hitTest maps a point back to a cell number. fillCells touches no
 * rectangle, so a page switch can refill the cells without laying them out again.
 */
#include "palettelayout.h"

#include "systemcolors.h"

namespace tinzel {
namespace {

constexpr std::array<qint32, 48> StandardColors = {
    0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF,
    0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF,
    0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF,
    0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0,
    0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080,
    0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040,
};

const char *const SystemColorNames[SystemColorCount] = {
    "شريط التزحلق",
    "سطح المكتب",
    "شريط العنوان النشيط",
    "شريط العنوان غير النشيط",
    "شريط القوائم",
    "خلفية الويندوز",
    "إطار النافذة",
    "نص القائمة",
    "نص النافذة",
    "نص شريط العنوان النشيط",
    "الحد النشيط",
    "الحد غير النشيط",
    "مساحة التطبيقات",
    "البارز",
    "نص البارز",
    "وجه الزر",
    "ظل الزر",
    "النص المعطل",
    "نص الزر",
    "نص شريط العنوان غير النشيط",
    "الزر البارز",
    "ظل الزر الغامق",
    "ظل الزر الفاتح",
    "نص التعليقات",
    "التعليقات",
};

constexpr int X0 = 4;
constexpr int CellSize = 16;
constexpr int CellStep = 17;
constexpr int RightEdge = 139;

} // namespace

// No range check: k must be 0 to 47.
qint32 standardColor(int k)
{
    return StandardColors[std::size_t(k)];
}

// No range check: index must be 0 to SystemColorCount - 1.
QString systemColorName(int index)
{
    return QString::fromUtf8(SystemColorNames[index]);
}

PaletteLayout::PaletteLayout(const PaletteSettings &settings)
    : m_settings(settings)
{
}

// Only the rectangles are emptied, so colours and tooltips survive; an empty rectangle is what
// marks a cell as hidden.
void PaletteLayout::clear()
{
    for (PaletteCell &c : m_cells)
        c.Rect = {};
    m_separators.clear();
}

void PaletteLayout::LayoutCells()
{
    // Clearing first hides the cells of any section switched off since the last layout.
    clear();
    int y = 0;
    if (m_settings.ShowDefault) {
        // The default button spans the full width from y 4 to 26 and pushes the grid down by 26.
        cellRef(DefaultCell).Rect = {X0, 4, RightEdge, 26};
        y = 26;
    }
    // Cell k sits in column k % 8 and row k / 8, 16 pixels square on a 17-pixel pitch. For k = 10
    // that is column 2, row 1, so left = 4 + 34 = 38 and top = y + 4 + 17 = y + 21.
    for (int k = 0; k < 48; ++k) {
        const int c = k % 8;
        const int r = k / 8;
        const int left = X0 + CellStep * c;
        const int top = y + 4 + CellStep * r;
        cellRef(FirstGridCell + k).Rect = {left, top, left + CellSize, top + CellSize};
    }
    // The last row's bottom is y + 4 + 5 x 17 + 16 = y + 105, so y moves to the grid's bottom
    // edge.
    y += 105;
    if (m_settings.ShowCustomColors) {
        // A separator takes 3 pixels before the section it introduces; only its top y is recorded.
        m_separators.append(y);
        y += 3;
        for (int c = 0; c < 8; ++c) {
            const int left = X0 + CellStep * c;
            cellRef(FirstCustomCell + c).Rect = {left, y + 2, left + CellSize, y + 2 + CellSize};
        }
        y += 18;
    }
    // The separator shows if either lower section is on, but the page buttons add height only when
    // ShowSysColorButton is set.
    if (m_settings.ShowMoreColors || m_settings.ShowSysColorButton) {
        m_separators.append(y);
        y += 3;
        if (m_settings.ShowSysColorButton) {
            // The two page buttons share one row, from x 4 to 68 and from x 75 to 139.
            cellRef(NormalPageCell).Rect = {X0, y + 2, 68, y + 22};
            cellRef(SystemPageCell).Rect = {75, y + 2, RightEdge, y + 22};
            y += 22;
        }
    }
    if (m_settings.ShowMoreColors) {
        cellRef(MoreColorsCell).Rect = {X0, y + 2, RightEdge, y + 22};
        y += 22;
    }
    // With every section shown, y runs 26, 131, 152, 177, 199, so size() gives 143 x 203. With
    // only the grid shown it gives 143 x 109.
    m_layoutBottom = y;
}

void PaletteLayout::fillCells(bool systemPage, const CustomColorList &custom)
{
    PaletteCell &def = cellRef(DefaultCell);
    def.Color = m_settings.DefaultColor;
    // The default button's tooltip is its own fixed text, whatever its caption says.
    def.ToolTip = QStringLiteral("الأصل");

    for (int k = 0; k < 48; ++k) {
        PaletteCell &c = cellRef(FirstGridCell + k);
        // The normal page shows the standard colours without tooltips. The system page shows
        // system-colour values named in their tooltips, and fills the grid cells past the last
        // system colour with white.
        if (!systemPage) {
            c.Color = StandardColors[std::size_t(k)];
            c.ToolTip.clear();
        } else if (k < SystemColorCount) {
            c.Color = systemColorRef(k);
            c.ToolTip = systemColorName(k);
        } else {
            c.Color = 0xFFFFFF;
            c.ToolTip.clear();
        }
    }
    for (int k = 1; k <= CustomColorList::MaxColors; ++k) {
        PaletteCell &c = cellRef(FirstCustomCell + k - 1);
        // Positions not yet added come back white from colorAt.
        c.Color = custom.colorAt(k);
        c.ToolTip = QStringLiteral("Custom Color ") + QString::number(k);
    }
    cellRef(NormalPageCell).ToolTip = QStringLiteral("ألوان عادية");
    cellRef(SystemPageCell).ToolTip = QStringLiteral("ألوان النظام");
    cellRef(MoreColorsCell).ToolTip = QStringLiteral("قائمة ألوان");
}

QString PaletteLayout::cellText(int i) const
{
    switch (i) {
    case DefaultCell:
        return m_settings.DefaultCaption;
    case NormalPageCell:
        return QStringLiteral("عادي");
    case SystemPageCell:
        return QStringLiteral("النظام");
    case MoreColorsCell:
        return m_settings.MoreColorsCaption;
    default:
        return {};
    }
}

int PaletteLayout::hitTest(QPoint p) const
{
    // Cells are tried in number order, so the lowest-numbered hit wins; hidden cells have empty
    // rectangles and never match.
    for (int i = 1; i <= CellCount; ++i) {
        if (cell(i).Rect.contains(p))
            return i;
    }
    return -1;
}

} // namespace tinzel
