/*
 * Makes the colour picker and its palette readable by assistive technology through a QAccessible
 * factory that is installed once. The picker gets a drop-down button interface. The palette gets a
 * grouping interface whose children are small cell interfaces, one for each shown cell, registered
 * with QAccessible the first time its children are asked for and deleted along with the palette
 * interface. Child indices count only shown cells, in cell-number order, and the same mapping
 * serves hit tests, focus queries and the focus events sent when the hot cell changes. Each cell
 * holds a guarded palette pointer and reports itself empty or invisible once the palette is gone.
 */
#include "accessibility.h"

#include "frmcolorpalette.h"
#include "systemcolors.h"

#include <tinzel/colorpicker.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

using namespace tinzel;

namespace {

// Cells are numbered from 1, and a cell's index is the count of shown cells before it. For
// example, with cells 1 and 3 shown and cell 2 hidden, cell 3 gives index 1. A hidden cell gives
// -1.
int childIndexOfCell(const PaletteLayout &layout, int cell)
{
    int index = 0;
    for (int i = 1; i < cell; ++i) {
        if (layout.isShown(i))
            ++index;
    }
    return layout.isShown(cell) ? index : -1;
}

// A cell is not a QObject, so object() is null, and the cell has no children; its only link to the
// palette is the guarded pointer.
class PaletteCellAccessible : public QAccessibleInterface
{
public:
    PaletteCellAccessible(frmColorPalette *palette, int cell)
        : m_palette(palette)
        , m_cell(cell)
    {
    }

    // The interface becomes invalid as soon as the palette widget is destroyed.
    bool isValid() const override { return !m_palette.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_palette ? m_palette->windowHandle() : nullptr;
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_palette.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_palette)
            return {};
        const PaletteLayout &layout = m_palette->layout();
        const PaletteCell &cell = layout.cell(m_cell);
        const bool textCell = PaletteLayout::isTextCell(m_cell);
        switch (t) {
        case QAccessible::Name:
            // For Name, a text cell gives its text, and a colour cell gives its tooltip, or its
            // colour text when the tooltip is empty.
            if (textCell)
                return layout.cellText(m_cell);
            return cell.ToolTip.isEmpty() ? colorText(cell.Color) : cell.ToolTip;
        case QAccessible::Description:
            // For Description, the default cell and every colour cell give their colour text; the
            // other text cells give their tooltip.
            if (textCell && m_cell != PaletteLayout::DefaultCell)
                return cell.ToolTip;
            return colorText(cell.Color);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!m_palette)
            return {};
        // Cell rectangles are in palette coordinates, so only the top-left corner is mapped to the
        // screen and the size is kept.
        const QRect local = m_palette->layout().cell(m_cell).Rect.toQRect();
        return QRect(m_palette->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // A hidden or destroyed palette reports nothing but invisible.
        if (!m_palette || !m_palette->isVisible()) {
            s.invisible = true;
            return s;
        }
        s.focusable = true;
        // The hot cell counts as both focused and hot-tracked, while pressed follows the palette's
        // pressed cell on its own.
        s.focused = m_palette->HotCell() == m_cell;
        s.hotTracked = s.focused;
        s.pressed = m_palette->PressedCell() == m_cell;
        return s;
    }

private:
    QPointer<frmColorPalette> m_palette;
    int m_cell;
};

class PaletteAccessible : public QAccessibleWidget
{
public:
    explicit PaletteAccessible(frmColorPalette *palette)
        : QAccessibleWidget(palette, QAccessible::Grouping)
    {
    }
    ~PaletteAccessible() override
    {
        // The palette interface owns the cell interfaces it registered, and deleting them by id
        // removes them from QAccessible's registry.
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(ids().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::accessibleInterface(ids()[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < ids().size(); ++i) {
            if (QAccessible::accessibleInterface(ids()[i]) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        auto *palette = static_cast<frmColorPalette *>(widget());
        // childAt receives screen coordinates, which are mapped into palette coordinates before
        // the hit test; -1 means no cell is there.
        const int cell = palette->layout().hitTest(palette->mapFromGlobal(QPoint(x, y)));
        // A hit on a hidden cell gives index -1, and child() turns that into null.
        return cell == -1 ? nullptr : child(childIndexOfCell(palette->layout(), cell));
    }
    QAccessibleInterface *focusChild() const override
    {
        auto *palette = static_cast<frmColorPalette *>(widget());
        if (palette->HotCell() == -1)
            return nullptr;
        return child(childIndexOfCell(palette->layout(), palette->HotCell()));
    }

private:
    // The cells are made the first time they are asked for: the palette's interface
    // may exist before its cells are laid out.
    const std::vector<QAccessible::Id> &ids() const
    {
        // The list is built once, from the cells shown at that moment, and is not rebuilt
        // afterwards.
        if (!m_built) {
            m_built = true;
            auto *palette = static_cast<frmColorPalette *>(widget());
            for (int i = 1; i <= PaletteLayout::CellCount; ++i) {
                if (palette->layout().isShown(i))
                    m_ids.push_back(QAccessible::registerAccessibleInterface(
                        new PaletteCellAccessible(palette, i)));
            }
        }
        return m_ids;
    }

    mutable std::vector<QAccessible::Id> m_ids;
    mutable bool m_built = false;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // The widget check is what makes the static_cast sound. Any other class gets null, so Qt falls
    // back to its own interfaces.
    if (className == QLatin1String("ColorPicker") && object && object->isWidgetType())
        return new ColorPickerAccessible(static_cast<ColorPicker *>(object));
    if (className == QLatin1String("frmColorPalette") && object && object->isWidgetType())
        return new PaletteAccessible(static_cast<frmColorPalette *>(object));
    return nullptr;
}

} // namespace

ColorPickerAccessible::ColorPickerAccessible(ColorPicker *picker)
    : QAccessibleWidget(picker, QAccessible::ButtonDropDown)
{
}

QString ColorPickerAccessible::text(QAccessible::Text t) const
{
    auto *picker = static_cast<ColorPicker *>(widget());
    switch (t) {
    case QAccessible::Name:
        // The host's accessible name wins over the colour text.
        return picker->accessibleName().isEmpty() ? colorText(picker->Color())
                                                  : picker->accessibleName();
    case QAccessible::Description:
        return colorText(picker->Color());
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList ColorPickerAccessible::actionNames() const
{
    return {pressAction()};
}

void ColorPickerAccessible::doAction(const QString &actionName)
{
    auto *picker = static_cast<ColorPicker *>(widget());
    // Only the press action is acted on, and only while the picker is enabled.
    if (actionName != pressAction() || !picker->isEnabled())
        return;
    // The guard keeps Click from being emitted on a picker that was destroyed during ShowPalette.
    QPointer<ColorPicker> guard(picker);
    picker->ShowPalette();
    if (guard)
        Q_EMIT guard->Click();
}

namespace tinzel {

void installAccessibility()
{
    // The static flag keeps the factory from being installed twice.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&factory);
}

void notifyPaletteHotCell(frmColorPalette *palette, int cell)
{
    // Nothing is sent when there is no hot cell or no assistive client is active.
    if (cell == -1 || !QAccessible::isActive())
        return;
    const int index = childIndexOfCell(palette->layout(), cell);
    if (index < 0)
        return;
    // A Focus event on the palette, carrying the child index, names the cell that is now hot.
    QAccessibleEvent event(palette, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

} // namespace tinzel
