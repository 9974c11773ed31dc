// The palette popup on the real widget: pointer and button rules, pages, the colour
// dialog, tooltips and what assistive technology sees.
#include "frmcolorpalette.h"
#include "frmtip.h"
#include "paletteinput.h"
#include "palettecommon.h"
#include "systemcolors.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tinzel;
using namespace paletteinput;

namespace {

// The Show flags keep PaletteSettings' own values. allOptionsOffIsGridOnly switches four of them
// off and the height drops from 203 to 109, so these values must have the optional rows on.
PaletteSettings allOn()
{
    PaletteSettings s;
    s.DefaultColor = 0x00FF00;
    s.DefaultCaption = QStringLiteral("الأصل");
    s.MoreColorsCaption = QStringLiteral("ألوان أكثر...");
    return s;
}

} // namespace

// Each test opens a fresh palette and drives it only through paletteinput's synthetic events,
// checking state through the palette's accessors and signals.
class TestColorPalette : public QObject
{
    Q_OBJECT

    std::unique_ptr<frmColorPalette> open(const PaletteSettings &s = allOn())
    {
        // Held in a unique_ptr so that the popup is destroyed when a test ends, even when a failed
        // QCOMPARE returns early.
        auto palette = std::make_unique<frmColorPalette>(s);
        palette->move(100, 100);
        palette->show();
        return palette;
    }

private Q_SLOTS:
    void init()
    {
        // The custom colour list is shared by every palette (see
        // newPaletteShowsSharedCustomColours), so a colour added by moreColours would otherwise
        // show up in later tests.
        CustomColorList::shared().clear();
        // Removes any colour-dialog hook left by an earlier test.
        frmColorPalette::setColorDialog({});
    }

    void opensOnTheStandardPageUncancelled()
    {
        auto palette = open();
        QCOMPARE(palette->size(), QSize(143, 203));
        // A palette counts as cancelled until a cell is actually chosen, so closing it any other
        // way keeps this true.
        QVERIFY(palette->IsCanceled());
        QVERIFY(!palette->SystemPage());
        QCOMPARE(palette->HotCell(), -1);
        QCOMPARE(palette->PressedCell(), -1);
        QCOMPARE(palette->objectName(), QStringLiteral("frmColorPalette"));
        QCOMPARE(palette->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(palette->font().family(), QStringLiteral("Arial"));
    }

    void allOptionsOffIsGridOnly()
    {
        PaletteSettings s = allOn();
        s.ShowDefault = s.ShowCustomColors = s.ShowMoreColors = s.ShowSysColorButton = false;
        QCOMPARE(open(s)->size(), QSize(143, 109));
    }

    void choosingACell_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<qint32>("color");
        // Colours are stored blue-green-red: 0x0000FF is red, which accessibleCells shows for cell
        // 19 as #FF0000.
        QTest::newRow("standard red") << 19 << 0x0000FF;
        // Cell 1, the default button, returns DefaultColor from allOn.
        QTest::newRow("default button gives the default colour") << 1 << 0x00FF00;
        // Cell 53 is a custom cell that holds nothing yet, because init cleared the shared list.
        QTest::newRow("empty custom cell gives white") << 53 << 0xFFFFFF;
    }
    void choosingACell()
    {
        QFETCH(int, cell);
        QFETCH(qint32, color);
        auto palette = open();
        QSignalSpy finished(palette.get(), &frmColorPalette::finished);
        // clickCell moves onto the cell first; without that the cell is not hot and the press is
        // ignored, as pressWithoutHotCellDoesNothing shows.
        clickCell(*palette, cell);
        QCOMPARE(palette->SelectedColor(), color);
        QVERIFY(!palette->IsCanceled());
        QVERIFY(!palette->isVisible());
        QCOMPARE(finished.count(), 1);
    }

    void pointerLightsTheCellUnderIt()
    {
        auto palette = open();
        QSignalSpy hot(palette.get(), &frmColorPalette::hotCellChanged);
        move(palette.get(), centreOf(*palette, 10));
        QCOMPARE(palette->HotCell(), 10);
        move(palette.get(), centreOf(*palette, 10) + QPoint(1, 1));
        // A move within the cell already hot emits no second signal; the count rises only when
        // leaving to (1, 1), where no cell is.
        QCOMPARE(hot.count(), 1);
        move(palette.get(), QPoint(1, 1));
        QCOMPARE(palette->HotCell(), -1);
        QCOMPARE(hot.count(), 2);
    }

