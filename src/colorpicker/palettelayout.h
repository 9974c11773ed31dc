#pragma once

#include "palettecommon.h"
#include "tinzel_testing.h"
#include "winrect.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

// The palette's cells, numbered 1 to 60:
//   1        default button (ShowDefault)
//   2..49    the grid, six rows of eight: standard or system colours
//   50..57   custom colours 1 to 8 (ShowCustomColors)
//   58, 59   page buttons "normal" and "system" (ShowSysColorButton)
//   60       more colours (ShowMoreColors)
// A cell that is not shown has an empty rectangle and is never hit.
namespace tinzel {

struct PaletteCell {
    qint32 Color = 0xFFFFFF;
    WinRect Rect;
    QString ToolTip; // empty: no tooltip
};

class TINZEL_TESTS_EXPORT PaletteLayout
{
public:
    static constexpr int CellCount = 60;
    static constexpr int DefaultCell = 1;
    static constexpr int FirstGridCell = 2;
    static constexpr int LastGridCell = 49;
    static constexpr int FirstCustomCell = 50;
    static constexpr int LastCustomCell = 57;
    static constexpr int NormalPageCell = 58;
    static constexpr int SystemPageCell = 59;
    static constexpr int MoreColorsCell = 60;
    static constexpr int Width = 143; // 4 + 8 x 16 + 7 + 4

    explicit PaletteLayout(const PaletteSettings &settings);

    const PaletteSettings &settings() const { return m_settings; }

    // Places the shown cells and the separators; sets LayoutBottom.
    void LayoutCells();
    // Sets colours and tooltips from the page shown and the custom colours.
    void fillCells(bool systemPage, const CustomColorList &custom);
    // Empties every cell rectangle.
    void clear();

    const PaletteCell &cell(int i) const { return m_cells[std::size_t(i - 1)]; }
    bool isShown(int i) const { return !cell(i).Rect.isEmpty(); }
    // The text drawn on cells 1, 58, 59 and 60; empty for the others.
    QString cellText(int i) const;
    // The first shown cell whose rectangle holds p, edges included; -1 for none.
    int hitTest(QPoint p) const;

    int LayoutBottom() const { return m_layoutBottom; }
    QSize size() const { return QSize(Width, m_layoutBottom + 4); }
    // Top y of each separator: its lines lie at y + 2 and y + 3.
    const QList<int> &separators() const { return m_separators; }

    static bool isTextCell(int i) { return i == DefaultCell || i >= NormalPageCell; }

private:
    PaletteCell &cellRef(int i) { return m_cells[std::size_t(i - 1)]; }

    PaletteSettings m_settings;
    std::array<PaletteCell, CellCount> m_cells;
    QList<int> m_separators;
    int m_layoutBottom = 0;
};

// The 48 standard colours in grid order (0x00BBGGRR).
TINZEL_TESTS_EXPORT qint32 standardColor(int k);
// Names of the 25 system colours, by index.
TINZEL_TESTS_EXPORT QString systemColorName(int index);

} // namespace tinzel
