// The ColorPicker control on the real widget: properties and their notifications, the
// property bag, its events to the host, opening the palette and taking its choice, the
// drawing of the arrow and swatch, and what assistive technology sees.
#include <tinzel/colorpicker.h>

#include "frmabout.h"
#include "frmcolorpalette.h"
#include "paletteinput.h"
#include "palettecommon.h"
#include "systemcolors.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace paletteinput;

namespace {

// Runs `act` on each palette as soon as it opens; counts the openings.
class PaletteScript
{
public:
    // Installs one process-wide hook through frmColorPalette::setOpenedHook. The lambda captures
    // this, so the script must outlive every palette it watches. Only one script can be active at
    // a time, because a later one replaces the hook.
    explicit PaletteScript(std::function<void(frmColorPalette &)> act)
    {
        frmColorPalette::setOpenedHook([this, act](frmColorPalette &palette) {
            ++opened;
            // The geometry is read before act runs, so it records where the palette first appeared
            // even if act then closes it.
            geometry = palette.geometry();
            if (act)
                act(palette);
            // A palette still visible after act counts as left open: it is flagged and closed with
            // Escape. Tests can then assert that stayedOpen is false to show that their own action
            // closed it.
            if (palette.isVisible()) {
                stayedOpen = true;
                key(&palette, Qt::Key_Escape);
            }
        });
    }
    // Clearing the hook matters because the hook holds a pointer to this script; without it a
    // later test's palette would call into a destroyed object.
    ~PaletteScript() { frmColorPalette::setOpenedHook({}); }

    // One increment per palette opening, even when act is empty; tests compare it with 0 or 1 to
    // tell whether an input opened the palette at all.
    int opened = 0;
    // Only the geometry of the last opening is kept.
    QRect geometry;
    bool stayedOpen = false;
};

// Primary press and release at a point of the picker.
void clickPicker(ColorPicker &picker, QPoint at = QPoint(10, 10), Qt::MouseButton b = Qt::LeftButton)
{
    // The default point (10, 10) lies on the swatch, away from the arrow; whatOpensThePalette
    // shows that a release on either opens the palette.
    press(&picker, at, b);
    release(&picker, at, b);
}

QRgb pixel(QWidget &w, QPoint at)
{
    // Renders through grab, so it also works on a widget that was never shown, as
    // anyOtherAppearanceDrawsFlat relies on.
    return w.grab().toImage().pixel(at);
}

QRgb roleColor(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    // Reads the application palette the picker draws from; the Active group is the default, and
    // the swatch frame needs the Disabled group's text colour.
    return QGuiApplication::palette().color(group, role).rgb();
}

} // namespace

