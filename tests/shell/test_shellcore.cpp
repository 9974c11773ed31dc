// The main window's logic that needs no window: the command table, view states, font
// sizes, cell lengths and the status bar's texts.
#include "celllength.h"
#include "commandtable.h"
#include "fontsizes.h"
#include "statustexts.h"
#include "viewstate.h"

#include <QKeySequence>
#include <QSet>
#include <QMap>
#include <QTest>

using namespace quorvel::shell;

class TestShellCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- command table -------------------------------------------------------------------

    void everyItemSitsInAnExistingMenuOrToolbar()
    {
        // Containers are recorded only as the table is walked, so a parent must come earlier in
        // the table than every item placed in it.
        QSet<QString> containers;
        QSet<QString> names;
        for (const CommandSpec &c : commandTable()) {
            // Object names must be unique across the whole table; the test stops at the first
            // repeat.
            QVERIFY2(!names.contains(c.objectName()), c.name);
            names.insert(c.objectName());
            // An item with a parent needs that parent to be a menu, submenu or toolbar already
            // seen; one without a parent must itself be a top menu or toolbar.
            if (c.parent)
                QVERIFY2(containers.contains(QLatin1String(c.parent)), c.name);
            else
                QVERIFY2(c.kind == Kind::TopMenu || c.kind == Kind::Toolbar, c.name);
            if (c.kind == Kind::TopMenu || c.kind == Kind::Submenu || c.kind == Kind::Toolbar)
                containers.insert(c.objectName());
        }
    }

    void noTwoCommandsShareAShortcut()
    {
        // Maps each key sequence to the command that claimed it first, so a clash message names
        // both commands.
        QHash<QKeySequence, QString> owners;
        for (const CommandSpec &c : commandTable()) {
            // A null shortcut means the command has none and cannot clash.
            if (!c.shortcut)
                continue;
            const QKeySequence key(QString::fromLatin1(c.shortcut));
            // An empty sequence means the shortcut text did not parse.
            QVERIFY2(!key.isEmpty(), c.name);
            QVERIFY2(!owners.contains(key), qPrintable(owners.value(key) + QLatin1String(" / ") + c.objectName()));
            owners.insert(key, c.objectName());
        }
    }

    void stateStringsAreWellFormed()
    {
        for (const CommandSpec &c : commandTable()) {
            // Each state string, when present, has exactly four characters, each drawn from its
            // own set: E, D or - for enabling and S, H or - for showing.
            for (const auto &[states, letters] : {std::pair{c.enabledIn, "ED-"}, std::pair{c.shownIn, "SH-"}}) {
                if (!states)
                    continue;
                QCOMPARE(qstrlen(states), 4u);
                for (int i = 0; i < 4; ++i)
                    QVERIFY2(strchr(letters, states[i]), c.name);
            }
            // A command in a status group must carry a non-empty query string.
            if (c.status != StatusGroup::None)
                QVERIFY2(c.query && *c.query, c.name);
        }
    }

    void viewStates_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("enabled"); // -1 unchanged, 0 disabled, 1 enabled
        QTest::addColumn<int>("shown");
        QTest::newRow("design: design cut shown") << 0 << "tbrGeneral_cut" << -1 << 1;
        QTest::newRow("design: source cut hidden") << 0 << "tbrGeneral_cutSource" << -1 << 0;
        QTest::newRow("source: design cut hidden") << 1 << "tbrGeneral_cut" << -1 << 0;
        // The source box's selection enables the source buttons, not the view.
        QTest::newRow("source: source cut shown, left to the selection") << 1 << "tbrGeneral_cutSource" << -1 << 1;
        QTest::newRow("source: source paste left to the clipboard") << 1 << "tbrGeneral_pasteSource" << -1 << 1;
        QTest::newRow("preview: design cut shown disabled") << 2 << "tbrGeneral_cut" << 0 << 1;
        QTest::newRow("no page: source delete disabled") << -1 << "tbrGeneral_deleteSource" << 0 << -1;
        QTest::newRow("preview: print enabled") << 2 << "mnuPrint" << 1 << -1;
        QTest::newRow("design: print disabled") << 0 << "mnuPreview" << 0 << -1;
        QTest::newRow("source: undo menu enabled") << 1 << "mnuUndo" << 1 << -1;
        QTest::newRow("source: redo menu disabled") << 1 << "mnuRedo" << 0 << -1;
        QTest::newRow("design: undo menu left to the status") << 0 << "mnuUndo" << -1 << -1;
        QTest::newRow("no page: image button unchanged") << -1 << "tbrSimFunction_image" << -1 << -1;
        QTest::newRow("no page: find button disabled") << -1 << "tbrSimFunction_find" << 0 << -1;
        QTest::newRow("preview: insertion toolbar unchanged") << 2 << "tbrSimFunction" << -1 << -1;
        QTest::newRow("source: insertion toolbar disabled") << 1 << "tbrSimFunction" << 0 << -1;
        QTest::newRow("preview: window menu unchanged") << 2 << "mnuWindow" << -1 << -1;
    }
    void viewStates()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(int, enabled);
        QFETCH(int, shown);
        // These stay -1 when no change touches the command; if several do, the last one wins.
        int gotEnabled = -1;
        int gotShown = -1;
        // viewStateChanges takes the tab index, with -1 standing for no page as the rows show.
        for (const StateChange &change : viewStateChanges(tab)) {
            if (change.command->objectName() != name)
                continue;
            if (change.enabled)
                gotEnabled = *change.enabled ? 1 : 0;
            if (change.shown)
                gotShown = *change.shown ? 1 : 0;
        }
        QCOMPARE(gotEnabled, enabled);
        QCOMPARE(gotShown, shown);
    }

    void sourceButtonsFollowSelectionAndClipboard_data()
    {
        QTest::addColumn<bool>("hasSelection");
        QTest::addColumn<bool>("canPaste");
        QTest::newRow("nothing selected, empty clipboard") << false << false;
        QTest::newRow("something selected, empty clipboard") << true << false;
        QTest::newRow("nothing selected, text on the clipboard") << false << true;
        QTest::newRow("both") << true << true;
    }
    void sourceButtonsFollowSelectionAndClipboard()
    {
        QFETCH(bool, hasSelection);
        QFETCH(bool, canPaste);
        QMap<QString, bool> got;
        for (const StateChange &change : sourceEditChanges(hasSelection, canPaste)) {
            // sourceEditChanges only sets enabling; every change it returns must carry an enabled
            // value and no shown value.
            QVERIFY(!change.shown); // showing them is the view's business
            QVERIFY(change.enabled);
            got.insert(change.command->objectName(), *change.enabled);
        }
        const QMap<QString, bool> expected{{QStringLiteral("tbrGeneral_cutSource"), hasSelection},
                                           {QStringLiteral("tbrGeneral_copySource"), hasSelection},
                                           {QStringLiteral("tbrGeneral_deleteSource"), hasSelection},
                                           {QStringLiteral("tbrGeneral_pasteSource"), canPaste}};
        // Comparing whole maps also fails if any command beyond these four is touched, or if one
        // is missing.
        QCOMPARE(got, expected);
    }

    void otherTabsChangeNothing()
    {
        // Tab 3 and tab -2, one past each end of the tabs used above, yield no changes at all.
        QVERIFY(viewStateChanges(3).isEmpty());
        QVERIFY(viewStateChanges(-2).isEmpty());
    }

    // --- font sizes ------------------------------------------------------------------------

    void sizeText_data()
    {
        QTest::addColumn<QVariant>("reported");
        QTest::addColumn<QString>("text"); // empty: the box keeps its text
        // Reported sizes 1 to 7 map to the fixed point sizes listed in the box, so 3 gives "3 (12
        // pt)".
        QTest::newRow("1") << QVariant(1) << "1 (8 pt)";
        QTest::newRow("3") << QVariant(3) << "3 (12 pt)";
        QTest::newRow("7") << QVariant(7) << "7 (36 pt)";
        // A size reported as text is read as a number.
        QTest::newRow("3 as text") << QVariant(QStringLiteral("3")) << "3 (12 pt)";
        // Out-of-range numbers, an empty string and an invalid variant all give no text, which
        // value_or turns into the empty string the rows expect.
        QTest::newRow("0") << QVariant(0) << "";
        QTest::newRow("8") << QVariant(8) << "";
        QTest::newRow("mixed sizes") << QVariant(QString()) << "";
        QTest::newRow("no answer") << QVariant() << "";
    }
    void sizeText()
    {
        QFETCH(QVariant, reported);
        QFETCH(QString, text);
        QCOMPARE(fontSizeText(reported).value_or(QString()), text);
    }

    void sizeItemsAndValue()
    {
        // The box lists all seven sizes in order, each as its number followed by its point size.
        QCOMPARE(fontSizeItems(), QStringList({"1 (8 pt)", "2 (10 pt)", "3 (12 pt)", "4 (14 pt)", "5 (18 pt)",
                                               "6 (24 pt)", "7 (36 pt)"}));
        // fontSizeValue keeps only the leading number of an item's text.
        QCOMPARE(fontSizeValue(QStringLiteral("5 (18 pt)")), QStringLiteral("5"));
    }

    // --- cell lengths ----------------------------------------------------------------------

    void cellLengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        // Stepping keeps the unit: 50% goes to 51% and 49%, 30px to 31px and 29px.
        QTest::newRow("pixels") << "120" << true << "121" << "119";
        QTest::newRow("percent") << "50%" << true << "51%" << "49%";
        QTest::newRow("px") << "30px" << true << "31px" << "29px";
        // Text that is not a length steps to 1 in both directions.
        QTest::newRow("empty") << "" << false << "1" << "1";
        QTest::newRow("not a length") << "abc" << false << "1" << "1";
        // Lengths stay within 1 to 90000: stepping down from 1 stays at 1, and stepping up from
        // 90000 stays at 90000.
        QTest::newRow("lowest") << "1" << true << "2" << "1";
        QTest::newRow("highest") << "90000" << true << "90000" << "89999";
        // A value far past the limit still counts as a length; it is held at 90000, so stepping
        // down gives 89999.
        QTest::newRow("beyond highest") << "123456789012" << true << "90000" << "89999";
    }
    void cellLengths()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, up);
        QFETCH(QString, down);
        QCOMPARE(isCellLength(text), valid);
        QCOMPARE(stepCellLength(text, 1), up);
        QCOMPARE(stepCellLength(text, -1), down);
    }


    // The page's values sit in isolates: the path left to right, the title in its own
    // direction; an empty value adds nothing.
    void statusTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // lineText puts the number straight after the label with no isolate.
        QTest::newRow("line") << lineText(12) << QStringLiteral("الصف 12");
        // U+2068 and U+2069 open and close a first-strong isolate, so the title takes its own
        // direction whether it is Arabic or Latin.
        QTest::newRow("arabic title") << titleText(QStringLiteral("صفحة"))
                                      << QStringLiteral("العنوان: \u2068صفحة\u2069");
        QTest::newRow("latin title") << titleText(QStringLiteral("Hulp (2)"))
                                     << QStringLiteral("العنوان: \u2068Hulp (2)\u2069");
        // An empty title leaves only the label and its trailing space.
        QTest::newRow("no title") << titleText(QString()) << QStringLiteral("العنوان: ");
        // The path sits in a left-to-right isolate, U+2066 to U+2069, after two spaces.
        QTest::newRow("path") << fileText(QStringLiteral("/home/u/Tem1tmp.htm"))
                              << QStringLiteral("الملف على:  \u2066/home/u/Tem1tmp.htm\u2069");
        // With no path the label keeps its two trailing spaces.
        QTest::newRow("no path") << fileText(QString()) << QStringLiteral("الملف على:  ");
    }

    void statusTexts()
    {
        // The texts are built in the data function, so this only compares them.
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

};

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestShellCore)
#include "test_shellcore.moc"