    void pressWithoutHotCellDoesNothing()
    {
        auto palette = open();
        // No move came first, so HotCell is still -1 and neither the press nor the release over
        // cell 19 chooses anything.
        press(palette.get(), centreOf(*palette, 19));
        QCOMPARE(palette->PressedCell(), -1);
        release(palette.get(), centreOf(*palette, 19));
        QVERIFY(palette->isVisible());
        QVERIFY(palette->IsCanceled());
    }

    void pressMoveOffAndReleaseInsideKeepsItOpen()
    {
        auto palette = open();
        move(palette.get(), centreOf(*palette, 19));
        press(palette.get(), centreOf(*palette, 19));
        QCOMPARE(palette->PressedCell(), 19);
        // Moves are ignored while a cell is pressed.
        move(palette.get(), centreOf(*palette, 30));
        QCOMPARE(palette->HotCell(), 19);
        // Releasing over a different cell from the one pressed chooses nothing. Because the point
        // is inside, the popup also stays open and uncancelled.
        release(palette.get(), centreOf(*palette, 30));
        QVERIFY(palette->isVisible());
        QVERIFY(palette->IsCanceled());
        QCOMPARE(palette->PressedCell(), -1);
        // Shown raised until the pointer moves.
        QCOMPARE(palette->HotCell(), 19);
        move(palette.get(), centreOf(*palette, 30));
        QCOMPARE(palette->HotCell(), 30);
    }