// Each private slot is a Qt Test function; a slot with a _data twin runs once per row the twin
// adds, reading the columns with QFETCH.
class TestColorPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Runs before every test function: it empties the process-wide custom colour list and
        // drops any colour dialog stub, so neither leaks from one test into the next.
        // nineCustomColoursWrap depends on starting from an empty list.
        tinzel::CustomColorList::shared().clear();
        frmColorPalette::setColorDialog({});
    }

    void newControl()
    {
        ColorPicker picker;
        // These defaults are the baseline that WriteProperties leaves out of a bag, so changing
        // one here changes what gets stored.
        QCOMPARE(picker.Color(), 0xFFFFFF);
        QCOMPARE(picker.DefaultColor(), 0xFFFFFF);
        QCOMPARE(picker.Appearance(), ColorPicker::cp3D);
        QCOMPARE(picker.BackColor(), qint32(0x8000000C));
        QVERIFY(picker.ShowDefault());
        QVERIFY(picker.ShowCustomColors());
        QVERIFY(picker.ShowMoreColors());
        QVERIFY(picker.ShowSysColorButton());
        QVERIFY(picker.ShowToolTips());
        QCOMPARE(picker.DefaultCaption(), QStringLiteral("الأصل"));
        QCOMPARE(picker.MoreColorsCaption(), QStringLiteral("ألوان أكثر..."));
        // 315 is above the 285 floor that setHeight enforces.
        QCOMPARE(picker.Height(), 315);
        QCOMPARE(picker.property("Color").toInt(), 0xFFFFFF);
        // Color is the USER property, so generic Qt code that asks a widget for its main value
        // reads the colour.
        QCOMPARE(picker.metaObject()->userProperty().name(), "Color");
    }

    // bagName is the name the host receives through PropertyChanged, which is the property bag
    // name: Color reports as Value, and every other property reports under its own name.
    void settingInCodeNotifies_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("bagName");
        QTest::newRow("Color") << QByteArray("Color") << QVariant(0x0000FF) << "Value";
        QTest::newRow("DefaultColor") << QByteArray("DefaultColor") << QVariant(0) << "DefaultColor";
        QTest::newRow("Appearance") << QByteArray("Appearance")
                                    << QVariant::fromValue(ColorPicker::cpFlat) << "Appearance";
        QTest::newRow("BackColor") << QByteArray("BackColor") << QVariant(0x00FF00) << "BackColor";
        QTest::newRow("ShowDefault") << QByteArray("ShowDefault") << QVariant(false) << "ShowDefault";
        QTest::newRow("ShowCustomColors") << QByteArray("ShowCustomColors") << QVariant(false)
                                          << "ShowCustomColors";
        QTest::newRow("ShowMoreColors") << QByteArray("ShowMoreColors") << QVariant(false) << "ShowMoreColors";
        QTest::newRow("DefaultCaption") << QByteArray("DefaultCaption") << QVariant(QStringLiteral("تلقائي"))
                                        << "DefaultCaption";
        QTest::newRow("MoreColorsCaption") << QByteArray("MoreColorsCaption")
                                           << QVariant(QStringLiteral("المزيد")) << "MoreColorsCaption";
        QTest::newRow("ShowSysColorButton") << QByteArray("ShowSysColorButton") << QVariant(false)
                                            << "ShowSysColorButton";
        QTest::newRow("ShowToolTips") << QByteArray("ShowToolTips") << QVariant(false) << "ShowToolTips";
    }
    void settingInCodeNotifies()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, bagName);
        ColorPicker picker;
        // The property is looked up by name, so one body covers every row through the meta-object,
        // and its NOTIFY signal is spied generically.
        const QMetaProperty meta =
            picker.metaObject()->property(picker.metaObject()->indexOfProperty(property.constData()));
        QVERIFY(meta.hasNotifySignal());
        QSignalSpy changed(&picker, meta.notifySignal());
        QSignalSpy hostNotified(&picker, &ColorPicker::PropertyChanged);
        QSignalSpy click(&picker, &ColorPicker::Click);

        QVERIFY(picker.setProperty(property.constData(), value));
        QCOMPARE(picker.property(property.constData()), value);
        QCOMPARE(changed.count(), 1);
        // The notify signal carries the new value as its first argument.
        QCOMPARE(changed.first().first(), value);
        QCOMPARE(hostNotified.count(), 1);
        QCOMPARE(hostNotified.first().first().toString(), bagName);

        // The same value again: no change to announce, but the host still hears of the
        // assignment.
        QVERIFY(picker.setProperty(property.constData(), value));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(hostNotified.count(), 2);
        // No property assignment ever raises Click.
        QCOMPARE(click.count(), 0);
    }

    // Each row applies a change to a new picker and lists exactly the entries WriteProperties must
    // produce, in that order.
    void propertyBagStoresOnlyWhatDiffers_data()
    {
        QTest::addColumn<std::function<void(ColorPicker &)>>("change");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("all defaults: nothing")
            << std::function<void(ColorPicker &)>([](ColorPicker &) {}) << QStringList() << QVariantList();
        QTest::newRow("red: only Value = 255")
            << std::function<void(ColorPicker &)>([](ColorPicker &p) { p.setColor(0x0000FF); })
            << QStringList{"Value"} << QVariantList{255};
        // A reference with the high bit set is stored as it is, not translated to RGB.
        QTest::newRow("system colour reference")
            << std::function<void(ColorPicker &)>([](ColorPicker &p) { p.setColor(qint32(0x8000000F)); })
            << QStringList{"Value"} << QVariantList{qint32(0x8000000F)};
        // What gets stored depends only on the final value: going to 0 and back to the 0xFFFFFF
        // default leaves the bag empty.
        QTest::newRow("set back to the default: nothing")
            << std::function<void(ColorPicker &)>([](ColorPicker &p) {
                   p.setColor(0);
                   p.setColor(0xFFFFFF);
               })
            << QStringList() << QVariantList();
        // The setters run in the reverse of the expected order. This shows that WriteProperties
        // writes in its own fixed order, starting with DefaultColor and Value, whatever the order
        // of assignment. cpFlat is stored as 0.
        QTest::newRow("everything, in order")
            << std::function<void(ColorPicker &)>([](ColorPicker &p) {
                   p.setShowToolTips(false);
                   p.setShowSysColorButton(false);
                   p.setMoreColorsCaption(QStringLiteral("المزيد"));
                   p.setDefaultCaption(QStringLiteral("تلقائي"));
                   p.setShowMoreColors(false);
                   p.setShowCustomColors(false);
                   p.setShowDefault(false);
                   p.setBackColor(0x00FF00);
                   p.setAppearance(ColorPicker::cpFlat);
                   p.setColor(0);
                   p.setDefaultColor(0x123456);
               })
            << QStringList{"DefaultColor", "Value", "Appearance", "BackColor", "ShowDefault",
                           "ShowCustomColors", "ShowMoreColors", "DefaultCaption",
                           "MoreColorsCaption", "ShowSysColorButton", "ShowToolTips"}
            << QVariantList{0x123456, 0, 0, 0x00FF00, false, false, false, QStringLiteral("تلقائي"),
                            QStringLiteral("المزيد"), false, false};
    }
    void propertyBagStoresOnlyWhatDiffers()
    {
        QFETCH(std::function<void(ColorPicker &)>, change);
        QFETCH(QStringList, names);
        QFETCH(QVariantList, values);
        ColorPicker picker;
        change(picker);
        MemoryPropertyBag bag;
        picker.WriteProperties(bag);
        QStringList storedNames;
        QVariantList storedValues;
        // entries() keeps the write order, so comparing the two lists checks the order as well as
        // the content.
        for (const auto &entry : bag.entries()) {
            storedNames << entry.first;
            storedValues << entry.second;
        }
        QCOMPARE(storedNames, names);
        QCOMPARE(storedValues, values);

        // And it reads back into a fresh control as it was.
        ColorPicker loaded;
        loaded.ReadProperties(bag);
        // Every property must match, including those absent from the bag, which must therefore
        // read back as their defaults.
        for (const char *name : {"Color", "DefaultColor", "Appearance", "BackColor", "ShowDefault",
                                 "ShowCustomColors", "ShowMoreColors", "DefaultCaption",
                                 "MoreColorsCaption", "ShowSysColorButton", "ShowToolTips"})
            QCOMPARE(loaded.property(name), picker.property(name));
    }

    // ReadProperties changes the colour and emits ColorChanged, but unlike a setter it sends no
    // PropertyChanged to the host.
    void readingIsNotAChangeByTheHost()
    {
        MemoryPropertyBag bag;
        bag.WriteProperty(QStringLiteral("Value"), 255);
        ColorPicker picker;
        QSignalSpy hostNotified(&picker, &ColorPicker::PropertyChanged);
        QSignalSpy colorChanged(&picker, &ColorPicker::ColorChanged);
        picker.ReadProperties(bag);
        QCOMPARE(picker.Color(), 255);
        QCOMPARE(colorChanged.count(), 1);
        QCOMPARE(hostNotified.count(), 0);
    }

    // Each row stores one entry of an odd form and names the property it lands in; a value that
    // cannot be taken leaves the default. Text "255" becomes 255, and 0 or "False" read as false.
    // A Boolean under BackColor, 5 under DefaultCaption and unreadable text are ignored.
    // Appearance 7 is kept although no constant names it. An entry named Color is ignored because
    // the colour is read from Value.
    void readingBadOrMissingValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text where a colour belongs") << "Value" << QVariant(QStringLiteral("أحمر"))
                                                    << QByteArray("Color") << QVariant(0xFFFFFF);
        QTest::newRow("number as text") << "Value" << QVariant(QStringLiteral("255"))
                                       << QByteArray("Color") << QVariant(255);
        QTest::newRow("Boolean where a colour belongs") << "BackColor" << QVariant(true)
                                                       << QByteArray("BackColor")
                                                       << QVariant(qint32(0x8000000C));
        QTest::newRow("Boolean as a number") << "ShowDefault" << QVariant(0) << QByteArray("ShowDefault")
                                            << QVariant(false);
        QTest::newRow("Boolean as True text") << "ShowToolTips" << QVariant(QStringLiteral("False"))
                                             << QByteArray("ShowToolTips") << QVariant(false);
        QTest::newRow("nonsense Boolean") << "ShowToolTips" << QVariant(QStringLiteral("ربما"))
                                         << QByteArray("ShowToolTips") << QVariant(true);
        QTest::newRow("number where a caption belongs") << "DefaultCaption" << QVariant(5)
                                                       << QByteArray("DefaultCaption")
                                                       << QVariant(QStringLiteral("الأصل"));
        QTest::newRow("Appearance out of range is kept") << "Appearance" << QVariant(7)
                                                        << QByteArray("Appearance") << QVariant(7);
        QTest::newRow("the colour is not stored as Color") << "Color" << QVariant(255)
                                                          << QByteArray("Color") << QVariant(0xFFFFFF);
    }
    void readingBadOrMissingValues()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        MemoryPropertyBag bag;
        bag.WriteProperty(name, stored);
        ColorPicker picker;
        picker.setColor(0xFFFFFF);
        picker.ReadProperties(bag);
        const QVariant actual = picker.property(property.constData());
        // Enum properties are compared by their integer, since Appearance 7 has no name;
        // everything else is compared as text, so a Boolean false and the expected false both give
        // "false".
        const bool isEnum = actual.metaType().flags() & QMetaType::IsEnumeration;
        QCOMPARE(isEnum ? QString::number(actual.toInt()) : actual.toString(), expected.toString());
    }

    // Each case runs with a shown and with a hidden host, so the floor holds whether or not the
    // control is on screen.
    void heightIsKeptAtLeast285Twips_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        for (bool shown : {true, false}) {
            const char *state = shown ? "shown" : "hidden";
            QTest::addRow("%s: 100 comes back as 285", state) << shown << 100 << 285;
            QTest::addRow("%s: 0 comes back as 285", state) << shown << 0 << 285;
            QTest::addRow("%s: 285 stays", state) << shown << 285 << 285;
            QTest::addRow("%s: 600 stays", state) << shown << 600 << 600;
        }
    }
    void heightIsKeptAtLeast285Twips()
    {
        QFETCH(bool, shown);
        QFETCH(int, set);
        QFETCH(int, expected);
        QWidget host;
        ColorPicker picker(&host);
        if (shown) {
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
        }
        QSignalSpy resized(&picker, &ColorPicker::Resize);
        picker.setHeight(set);
        // Resize fires even when the height is raised to the floor or left as it is; for example,
        // setting 100 emits Resize and reads back 285.
        QVERIFY(resized.count() >= 1);
        QCOMPARE(picker.Height(), expected);
    }

    // shift is the modifier mask the host expects: none gives 0, Shift with Control gives 3, Alt
    // gives 4.
    void mouseEventsReachTheHostInTwips_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("shift");
        QTest::newRow("plain") << Qt::KeyboardModifiers() << 0;
        QTest::newRow("shift and control") << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << 3;
        QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
    }
    void mouseEventsReachTheHostInTwips()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, shift);
        ColorPicker picker;
        picker.resize(60, 21);
        QSignalSpy down(&picker, &ColorPicker::MouseDown);
        QSignalSpy moved(&picker, &ColorPicker::MouseMove);
        QSignalSpy up(&picker, &ColorPicker::MouseUp);
        // The right button is used, which never opens the palette; the picker needs no show
        // because the events are sent straight to it.
        send(&picker, QEvent::MouseButtonPress, QPoint(10, 5), Qt::RightButton, modifiers);
        send(&picker, QEvent::MouseMove, QPoint(12, 6), Qt::NoButton, modifiers);
        send(&picker, QEvent::MouseButtonRelease, QPoint(11, 7), Qt::RightButton, modifiers);
        QCOMPARE(down.count(), 1);
        // The arguments are button, shift, x and y; the right button reports 2. Positions are
        // scaled by 15 into float twips, so (10, 5) becomes 150, 75 and (12, 6) becomes 180, 90.
        QCOMPARE(down.first(), QVariantList({2, shift, 150.0f, 75.0f}));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first(), QVariantList({2, shift, 180.0f, 90.0f}));
        QCOMPARE(up.count(), 1);
        QCOMPARE(up.first(), QVariantList({2, shift, 165.0f, 105.0f}));
    }

    void choosingAColourThenClick()
    {
        ColorPicker picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Cell 19 yields 0x0000FF, the value asserted below.
        PaletteScript script([](frmColorPalette &palette) { clickCell(palette, 19); });
        QSignalSpy colorChanged(&picker, &ColorPicker::ColorChanged);
        QSignalSpy hostNotified(&picker, &ColorPicker::PropertyChanged);
        QList<qint32> colorAtClick;
        bool paletteGoneAtClick = false;
        // Click is inspected inside its own handler: by then the colour must already be the chosen
        // one and no frmColorPalette child may remain.
        connect(&picker, &ColorPicker::Click, this, [&] {
            colorAtClick << picker.Color();
            paletteGoneAtClick = picker.findChild<frmColorPalette *>() == nullptr;
        });
        QSignalSpy up(&picker, &ColorPicker::MouseUp);
        clickPicker(picker);
        QCOMPARE(script.opened, 1);
        QVERIFY(!script.stayedOpen);
        QCOMPARE(picker.Color(), 0x0000FF);
        QCOMPARE(colorAtClick, QList<qint32>{0x0000FF});
        QVERIFY(paletteGoneAtClick);
        QCOMPARE(colorChanged.count(), 1);
        QCOMPARE(hostNotified.count(), 0); // a choice in the palette is not a property assignment
        // MouseUp still reaches the host once, for the release that opened the palette.
        QCOMPARE(up.count(), 1);
    }

    // Four ways of leaving the palette without a choice; the first two release at points outside
    // it, (-20, 30) and (300, 300).
    void cancellingStillClicks_data()
    {
        QTest::addColumn<std::function<void(frmColorPalette &)>>("cancel");
        QTest::newRow("release outside the popup")
            << std::function<void(frmColorPalette &)>([](frmColorPalette &p) {
                   press(&p, QPoint(-20, 30));
                   release(&p, QPoint(-20, 30));
               });
        QTest::newRow("press a cell, release outside")
            << std::function<void(frmColorPalette &)>([](frmColorPalette &p) {
                   // Moving first puts the pointer on the cell before the press, so the cancel
                   // comes only from where the release lands.
                   move(&p, centreOf(p, 19));
                   press(&p, centreOf(p, 19));
                   release(&p, QPoint(300, 300));
               });
        QTest::newRow("escape") << std::function<void(frmColorPalette &)>(
            [](frmColorPalette &p) { key(&p, Qt::Key_Escape); });
        QTest::newRow("colour dialog cancelled")
            << std::function<void(frmColorPalette &)>([](frmColorPalette &p) {
                   // The dialog stub is installed from inside the palette, before cell 60 reaches
                   // the dialog; returning std::nullopt counts as a cancel.
                   frmColorPalette::setColorDialog([](QWidget *) { return std::nullopt; });
                   clickCell(p, 60);
               });
    }
    // Whatever the way out, Click fires once, the colour keeps its earlier 0x00FF00, ColorChanged
    // stays silent and no palette child is left behind.
    void cancellingStillClicks()
    {
        QFETCH(std::function<void(frmColorPalette &)>, cancel);
        ColorPicker picker;
        picker.setColor(0x00FF00);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        PaletteScript script(cancel);
        QSignalSpy click(&picker, &ColorPicker::Click);
        QSignalSpy colorChanged(&picker, &ColorPicker::ColorChanged);
        clickPicker(picker);
        QCOMPARE(script.opened, 1);
        QVERIFY(!script.stayedOpen);
        QCOMPARE(click.count(), 1);
        QCOMPARE(picker.Color(), 0x00FF00);
        QCOMPARE(colorChanged.count(), 0);
        QVERIFY(!picker.findChild<frmColorPalette *>());
    }

    // The control is 60 by 21. A left release anywhere up to (60, 21), one pixel past the last
    // column and row, still counts as on the control, while x = 61 does not. The right and middle
    // buttons never open the palette.
    void whatOpensThePalette_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("clicks");
        QTest::newRow("release on the swatch") << Qt::LeftButton << QPoint(10, 10) << QPoint(10, 10) << 1 << 1;
        QTest::newRow("release on the arrow") << Qt::LeftButton << QPoint(52, 10) << QPoint(52, 10) << 1 << 1;
        QTest::newRow("release on the far edge") << Qt::LeftButton << QPoint(10, 10) << QPoint(60, 21) << 1 << 1;
        QTest::newRow("release outside the control") << Qt::LeftButton << QPoint(10, 10) << QPoint(61, 10) << 0 << 0;
        QTest::newRow("right button") << Qt::RightButton << QPoint(10, 10) << QPoint(10, 10) << 0 << 0;
        QTest::newRow("middle button") << Qt::MiddleButton << QPoint(10, 10) << QPoint(10, 10) << 0 << 0;
    }
    void whatOpensThePalette()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, opened);
        QFETCH(int, clicks);
        ColorPicker picker;
        picker.resize(60, 21);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        PaletteScript script({});
        QSignalSpy click(&picker, &ColorPicker::Click);
        QSignalSpy up(&picker, &ColorPicker::MouseUp);
        press(&picker, pressAt, button);
        release(&picker, releaseAt, button);
        // MouseUp is raised for every release, whether or not it opened the palette.
        QCOMPARE(up.count(), 1);
        QCOMPARE(script.opened, opened);
        QCOMPARE(click.count(), clicks);
    }

    void noKeyOpensThePalette_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("space") << int(Qt::Key_Space) << " ";
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r";
        QTest::newRow("down") << int(Qt::Key_Down) << "";
        QTest::newRow("letter") << int(Qt::Key_A) << "a";
    }
    void noKeyOpensThePalette()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        ColorPicker picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        PaletteScript script({});
        QSignalSpy down(&picker, &ColorPicker::KeyDown);
        QSignalSpy typed(&picker, &ColorPicker::KeyPress);
        QSignalSpy up(&picker, &ColorPicker::KeyUp);
        // Shift is held, so KeyDown and KeyUp must report it as 1; the text decides whether
        // KeyPress follows.
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ShiftModifier, text);
        QApplication::sendEvent(&picker, &press);
        QApplication::sendEvent(&picker, &release);
        QCOMPARE(script.opened, 0);
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.first(), QVariantList({key, 1}));
        QCOMPARE(up.first(), QVariantList({key, 1}));
        // KeyPress comes only for keys that produce text and carries the code of the first
        // character, for example 32 for a space; Down produces no text and no KeyPress.
        QCOMPARE(typed.count(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(typed.first().first().toInt(), int(text.at(0).unicode()));
    }

    // A full click comes first, and the script closes its palette; then the double-click event and
    // its release. The double-click counts only as DblClick, not as a second MouseDown, and its
    // release raises no second Click.
    void doubleClick()
    {
        ColorPicker picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        PaletteScript script({});
        QSignalSpy dbl(&picker, &ColorPicker::DblClick);
        QSignalSpy click(&picker, &ColorPicker::Click);
        QSignalSpy down(&picker, &ColorPicker::MouseDown);
        clickPicker(picker);
        send(&picker, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton);
        release(&picker, QPoint(10, 10));
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(down.count(), 1);
        QCOMPARE(click.count(), 1);
    }

    void paletteBelowOrAboveTheControl_data()
    {
        QTest::addColumn<bool>("nearBottom");
        QTest::newRow("room below") << false;
        QTest::newRow("near the bottom of the screen") << true;
    }
    void paletteBelowOrAboveTheControl()
    {
        QFETCH(bool, nearBottom);
        ColorPicker picker;
        picker.resize(60, 21);
        const QRect screen = picker.screen()->geometry();
        // Near the bottom only 60 pixels remain below the control's top, less than the 203-pixel
        // palette, so the palette must open above the control instead.
        picker.move(30, nearBottom ? screen.bottom() - 60 : 40);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        PaletteScript script({});
        clickPicker(picker);
        const QRect control(picker.mapToGlobal(QPoint(0, 0)), picker.size());
        QCOMPARE(script.geometry.left(), control.left());
        QCOMPARE(script.geometry.size(), QSize(143, 203));
        // QRect::bottom is inclusive, hence the + 1: the palette meets the control's edge without
        // overlapping it.
        if (nearBottom)
            QCOMPARE(script.geometry.bottom() + 1, control.top());
        else
            QCOMPARE(script.geometry.top(), control.bottom() + 1);
    }

    // With the default, custom colours, more colours and system colour sections all hidden, the
    // palette shrinks from 143 by 203 to 143 by 109.
    void paletteTakesThePickerSettings()
    {
        ColorPicker picker;
        picker.setShowDefault(false);
        picker.setShowCustomColors(false);
        picker.setShowMoreColors(false);
        picker.setShowSysColorButton(false);
        picker.setDefaultColor(0x0000FF);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QSize size;
        PaletteScript script([&](frmColorPalette &p) { size = p.size(); });
        clickPicker(picker);
        QCOMPARE(size, QSize(143, 109));
        // Opening copies the picker's DefaultColor into the process-wide palette settings.
        QCOMPARE(tinzel::sharedPaletteSettings().DefaultColor, 0x0000FF);
    }

    void systemColourIsKeptAndDrawnTranslated()
    {
        ColorPicker picker;
        picker.resize(60, 21);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Both clicks happen in one opening, cell 59 then cell 17, and the result is the system
        // reference 0x8000000F rather than an RGB value.
        PaletteScript script([](frmColorPalette &p) {
            clickCell(p, 59);
            clickCell(p, 17);
        });
        clickPicker(picker);
        QCOMPARE(picker.Color(), qint32(0x8000000F));
        // The swatch draws that reference as the application's Button role colour.
        QCOMPARE(pixel(picker, QPoint(20, 10)), roleColor(QPalette::Button));
    }

    void nineCustomColoursWrap()
    {
        ColorPicker picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        qint32 next = 0;
        // Each call to the stub returns the next number, so the nine openings choose the colours 1
        // to 9 in turn.
        frmColorPalette::setColorDialog([&next](QWidget *) -> std::optional<qint32> { return ++next; });
        {
            // The script lives in its own block, so its destructor clears the single hook before
            // look installs another. Otherwise look would replace this script's hook, and this
            // script's destructor would later clear look's hook.
            PaletteScript script([](frmColorPalette &p) { clickCell(p, 60); });
            for (int i = 0; i < 9; ++i)
                clickPicker(picker);
            QCOMPARE(script.opened, 9);
        }
        QCOMPARE(picker.Color(), 9);
        // Another picker of the same process sees the same list.
        ColorPicker other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QList<qint32> shown;
        PaletteScript look([&shown](frmColorPalette &p) {
            // Eight cells hold the custom list, so the ninth colour 9 has replaced the oldest, 1,
            // in cell 50, while 2 to 8 stay where they were.
            for (int cell = 50; cell <= 57; ++cell)
                shown << p.layout().cell(cell).Color;
        });
        clickPicker(other);
        QCOMPARE(shown, QList<qint32>({9, 2, 3, 4, 5, 6, 7, 8}));
    }

    void translateColor_data()
    {
        // A colour is 0x00BBGGRR, so 0x0080FF has red 0xFF in the low byte, green 0x80 and blue
        // 0x00. With the high bit set the value names a system entry, mapped to an application
        // palette role, and an unknown index gives black.
        QTest::addColumn<qint32>("ole");
        QTest::addColumn<QColor>("rgb");
        QTest::newRow("RGB unchanged") << 0x0080FF << QColor(0xFF, 0x80, 0x00);
        QTest::newRow("button face") << qint32(0x8000000F) << QColor(roleColor(QPalette::Button));
        QTest::newRow("window background") << qint32(0x80000005) << QColor(roleColor(QPalette::Base));
        QTest::newRow("highlight") << qint32(0x8000000D) << QColor(roleColor(QPalette::Highlight));
        QTest::newRow("tooltip background") << qint32(0x80000018) << QColor(roleColor(QPalette::ToolTipBase));
        QTest::newRow("unknown system index") << qint32(0x80000019) << QColor(Qt::black);
    }
    void translateColor()
    {
        QFETCH(qint32, ole);
        QFETCH(QColor, rgb);
        const qint32 bgr = ColorPicker::TranslateColor(ole);
        // Unpacks the result from the low byte upward as red, green and blue, then requires the
        // top byte to be zero, so no system flag survives translation.
        QCOMPARE(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF).rgb(), rgb.rgb());
        QCOMPARE(bgr & 0xFF000000, 0);
    }

    void arrowLooksPressedUntilThePointerLeaves()
    {
        ColorPicker picker;
        picker.resize(60, 21);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QPoint arrowCorner(45, 2);   // the arrow is (W-15, 2, W-2, H-2)
        // The raised arrow's corner is drawn in Midlight and the pressed one in Dark; the next
        // check makes sure this platform's palette lets the two be told apart.
        const QRgb raised = roleColor(QPalette::Midlight);
        const QRgb pressedFrame = roleColor(QPalette::Dark);
        QVERIFY(raised != pressedFrame);
        QCOMPARE(pixel(picker, arrowCorner), raised);

        PaletteScript script({});
        press(&picker, QPoint(52, 10));
        QCOMPARE(pixel(picker, arrowCorner), pressedFrame);
        // Leaving the arrow lifts it, and coming back without a new press leaves it raised; the
        // release on the arrow still opens the palette.
        send(&picker, QEvent::MouseMove, QPoint(20, 10), Qt::NoButton);
        QCOMPARE(pixel(picker, arrowCorner), raised);
        send(&picker, QEvent::MouseMove, QPoint(52, 10), Qt::NoButton);
        QCOMPARE(pixel(picker, arrowCorner), raised);
        release(&picker, QPoint(52, 10));
        QCOMPARE(script.opened, 1);
    }

    void flatArrowSpansTheHeightAndNeverPresses()
    {
        ColorPicker picker;
        picker.setAppearance(ColorPicker::cpFlat);
        picker.resize(60, 21);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // In flat style the arrow frame runs from row 0 to row 20 and down the right edge at x =
        // 59 in Dark; a press changes neither the frame nor its Button-coloured inside.
        const QRgb frame = roleColor(QPalette::Dark);
        QCOMPARE(pixel(picker, QPoint(45, 0)), frame);
        QCOMPARE(pixel(picker, QPoint(45, 20)), frame);
        QCOMPARE(pixel(picker, QPoint(59, 10)), frame);
        press(&picker, QPoint(52, 10));
        QCOMPARE(pixel(picker, QPoint(45, 0)), frame);
        QCOMPARE(pixel(picker, QPoint(46, 1)), roleColor(QPalette::Button));
        // The script is installed just before the release that opens the palette, so that palette
        // gets closed.
        PaletteScript script({});
        release(&picker, QPoint(52, 10));
    }

    void anyOtherAppearanceDrawsFlat()
    {
        ColorPicker flat;
        ColorPicker odd;
        flat.setAppearance(ColorPicker::cpFlat);
        // Appearance 5 is not a named constant, yet it must render pixel for pixel like cpFlat.
        odd.setAppearance(ColorPicker::cpAppearanceConstants(5));
        for (ColorPicker *p : {&flat, &odd})
            p->resize(60, 21);
        QCOMPARE(odd.grab().toImage(), flat.grab().toImage());
    }

    void swatchAndFocusFrame()
    {
        QWidget host;
        ColorPicker picker(&host);
        // The extra button gives focus somewhere to go, so the focus frame can be seen both
        // appearing and vanishing.
        auto *other = new QPushButton(QStringLiteral("x"), &host);
        other->move(0, 40);
        picker.resize(60, 21);
        picker.setColor(0x0000FF);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // 0x0000FF is drawn as pure red, consistent with red in the low byte.
        QCOMPARE(pixel(picker, QPoint(20, 10)), QColor(Qt::red).rgb());
        // The swatch (4, 4, W-17, H-4) is framed in the grey-text colour.
        QCOMPARE(pixel(picker, QPoint(4, 4)), roleColor(QPalette::Text, QPalette::Disabled));
        QCOMPARE(pixel(picker, QPoint(42, 16)), roleColor(QPalette::Text, QPalette::Disabled));
        // Counts black pixels along row 6, from x = 6 to 40, inside the red swatch; black appears
        // there only while the picker shows focus.
        auto blackOnFocusRow = [&] {
            const QImage image = picker.grab().toImage();
            int n = 0;
            for (int x = 6; x < 41; ++x)
                n += image.pixel(x, 6) == qRgb(0, 0, 0);
            return n;
        };
        other->setFocus();
        // QTRY_VERIFY waits until the focus change has arrived before the image is taken.
        QTRY_VERIFY(!picker.hasFocus());
        QCOMPARE(blackOnFocusRow(), 0);
        picker.setFocus();
        QTRY_VERIFY(picker.hasFocus());
        QVERIFY(blackOnFocusRow() > 0);
        other->setFocus();
        QTRY_VERIFY(!picker.hasFocus());
        QCOMPARE(blackOnFocusRow(), 0);
    }

    void accessibleColour()
    {
        // Without an accessible name, both Name and Description give the colour as #RRGGBB, so
        // 0x0080FF reads #FF8000. A set name replaces only Name, and Description keeps following
        // the colour.
        ColorPicker picker;
        picker.setColor(0x0080FF);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&picker);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ButtonDropDown);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("#FF8000"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("#FF8000"));
        picker.setAccessibleName(QStringLiteral("لون النص"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("لون النص"));
        picker.setColor(0);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("#000000"));
    }

    void accessiblePressOpensThePalette()
    {
        // The press action acts like a mouse click: it opens the palette, takes the cell 19 choice
        // and raises Click once.
        ColorPicker picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        PaletteScript script([](frmColorPalette &p) { clickCell(p, 19); });
        QSignalSpy click(&picker, &ColorPicker::Click);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&picker);
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(script.opened, 1);
        QCOMPARE(picker.Color(), 0x0000FF);
        QCOMPARE(click.count(), 1);
    }

    void aboutBox()
    {
        // The about box is right-to-left. Its address label opens frmAbout::address() through a
        // replaceable opener, stubbed here to record the URL instead.
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("حول الأداة"));
        QCOMPARE(about.size(), QSize(290, 88));
        QCOMPARE(about.layoutDirection(), Qt::RightToLeft);
        auto *close = about.findChild<QPushButton *>(QStringLiteral("cmdClose"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("إغلاق"));
        auto *address = about.findChild<QLabel *>(QStringLiteral("Label2_2"));
        QVERIFY(address);
        QCOMPARE(address->cursor().shape(), Qt::PointingHandCursor);
        QList<QUrl> opened;
        frmAbout::setUrlOpener([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(address, Qt::LeftButton);
        // The opener is reset before the checks, so a failing assertion cannot leave the stub in
        // place for later tests.
        frmAbout::setUrlOpener({});
        QCOMPARE(opened, QList<QUrl>{frmAbout::address()});
        QVERIFY(opened.first().isValid());
        // Clicking cmdClose must hide the box.
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    void aboutIsModal()
    {
        // About must block in a modal loop. The zero-delay timer fires only inside that loop,
        // finds the box as the active modal widget and closes it, so About returns. Had About
        // returned at once, sawIt would stay false.
        ColorPicker picker;
        bool sawIt = false;
        QTimer::singleShot(0, this, [&sawIt] {
            auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
            sawIt = about != nullptr;
            if (about)
                about->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
        });
        picker.About();
        QVERIFY(sawIt);
    }
};

// Creates the QApplication the widgets need and runs every private slot, with init before each
// one; the moc include that follows is needed because TestColorPicker declares Q_OBJECT in this
// .cpp.
QTEST_MAIN(TestColorPicker)
#include "test_colorpicker.moc"
