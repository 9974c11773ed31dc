// Geometry, hit-testing and contents of the palette, without a window.
#include "palettecommon.h"
#include "palettelayout.h"
#include "systemcolors.h"

#include <QTest>

using namespace tinzel;

namespace {

// Builds settings with fixed captions and four switches; each switch chooses one optional row: the
// default button, the custom row, the page buttons or the more-colours button.
PaletteSettings options(bool showDefault, bool custom, bool sysButtons, bool more)
{
    PaletteSettings s;
    s.DefaultCaption = QStringLiteral("الأصل");
    s.MoreColorsCaption = QStringLiteral("ألوان أكثر...");
    s.ShowDefault = showDefault;
    s.ShowCustomColors = custom;
    s.ShowSysColorButton = sysButtons;
    s.ShowMoreColors = more;
    return s;
}

// Geometry is set first by LayoutCells, then fillCells fills the cells with colours for the
// standard or system page and the given custom list.
PaletteLayout laidOut(const PaletteSettings &s, bool systemPage = false,
                      const CustomColorList &custom = CustomColorList())
{
    PaletteLayout layout(s);
    layout.LayoutCells();
    layout.fillCells(systemPage, custom);
    return layout;
}

} // namespace

// Registers WinRect with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(WinRect)

class TestPaletteLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows add up: the grid alone is 109 high, the default button adds 26, the custom row 21,
    // and page buttons or more colours add 25 each but 47 together. With everything on that is 109
    // + 26 + 21 + 47 = 203. The width stays 143 in every row.
    void size_data()
    {
        QTest::addColumn<PaletteSettings>("settings");
        QTest::addColumn<QSize>("size");
        QTest::newRow("all options on") << options(true, true, true, true) << QSize(143, 203);
        QTest::newRow("all options off: grid only") << options(false, false, false, false) << QSize(143, 109);
        QTest::newRow("default button only") << options(true, false, false, false) << QSize(143, 135);
        QTest::newRow("custom colours only") << options(false, true, false, false) << QSize(143, 130);
        QTest::newRow("page buttons only") << options(false, false, true, false) << QSize(143, 134);
        QTest::newRow("more colours only") << options(false, false, false, true) << QSize(143, 134);
        QTest::newRow("page buttons and more colours") << options(false, false, true, true) << QSize(143, 156);
    }
    void size()
    {
        QFETCH(PaletteSettings, settings);
        QFETCH(QSize, size);
        QCOMPARE(laidOut(settings).size(), size);
    }

    // Cells are numbered 1 for the default button, 2 to 49 for the grid in rows of 8, 50 to 57 for
    // the custom row, 58 and 59 for the page buttons and 60 for more colours. Right and bottom
    // edges are inclusive, and a hidden cell has an empty WinRect.
    void cellRects_data()
    {
        QTest::addColumn<PaletteSettings>("settings");
        QTest::addColumn<int>("cell");
        QTest::addColumn<WinRect>("rect");
        const PaletteSettings all = options(true, true, true, true);
        const PaletteSettings none = options(false, false, false, false);
        QTest::newRow("default button") << all << 1 << WinRect{4, 4, 139, 26};
        QTest::newRow("first grid cell") << all << 2 << WinRect{4, 30, 20, 46};
        QTest::newRow("second grid cell") << all << 3 << WinRect{21, 30, 37, 46};
        // Cell 10 is 2 + 8, the first cell of the second row; its top is 30 + 17 = 47, the pitch
        // of 17 being a 16-pixel cell plus a 1-pixel gap.
        QTest::newRow("second row") << all << 10 << WinRect{4, 47, 20, 63};
        // Cell 49 sits in column 7 of row 5: left 4 + 7 * 17 = 123, top 30 + 5 * 17 = 115.
        QTest::newRow("last grid cell") << all << 49 << WinRect{123, 115, 139, 131};
        QTest::newRow("custom 1") << all << 50 << WinRect{4, 136, 20, 152};
        QTest::newRow("custom 8") << all << 57 << WinRect{123, 136, 139, 152};
        QTest::newRow("normal page") << all << 58 << WinRect{4, 157, 68, 177};
        QTest::newRow("system page") << all << 59 << WinRect{75, 157, 139, 177};
        QTest::newRow("more colours") << all << 60 << WinRect{4, 179, 139, 199};
        QTest::newRow("no default: grid at 4") << none << 2 << WinRect{4, 4, 20, 20};
        QTest::newRow("hidden default") << none << 1 << WinRect{};
        QTest::newRow("hidden custom") << none << 53 << WinRect{};
        QTest::newRow("hidden page button") << none << 59 << WinRect{};
        QTest::newRow("hidden more colours") << none << 60 << WinRect{};
        // Without page buttons, more colours moves up to the top the page buttons had, 157.
        QTest::newRow("more colours without page buttons")
            << options(true, true, false, true) << 60 << WinRect{4, 157, 139, 177};
    }
    void cellRects()
    {
        QFETCH(PaletteSettings, settings);
        QFETCH(int, cell);
        QFETCH(WinRect, rect);
        QCOMPARE(laidOut(settings).cell(cell).Rect, rect);
    }

    // Separators are y positions at the bottom of a block: 131 under the grid and 152 under the
    // custom row. With the grid at the top, 105 is the grid's bottom. The default button is never
    // followed by a separator.
    void separators()
    {
        QCOMPARE(laidOut(options(true, true, true, true)).separators(), QList<int>({131, 152}));
        QCOMPARE(laidOut(options(false, false, false, true)).separators(), QList<int>({105}));
        QVERIFY(laidOut(options(true, false, false, false)).separators().isEmpty());
    }

    // A point on a cell's right or bottom edge belongs to that cell, and the next cell begins one
    // pixel further on. Gaps, margins and points outside the popup give -1.
    void hitTest_data()
    {
        QTest::addColumn<PaletteSettings>("settings");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("cell");
        const PaletteSettings all = options(true, true, true, true);
        const PaletteSettings none = options(false, false, false, false);
        QTest::newRow("top-left corner of a cell") << all << QPoint(4, 30) << 2;
        QTest::newRow("right edge belongs to the cell") << all << QPoint(20, 38) << 2;
        QTest::newRow("bottom-right corner belongs to the cell") << all << QPoint(20, 46) << 2;
        QTest::newRow("next cell's left edge") << all << QPoint(21, 38) << 3;
        QTest::newRow("row below starts at 47") << all << QPoint(4, 47) << 10;
        QTest::newRow("left of the grid") << all << QPoint(3, 38) << -1;
        QTest::newRow("between default button and grid") << all << QPoint(10, 28) << -1;
        QTest::newRow("default button bottom edge") << all << QPoint(10, 26) << 1;
        QTest::newRow("popup corner") << all << QPoint(0, 0) << -1;
        QTest::newRow("right of the cells") << all << QPoint(141, 100) << -1;
        QTest::newRow("gap between the page buttons") << all << QPoint(71, 167) << -1;
        QTest::newRow("normal page right edge") << all << QPoint(68, 167) << 58;
        QTest::newRow("system page left edge") << all << QPoint(75, 167) << 59;
        QTest::newRow("more colours bottom edge") << all << QPoint(139, 199) << 60;
        QTest::newRow("below everything") << all << QPoint(70, 201) << -1;
        QTest::newRow("outside, negative") << all << QPoint(-5, 40) << -1;
        QTest::newRow("no default: top-left corner") << none << QPoint(0, 0) << -1;
        QTest::newRow("no default: grid starts at 4") << none << QPoint(4, 4) << 2;
        // With no default button the grid starts at y 4, so x 60 falls in column (60 - 4) / 17 =
        // 3, which is cell 2 + 3 = 5.
        QTest::newRow("no default: where the button would be") << none << QPoint(60, 4) << 5;
        // y 108 lies between the grid's bottom, 105, and the popup's height, 109.
        QTest::newRow("no custom row: nothing below the grid") << none << QPoint(10, 108) << -1;
    }
    void hitTest()
    {
        QFETCH(PaletteSettings, settings);
        QFETCH(QPoint, point);
        QFETCH(int, cell);
        QCOMPARE(laidOut(settings).hitTest(point), cell);
    }

    // Colours keep red in the low byte, so 0x0000FF is red and 0xFF0000 is blue. Standard-page
    // cells have no tooltip.
    void standardPage_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<qint32>("color");
        QTest::newRow("white first") << 2 << 0xFFFFFF;
        QTest::newRow("row 1 column 2") << 3 << 0xC0C0FF;
        QTest::newRow("row 3 red") << 19 << 0x0000FF;
        QTest::newRow("row 3 blue") << 24 << 0xFF0000;
        QTest::newRow("row 4 grey") << 26 << 0x808080;
        QTest::newRow("row 6 black") << 42 << 0x000000;
        QTest::newRow("last") << 49 << 0x400040;
    }
    void standardPage()
    {
        QFETCH(int, cell);
        QFETCH(qint32, color);
        const PaletteLayout layout = laidOut(options(true, true, true, true));
        QCOMPARE(layout.cell(cell).Color, color);
        QVERIFY(layout.cell(cell).ToolTip.isEmpty());
    }

    // On the system page the colour's low byte is the cell number minus 2 under the top bit: cell
    // 17 gives 0x8000000F (15), and cell 26 gives 0x80000018 (24). Cell 26 is the last such entry;
    // from cell 27 on, cells are white with no tooltip.
    void systemPage_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<qint32>("color");
        QTest::addColumn<QString>("tip");
        QTest::newRow("scroll bar") << 2 << qint32(0x80000000) << QStringLiteral("شريط التزحلق");
        QTest::newRow("button face") << 17 << qint32(0x8000000F) << QStringLiteral("وجه الزر");
        QTest::newRow("grey text") << 19 << qint32(0x80000011) << QStringLiteral("النص المعطل");
        QTest::newRow("row 4 first: tooltip background") << 26 << qint32(0x80000018)
                                                         << QStringLiteral("التعليقات");
        QTest::newRow("row 4 second: white") << 27 << 0xFFFFFF << QString();
        QTest::newRow("row 4 last: white") << 33 << 0xFFFFFF << QString();
        QTest::newRow("last cell: white") << 49 << 0xFFFFFF << QString();
    }
    void systemPage()
    {
        QFETCH(int, cell);
        QFETCH(qint32, color);
        QFETCH(QString, tip);
        const PaletteLayout layout = laidOut(options(true, true, true, true), true);
        QCOMPARE(layout.cell(cell).Color, color);
        QCOMPARE(layout.cell(cell).ToolTip, tip);
    }

    void otherTooltipsAndTexts()
    {
        PaletteSettings s = options(true, true, true, true);
        s.DefaultCaption = QStringLiteral("تلقائي");
        s.MoreColorsCaption = QStringLiteral("المزيد");
        const PaletteLayout layout = laidOut(s);
        QCOMPARE(layout.cell(1).ToolTip, QStringLiteral("الأصل"));
        QCOMPARE(layout.cellText(1), QStringLiteral("تلقائي"));
        // Custom tooltips count from 1, so cell 52, the third of the row starting at 50, is Custom
        // Color 3.
        QCOMPARE(layout.cell(52).ToolTip, QStringLiteral("Custom Color 3"));
        QCOMPARE(layout.cell(57).ToolTip, QStringLiteral("Custom Color 8"));
        QCOMPARE(layout.cell(58).ToolTip, QStringLiteral("ألوان عادية"));
        QCOMPARE(layout.cell(59).ToolTip, QStringLiteral("ألوان النظام"));
        QCOMPARE(layout.cell(60).ToolTip, QStringLiteral("قائمة ألوان"));
        QCOMPARE(layout.cellText(58), QStringLiteral("عادي"));
        QCOMPARE(layout.cellText(59), QStringLiteral("النظام"));
        QCOMPARE(layout.cellText(60), QStringLiteral("المزيد"));
    }

    void defaultButtonTakesDefaultColor()
    {
        PaletteSettings s = options(true, true, true, true);
        s.DefaultColor = 0x123456;
        QCOMPARE(laidOut(s).cell(1).Color, 0x123456);
    }

    // AddCustomColor fills slots in turn, and the index is the number of slots used in the current
    // pass. It stays 8 after eight colours and wraps only on the next add. With 17 colours, 1 to 8
    // fill the row, 9 to 16 overwrite it, and 17 lands in slot 0, leaving index 1. Slots not yet
    // written show white.
    void customColors_data()
    {
        QTest::addColumn<QList<qint32>>("added");
        QTest::addColumn<QList<qint32>>("shown");
        QTest::addColumn<int>("index");
        const qint32 w = 0xFFFFFF;
        QTest::newRow("none yet: all white") << QList<qint32>{} << QList<qint32>{w, w, w, w, w, w, w, w} << 0;
        QTest::newRow("two") << QList<qint32>{1, 2} << QList<qint32>{1, 2, w, w, w, w, w, w} << 2;
        QTest::newRow("eight fill the row")
            << QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8} << QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8} << 8;
        QTest::newRow("ninth replaces the first")
            << QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<qint32>{9, 2, 3, 4, 5, 6, 7, 8} << 1;
        QTest::newRow("seventeenth wraps again")
            << QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}
            << QList<qint32>{17, 10, 11, 12, 13, 14, 15, 16} << 1;
    }
    void customColors()
    {
        QFETCH(QList<qint32>, added);
        QFETCH(QList<qint32>, shown);
        QFETCH(int, index);
        CustomColorList list;
        for (qint32 c : added)
            list.AddCustomColor(c);
        QCOMPARE(list.CustomColorIndex(), index);
        const PaletteLayout layout = laidOut(options(true, true, true, true), false, list);
        QList<qint32> cells;
        // The custom row is cells 50 to 57.
        for (int cell = 50; cell <= 57; ++cell)
            cells.append(layout.cell(cell).Color);
        QCOMPARE(cells, shown);
    }

    // After clear no cell from 1 to CellCount is shown, so a point inside the former grid (10, 40)
    // hits nothing.
    void clearEmptiesEveryCell()
    {
        PaletteLayout layout = laidOut(options(true, true, true, true));
        layout.clear();
        for (int i = 1; i <= PaletteLayout::CellCount; ++i)
            QVERIFY2(!layout.isShown(i), qPrintable(QString::number(i)));
        QCOMPARE(layout.hitTest(QPoint(10, 40)), -1);
    }
};

QTEST_GUILESS_MAIN(TestPaletteLayout)
#include "test_palettelayout.moc"