    void releaseOutsideCancels_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("pressCellFirst");
        QTest::addColumn<QPoint>("where");
        // Each point lies outside the 143×203 popup: x = -3, y = 204, x = 200 and y = -1.
        // Releasing there hides the popup and leaves it cancelled, for either button.
        QTest::newRow("press a cell, drag out left") << Qt::LeftButton << true << QPoint(-3, 50);
        QTest::newRow("press a cell, drag out below") << Qt::LeftButton << true << QPoint(50, 204);
        QTest::newRow("click outside") << Qt::LeftButton << false << QPoint(200, 10);
        QTest::newRow("right button outside") << Qt::RightButton << false << QPoint(10, -1);
    }
    void releaseOutsideCancels()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, pressCellFirst);
        QFETCH(QPoint, where);
        auto palette = open();
        if (pressCellFirst) {
            move(palette.get(), centreOf(*palette, 19));
            press(palette.get(), centreOf(*palette, 19), button);
            move(palette.get(), where);
        } else {
            press(palette.get(), where, button);
        }
        QVERIFY(palette->isVisible());
        release(palette.get(), where, button);
        QVERIFY(!palette->isVisible());
        QVERIFY(palette->IsCanceled());
    }

    void releaseOnTheEdgeIsInside()
    {
        auto palette = open();
        // (143, 203) equals the width and height, yet counts as inside. The popup's hit test
        // therefore includes its right and bottom edge, and only y = 204 lies beyond it.
        release(palette.get(), QPoint(143, 203));
        QVERIFY(palette->isVisible());
    }

    void rightButtonOnACellDoesNothing()
    {
        auto palette = open();
        move(palette.get(), centreOf(*palette, 19));
        // A right press over a cell is not taken as a cell press, unlike a right release outside,
        // which cancels.
        press(palette.get(), centreOf(*palette, 19), Qt::RightButton);
        QCOMPARE(palette->PressedCell(), -1);
        release(palette.get(), centreOf(*palette, 19), Qt::RightButton);
        QVERIFY(palette->isVisible());
        QVERIFY(palette->IsCanceled());
    }

    void escapeCancels()
    {
        auto palette = open();
        key(palette.get(), Qt::Key_Escape);
        QVERIFY(!palette->isVisible());
        QVERIFY(palette->IsCanceled());
    }

    void systemPage()
    {
        auto palette = open();
        // Cell 59 switches pages without closing the popup. Cell 17 then holds the system
        // reference 0x8000000F instead of the standard page's 0xFF80FF.
        clickCell(*palette, 59);
        QVERIFY(palette->isVisible());
        QVERIFY(palette->SystemPage());
        QCOMPARE(palette->layout().cell(17).Color, qint32(0x8000000F));
        clickCell(*palette, 59); // already there: nothing
        QVERIFY(palette->SystemPage());
        clickCell(*palette, 58);
        QVERIFY(palette->isVisible());
        QVERIFY(!palette->SystemPage());
        QCOMPARE(palette->layout().cell(17).Color, 0xFF80FF);
    }

    void systemPageRowFour_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<qint32>("color");
        // On the system page only cell 26 of row four keeps a system reference. Cells 27 to 49
        // give white, and choosing one still counts as a choice.
        QTest::newRow("first of row 4: a system reference") << 26 << qint32(0x80000018);
        QTest::newRow("second of row 4: white") << 27 << 0xFFFFFF;
        QTest::newRow("last cell: white") << 49 << 0xFFFFFF;
    }
    void systemPageRowFour()
    {
        QFETCH(int, cell);
        QFETCH(qint32, color);
        auto palette = open();
        clickCell(*palette, 59);
        clickCell(*palette, cell);
        QVERIFY(!palette->IsCanceled());
        QCOMPARE(palette->SelectedColor(), color);
    }

    void moreColours_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("colour chosen") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    void moreColours()
    {
        QFETCH(bool, chosen);
        QWidget owner;
        auto palette = std::make_unique<frmColorPalette>(allOn(), &owner);
        palette->show();
        QWidget *dialogOwner = nullptr;
        bool popupHiddenMeanwhile = false;
        // The hook replaces the real colour dialog. It records the owner it is given and whether
        // the popup was already hidden when it ran; returning nullopt acts as a cancelled dialog.
        frmColorPalette::setColorDialog([&](QWidget *o) -> std::optional<qint32> {
            dialogOwner = o;
            popupHiddenMeanwhile = !palette->isVisible();
            if (!chosen)
                return std::nullopt;
            return 0x336699;
        });
        QSignalSpy finished(palette.get(), &frmColorPalette::finished);
        clickCell(*palette, 60);
        // The dialog is owned by the palette's parent, not by the popup, which is already hidden
        // by then.
        QCOMPARE(dialogOwner, &owner);
        QVERIFY(popupHiddenMeanwhile);
        // finished is emitted exactly once whether or not a colour was chosen.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!palette->isVisible());
        QCOMPARE(palette->IsCanceled(), !chosen);
        // A cancelled dialog leaves SelectedColor at -1.
        QCOMPARE(palette->SelectedColor(), chosen ? 0x336699 : -1);
        // A chosen colour is appended to the shared custom list, and colorAt(1) reads its first
        // entry.
        QCOMPARE(CustomColorList::shared().count(), chosen ? 1 : 0);
        if (chosen)
            QCOMPARE(CustomColorList::shared().colorAt(1), 0x336699);
    }

    void newPaletteShowsSharedCustomColours()
    {
        CustomColorList::shared().AddCustomColor(0x0000FF);
        auto palette = open();
        // The first shared colour appears in cell 50, the first custom cell. Cell 51 stays white
        // because the list holds one colour.
        QCOMPARE(palette->layout().cell(50).Color, 0x0000FF);
        QCOMPARE(palette->layout().cell(51).Color, 0xFFFFFF);
    }

    void tooltipTimers()
    {
        auto palette = open();
        clickCell(*palette, 59);
        move(palette.get(), centreOf(*palette, 17));
        QVERIFY(palette->HoverTimerOn());
        QVERIFY(!palette->tip()->isVisible());

        // The hover delay ends: the name shows 2 px right of and 20 px below the pointer.
        palette->TipTimer(1);
        QVERIFY(!palette->HoverTimerOn());
        QVERIFY(palette->tip()->isVisible());
        QCOMPARE(palette->tip()->text(), QStringLiteral("وجه الزر"));
        QCOMPARE(palette->tip()->pos(), palette->mapToGlobal(centreOf(*palette, 17)) + QPoint(2, 20));
        QVERIFY(palette->HideTimerOn());

        // Its lifetime ends.
        palette->TipTimer(2);
        QVERIFY(!palette->tip()->isVisible());
        QVERIFY(!palette->HideTimerOn());
    }

    void tooltipHidesWhenThePointerLeaves()
    {
        auto palette = open();
        move(palette.get(), centreOf(*palette, 52));
        palette->TipTimer(1);
        // Cell 52 is the third custom cell, and its name keeps this English form.
        QCOMPARE(palette->tip()->text(), QStringLiteral("Custom Color 3"));
        QVERIFY(palette->tip()->isVisible());
        move(palette.get(), QPoint(1, 1));
        // Leaving every cell hides the tip and stops both timers, so no late timeout can show it
        // again.
        QVERIFY(!palette->tip()->isVisible());
        QVERIFY(!palette->HideTimerOn());
        QVERIFY(!palette->HoverTimerOn());
    }

    void tooltipHidesOnPress()
    {
        auto palette = open();
        move(palette.get(), centreOf(*palette, 59));
        palette->TipTimer(1);
        QVERIFY(palette->tip()->isVisible());
        press(palette.get(), centreOf(*palette, 59));
        QVERIFY(!palette->tip()->isVisible());
    }

    void noTooltip_data()
    {
        QTest::addColumn<bool>("showToolTips");
        QTest::addColumn<int>("cell");
        // Standard colour cells start no hover timer even with tooltips on, while with
        // ShowToolTips off even custom cell 52 starts none.
        QTest::newRow("standard colour cells have none") << true << 19;
        QTest::newRow("tooltips switched off") << false << 52;
    }
    void noTooltip()
    {
        QFETCH(bool, showToolTips);
        QFETCH(int, cell);
        PaletteSettings s = allOn();
        s.ShowToolTips = showToolTips;
        auto palette = open(s);
        move(palette.get(), centreOf(*palette, cell));
        QCOMPARE(palette->HoverTimerOn(), showToolTips);
        if (palette->HoverTimerOn())
            palette->TipTimer(1);
        QVERIFY(!palette->tip()->isVisible());
        QVERIFY(!palette->HideTimerOn());
    }

    void hoverTimerFiresOnItsOwn()
    {
        auto palette = open();
        move(palette.get(), centreOf(*palette, 59));
        // Uses the real hover timer: QTRY keeps the event loop running for up to 3000 ms until the
        // tip shows.
        QTRY_VERIFY_WITH_TIMEOUT(palette->tip()->isVisible(), 3000);
    }

    void closingStopsTheTooltip()
    {
        auto palette = open();
        move(palette.get(), centreOf(*palette, 59));
        palette->TipTimer(1);
        // Escape closes the popup, which must also stop both timers and hide a tip already shown.
        key(palette.get(), Qt::Key_Escape);
        QVERIFY(!palette->tip()->isVisible());
        QVERIFY(!palette->HoverTimerOn());
        QVERIFY(!palette->HideTimerOn());
    }

    void accessibleCells_data()
    {
        QTest::addColumn<bool>("systemPage");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Names and descriptions write colours as #RRGGBB. Stored 0x00FF00 reads #00FF00, and
        // stored 0x0000FF in cell 19 reads #FF0000.
        QTest::newRow("default button") << false << 1 << QStringLiteral("الأصل") << QStringLiteral("#00FF00");
        QTest::newRow("standard colour") << false << 19 << QStringLiteral("#FF0000") << QStringLiteral("#FF0000");
        QTest::newRow("custom cell") << false << 52 << QStringLiteral("Custom Color 3") << QStringLiteral("#FFFFFF");
        QTest::newRow("normal page") << false << 58 << QStringLiteral("عادي") << QStringLiteral("ألوان عادية");
        QTest::newRow("system page") << false << 59 << QStringLiteral("النظام") << QStringLiteral("ألوان النظام");
        QTest::newRow("more colours") << false << 60 << QStringLiteral("ألوان أكثر...") << QStringLiteral("قائمة ألوان");
        QTest::newRow("system colour") << true << 17 << QStringLiteral("وجه الزر") << colorText(qint32(0x8000000F));
    }
    void accessibleCells()
    {
        QFETCH(bool, systemPage);
        QFETCH(int, cell);
        QFETCH(QString, name);
        QFETCH(QString, description);
        auto palette = open();
        if (systemPage)
            clickCell(*palette, 59);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(palette.get());
        QVERIFY(iface);
        // 60 children with every option on. accessibleHotCellIsFocused counts 51 with the default
        // button and custom cells off, nine fewer.
        QCOMPARE(iface->childCount(), 60);
        const QPoint global = palette->mapToGlobal(centreOf(*palette, cell));
        // childAt takes screen coordinates, hence mapToGlobal on the cell centre.
        QAccessibleInterface *child = iface->childAt(global.x(), global.y());
        QVERIFY(child);
        QCOMPARE(child->text(QAccessible::Name), name);
        QCOMPARE(child->text(QAccessible::Description), description);
        QVERIFY(child->rect().contains(global));
        // The child must report the palette as its parent, and its index must lead back to the
        // same child.
        QCOMPARE(child->parent(), iface);
        QCOMPARE(iface->child(iface->indexOfChild(child)), child);
    }

    void accessibleHotCellIsFocused()
    {
        PaletteSettings s = allOn();
        s.ShowDefault = s.ShowCustomColors = false;
        auto palette = open(s);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(palette.get());
        // Cell numbers do not shift when rows are hidden: cell 19 below is still red.
        QCOMPARE(iface->childCount(), 51);
        // No child has focus until the pointer makes a cell hot; the hot cell then becomes the
        // focused child.
        QVERIFY(!iface->focusChild());
        move(palette.get(), centreOf(*palette, 19));
        QAccessibleInterface *focused = iface->focusChild();
        QVERIFY(focused);
        QVERIFY(focused->state().focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("#FF0000"));
    }
};

// QTEST_MAIN builds the application object that the widgets and sendEvent need, then runs every
// private slot in turn.
QTEST_MAIN(TestColorPalette)
#include "test_colorpalette.moc"
