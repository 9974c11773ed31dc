// The main window as the user meets it before any page is open: menus and toolbars built
// from the command table, their states per view, shortcuts, exit, the Window and Help
// menus, the formatting boxes and the status bars. No web engine is started here.
#include "aboutbox.h"
#include "commandtable.h"
#include "commandui.h"
#include "filedialognames.h"
#include "formatbar.h"
#include "mfrmprogram.h"
#include "startup.h"
#include "statusbars.h"
#include "updown.h"

#include <settingsstore.h>

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

using namespace quorvel::shell;

namespace {

// A page window stand-in whose closing the test decides.
class RefusingPage : public QWidget
{
public:
    // When set, closeEvent ignores the close, so the subwindow holding this page stays open and
    // any close sequence that waits on it stops there.
    bool refuse = false;
    // Counts close requests; exitStopsAtTheFirstCancel uses it to check that the refusing page was
    // asked exactly once during exit.
    int asked = 0;

protected:
    // Accepting or ignoring the event is the page's only say in whether its MDI subwindow closes;
    // nothing else here vetoes a close.
    void closeEvent(QCloseEvent *event) override
    {
        ++asked;
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

// Wraps the given content, or a fresh empty widget when content is null, in a new subwindow of the
// main window's MDI area, titles it and shows it. It returns the subwindow so callers can check
// its visibility, size and position.
QMdiSubWindow *addPage(MfrmProgram &w, const QString &title, QWidget *content = nullptr)
{
    // addSubWindow makes the new subwindow the parent of the content, so callers hand over the
    // widget and do not delete it themselves.
    QMdiSubWindow *sub = w.mdiArea()->addSubWindow(content ? content : new QWidget);
    sub->setWindowTitle(title);
    // A subwindow added to an area that is already shown stays hidden until show() is called, and
    // later checks on isVisible() and on geometry depend on it being shown.
    sub->show();
    return sub;
}

} // namespace

// Each private slot is one test run by QTEST_MAIN, and every test builds its own MfrmProgram on
// the stack, so menu and view states do not carry over. Only the settings file and the runtime
// folder under m_dir are shared.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Looks up an action by object name in the window's command table. Callers dereference the
    // result directly, so the name must exist in the table.
    QAction *action(MfrmProgram &w, const char *name) { return w.commands().action(QLatin1String(name)); }
    QMenu *menu(MfrmProgram &w, const char *name) { return w.commands().menu(QLatin1String(name)); }
    // True only when the item exists and is both enabled and visible. A hidden but enabled item,
    // or a missing name, counts as unusable.
    bool usable(MfrmProgram &w, const char *name)
    {
        QAction *a = action(w, name);
        return a && a->isEnabled() && a->isVisible();
    }

private Q_SLOTS:
    // Sends standard paths and the settings file into the temporary folder before any window is
    // built, so no test reads or writes the user's own configuration.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        quorvel::setSettingsFilePath(m_dir.filePath(QStringLiteral("config/Zelvani.ini")));
        // XDG_RUNTIME_DIR is set before the folder exists. mkpath creates it next, and
        // setPermissions runs last because it needs an existing folder. Owner-only access is what
        // Qt expects of a runtime directory; it warns about anything wider.
        qputenv("XDG_RUNTIME_DIR", m_dir.filePath(QStringLiteral("runtime")).toLocal8Bit());
        QDir().mkpath(m_dir.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Checks the state right after construction. Timer1 already runs at 50 ms, while Timer3 (100
    // ms) and Timer5 (500 ms) only start after enableTimers.
    void windowAtStart()
    {
        MfrmProgram w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Zelvani"));
        QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QVERIFY(w.pLeft()->isHidden());
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
        QCOMPARE(w.Timer1->interval(), 50);
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(w.Timer3->interval(), 100);
        QCOMPARE(w.Timer5->interval(), 500);
        QVERIFY(!w.Timer3->isActive());
        w.enableTimers();
        QVERIFY(w.Timer3->isActive() && w.Timer5->isActive());

        auto *staProp = w.findChild<QStatusBar *>(QStringLiteral("staProp"));
        auto *staMain = w.findChild<QStatusBar *>(QStringLiteral("staMain"));
        QVERIFY(staProp && staMain);
        // staProp has two panel labels and staMain has five. Panels are addressed from 1, so
        // mainText(1) is the first panel of staMain.
        QCOMPARE(staProp->findChildren<QLabel *>().size(), 2);
        QCOMPARE(staMain->findChildren<QLabel *>().size(), 5);
        QCOMPARE(w.statusBars().mainText(1), QStringLiteral("NUM"));
        QCOMPARE(w.statusBars().mainText(2), QStringLiteral("CAP"));
        // With no page open, the line, title and file panels (3 to 5) are empty.
        for (int panel = 3; panel <= 5; ++panel)
            QVERIFY(w.statusBars().mainText(panel).isEmpty());
        // setPropStatus on the window writes into the same panels that statusBars().propText reads
        // back.
        w.setPropStatus(1, QStringLiteral("TD"));
        w.setPropStatus(2, QStringLiteral("جدول"));
        QCOMPARE(w.statusBars().propText(1), QStringLiteral("TD"));
        QCOMPARE(w.statusBars().propText(2), QStringLiteral("جدول"));
    }

    // The toolkit's file choosers list names only and offer no detail view.
    void fileChoosersListNamesOnly()
    {
        // The hook is installed on the application before the dialog exists. The dialog is forced
        // to be non-native, because a native dialog has no Qt widget tree for findChild to search.
        FileDialogNames::install(qApp);
        QFileDialog dialog(nullptr, QStringLiteral("اختيار صورة"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Detail is asked for on purpose. Finding List after show() shows that the view is
        // overridden when the dialog is shown, not only at construction.
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.viewMode(), QFileDialog::List);
        // detailModeButton is the object name of the detail-view button in Qt's widget-based file
        // dialog. It must exist but be hidden.
        auto *detail = dialog.findChild<QWidget *>(QStringLiteral("detailModeButton"));
        QVERIFY(detail);
        QVERIFY(detail->isHidden());
    }

    // Assistive technology reads each panel's shown text as its name and hears its role as
    // the description; texts from the page are never taken as markup.
    void statusPanelsForAssistiveTechnology_data()
    {
        // Each row gives a bar's object name, a panel number counted from 1, and the text to show.
        // Tags, an ampersand and directional isolates must all come back unchanged.
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("text");
        QTest::newRow("element") << "staProp" << 1 << "TD";
        QTest::newRow("cell text with markup") << "staProp" << 2 << "النص= \u2068<b>x</b> & y\u2069";
        QTest::newRow("num lock") << "staMain" << 1 << "NUM";
        QTest::newRow("caps lock") << "staMain" << 2 << "CAP";
        QTest::newRow("line") << "staMain" << 3 << "الصف 3";
        QTest::newRow("title") << "staMain" << 4 << "العنوان: \u2068<i>جديد</i>\u2069";
        QTest::newRow("file") << "staMain" << 5 << "الملف على:  \u2066/home/u/a&b.htm\u2069";
    }

    // A bare QWidget with its own StatusBars is used so that its labels are the only QLabel
    // children of the window. The NUM and CAP rows are not set, because panel > 2 excludes them:
    // they keep their built-in text, which windowAtStart shows matches the row.
    void statusPanelsForAssistiveTechnology()
    {
        QFETCH(QString, bar);
        QFETCH(int, panel);
        QFETCH(QString, text);
        QWidget window;
        StatusBars bars(&window);
        if (bar == QLatin1String("staProp"))
            bars.setPropText(panel, text);
        else if (panel > 2)
            bars.setMainText(panel, text);
        // The label's object name is the bar name, then "_panel", then the number. For example,
        // staMain panel 3 is "staMain_panel3".
        auto *label = window.findChild<QLabel *>(bar + QStringLiteral("_panel") + QString::number(panel));
        QVERIFY(label);
        // PlainText makes "<b>x</b>" display literally; with rich or automatic format it would be
        // rendered as bold x.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), text);
        const QString role = accessible->text(QAccessible::Description);
        QVERIFY(!role.isEmpty());
        // The description must begin with an Arabic-script character. QVERIFY2 prints the role
        // when this fails.
        QVERIFY2(role.at(0).script() == QChar::Script_Arabic, qPrintable(role));
        // Each panel has its own role.
        QSet<QString> roles;
        for (QLabel *other : window.findChildren<QLabel *>())
            roles.insert(other->accessibleDescription());
        // Two plus five labels give seven descriptions, and a set of seven means no two panels
        // share a role. This relies on the window holding no other labels.
        QCOMPARE(roles.size(), 7);
    }

    // The size list holds the seven HTML font sizes with their point sizes, and shows no text
    // until a selection reports one. The font list mirrors QFontDatabase::families(); when there
    // are no families, the check on the current font is skipped.
    void formattingListsFilled()
    {
        MfrmProgram w;
        auto *size = w.findChild<QComboBox *>(QStringLiteral("cobSize"));
        QCOMPARE(size->count(), 7);
        QCOMPARE(size->itemText(0), QStringLiteral("1 (8 pt)"));
        QCOMPARE(size->itemText(6), QStringLiteral("7 (36 pt)"));
        QVERIFY(size->currentText().isEmpty());
        auto *fonts = w.findChild<QComboBox *>(QStringLiteral("cobFonts"));
        const QStringList families = QFontDatabase::families();
        QCOMPARE(fonts->count(), families.size());
        if (!families.isEmpty())
            QCOMPARE(fonts->currentText(), families.first());
        QVERIFY(!w.findChild<QComboBox *>(QStringLiteral("cobFormat"))->isEditable());
        // The cell height and width boxes start disabled; clicking a cell enables them, as
        // cellBoxesFollowTheClickedCell shows.
        for (const char *name : {"Text1", "Text2"})
            QVERIFY(!w.findChild<QLineEdit *>(QLatin1String(name))->isEnabled());
        QVERIFY(w.findChild<QWidget *>(QStringLiteral("cpFore")));
        QVERIFY(w.findChild<QWidget *>(QStringLiteral("cpBack")));
    }

    // Columns are the action's object name, its text and its shortcut in portable form. An empty
    // shortcut compares with an empty QKeySequence, meaning the item has no key.
    void itemsAsBuilt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("close page") << "vf" << "إغلاق" << "Ctrl+W";
        QTest::newRow("save as") << "mnuSaveAs" << "حفظ باسم..." << "F12";
        QTest::newRow("delete") << "mnuDelete" << "حذف" << "Del";
        QTest::newRow("insert column") << "addamod" << "عمود" << "F1";
        QTest::newRow("floating text") << "fille9" << "نص عائم" << "F3";
        QTest::newRow("pop-up link edit") << "addlinkesr" << "تعديل الوصلة..." << "Ctrl+U";
        // The trailing blank is part of the expected text and is compared exactly.
        QTest::newRow("source cut keeps its blank") << "tbrGeneral_cutSource" << "قص " << "";
        // This row and the next have the same text; only their object names tell the two items
        // apart.
        QTest::newRow("front one step") << "extForeward" << "إحضار للأمام" << "";
        QTest::newRow("front of all") << "extFront" << "إحضار للأمام" << "";
    }
    void itemsAsBuilt()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        MfrmProgram w;
        QAction *a = w.commands().action(name);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    }

    // Top-level titles are compared in order. In the File menu, each separator is recorded as "-",
    // so the positions of the separators are checked as well.
    void menuBarInOrder()
    {
        MfrmProgram w;
        QStringList titles;
        for (QAction *a : w.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, QStringList({"ملف", "تحرير", "إدراج", "القوالب", "عرض", "الجداول", "النافذة", "مساعدة"}));
        QStringList file;
        for (QAction *a : menu(w, "mnuFile_Top")->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(file, QStringList({"صفحة جديدة", "فتح...", "الصفحات الأخيرة", "حفظ", "حفظ باسم...", "إغلاق", "-",
                                    "خصائص حفظ الصفحة", "خصائص الصفحة", "إعداد الصفحة", "طباعة",
                                    "معاينة قبل الطباعة", "-", "خروج"}));
    }

    // Separators and widget actions such as the embedded boxes are skipped. Every other item must
    // render a 16x16 icon, and its tool button must carry an accessible name, since the button
    // shows only the picture. Failures name the action's object name.
    void everyToolbarButtonHasAPicture()
    {
        MfrmProgram w;
        for (const char *bar : {"tbrGeneral", "tbrSimFunction", "tbrEdit"}) {
            QToolBar *toolbar = w.commands().toolbar(QLatin1String(bar));
            QVERIFY(toolbar);
            for (QAction *a : toolbar->actions()) {
                if (a->isSeparator() || qobject_cast<QWidgetAction *>(a))
                    continue;
                QVERIFY2(!a->icon().pixmap(16, 16).isNull(), qPrintable(a->objectName()));
                auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(a));
                QVERIFY2(button && !button->accessibleName().isEmpty(), qPrintable(a->objectName()));
            }
        }
    }

    // The source-view buttons are checked before ApplyViewState runs, so they are hidden from
    // construction on.
    void noPageLeavesOnlyNewAndOpen()
    {
        MfrmProgram w;
        // The source-view buttons show only in the source view.
        for (const char *name : {"tbrGeneral_cutSource", "tbrGeneral_copySource", "tbrGeneral_pasteSource",
                                 "tbrGeneral_deleteSource"})
            QVERIFY2(!action(w, name)->isVisible(), name);
        w.ApplyViewState(NoPage);
        QVERIFY(usable(w, "tbrGeneral_new"));
        QVERIFY(usable(w, "tbrGeneral_open"));
        // In the general toolbar every item other than new and open must be disabled, including
        // ones that are currently hidden.
        for (QAction *a : w.commands().toolbar(QStringLiteral("tbrGeneral"))->actions()) {
            if (a->isSeparator() || a == action(w, "tbrGeneral_new") || a == action(w, "tbrGeneral_open"))
                continue;
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        }
        // Disabling a top menu's menuAction greys out the whole menu. File is the only top menu
        // checked to stay enabled without a page.
        for (const char *top : {"insertr", "tables", "mnuWindow", "mnuEdit_Top"})
            QVERIFY2(!menu(w, top)->menuAction()->isEnabled(), top);
        QVERIFY(menu(w, "mnuFile_Top")->menuAction()->isEnabled());
    }

    // The view values are passed as ints because ApplyViewState takes the tab index. In each row,
    // the design and source button sets are shown in opposite ways.
    void viewSwitchesTheEditButtons_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("designShown");
        QTest::addColumn<bool>("sourceShown");
        QTest::newRow("source") << int(SourceView) << false << true;
        QTest::newRow("design") << int(DesignView) << true << false;
        QTest::newRow("preview") << int(PreviewView) << true << false;
    }
    void viewSwitchesTheEditButtons()
    {
        QFETCH(int, tab);
        QFETCH(bool, designShown);
        QFETCH(bool, sourceShown);
        MfrmProgram w;
        // Timer1 is stopped so its 50 ms tick, which re-applies the no-page state while no page is
        // open, cannot undo the state the test sets.
        w.Timer1->stop();
        // Starting from NoPage leaves everything disabled first. That is why the source buttons
        // stay disabled after the view shows them.
        w.ApplyViewState(NoPage);
        w.ApplyViewState(tab);
        for (const char *op : {"cut", "copy", "paste", "delete"}) {
            const QByteArray design = QByteArray("tbrGeneral_") + op;
            const QByteArray source = design + "Source";
            QCOMPARE(action(w, design)->isVisible(), designShown);
            QCOMPARE(action(w, source)->isVisible(), sourceShown);
            // The view shows the source buttons; only the source box's selection and the
            // clipboard enable them, so after the no-page state they stay disabled.
            if (sourceShown)
                QVERIFY(!action(w, source)->isEnabled());
        }
        // The preview shows the design edit buttons but keeps all four disabled.
        if (tab == PreviewView) {
            for (const char *op : {"tbrGeneral_cut", "tbrGeneral_copy", "tbrGeneral_paste", "tbrGeneral_delete"})
                QVERIFY(!action(w, op)->isEnabled());
        }
    }

    // Print, page setup and print preview are enabled only in the preview view.
    void printItemsOnlyInThePreview_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("design") << int(DesignView) << false;
        QTest::newRow("source") << int(SourceView) << false;
        QTest::newRow("preview") << int(PreviewView) << true;
        QTest::newRow("no page") << int(NoPage) << false;
    }
    // Timer1 is stopped for the same reason as in viewSwitchesTheEditButtons, so the applied state
    // is the one that gets read.
    void printItemsOnlyInThePreview()
    {
        QFETCH(int, tab);
        QFETCH(bool, enabled);
        MfrmProgram w;
        w.Timer1->stop();
        w.ApplyViewState(tab);
        for (const char *name : {"mnuPrint", "mnuPSetup", "mnuPreview"})
            QCOMPARE(action(w, name)->isEnabled(), enabled);
    }

    // Timer1 is left running here. With no page open, one of its 50 ms ticks brings the Insert
    // menu back to disabled; QTRY polls for this for up to 1000 ms.
    void timerAppliesTheNoPageState()
    {
        MfrmProgram w;
        w.ApplyViewState(DesignView);
        QVERIFY(menu(w, "insertr")->menuAction()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!menu(w, "insertr")->menuAction()->isEnabled(), 1000);
    }

    // The pop-up's extDetail and the menu's mnuDetail are separate checkable items. Triggering
    // extDetail checks both and sets detailChecked(), while triggering mnuDetail changes only
    // itself. extSnap toggles on its own.
    void detailToggles()
    {
        MfrmProgram w;
        QAction *mnuDetail = action(w, "mnuDetail");
        QAction *extDetail = action(w, "extDetail");
        QVERIFY(mnuDetail->isCheckable() && extDetail->isCheckable());
        extDetail->trigger();
        QVERIFY(extDetail->isChecked());
        QVERIFY(mnuDetail->isChecked());
        QVERIFY(w.detailChecked());
        mnuDetail->trigger();
        QVERIFY(!mnuDetail->isChecked());
        QVERIFY(extDetail->isChecked()); // the menu item leaves the pop-up item alone
        action(w, "extSnap")->trigger();
        QVERIFY(action(w, "extSnap")->isChecked());
    }

    // Passing an empty function to provide() withdraws the table dialog, which disables both the
    // menu item and the toolbar button even in the design view. Passing a callback enables them
    // again at once, without another ApplyViewState call, and each trigger runs it once, so the
    // count is 2.
    void commandsWithNothingBehindThemAreDisabled()
    {
        MfrmProgram w;
        w.Timer1->stop();
        w.provide(QStringLiteral("frmTables"), {}); // withdraw the table dialog
        w.ApplyViewState(DesignView);
        QAction *tables = action(w, "insrttab");
        QAction *tableButton = action(w, "tbrSimFunction_table");
        QVERIFY(!tables->isEnabled());
        QVERIFY(!tableButton->isEnabled());
        int opened = 0;
        w.provide(QStringLiteral("frmTables"), [&opened] { ++opened; });
        QVERIFY(tables->isEnabled());
        QVERIFY(tableButton->isEnabled());
        tables->trigger();
        tableButton->trigger();
        QCOMPARE(opened, 2);
        // The view still rules: in the source view the Tables menu is off.
        w.ApplyViewState(SourceView);
        QVERIFY(!menu(w, "tables")->menuAction()->isEnabled());
        // The image map item is there and does nothing.
        QVERIFY(action(w, "imagemap"));
    }

    // These page commands have providers as soon as the window is built, with no call to
    // provide().
    void pageCommandsAreProvided()
    {
        MfrmProgram w;
        for (const char *name : {"NewBlankPage", "Form1", "frmopen", "Save", "SaveAs", "Form2"})
            QVERIFY2(w.isProvided(QLatin1String(name)), name);
    }

    void insertDialogsAreProvided()
    {
        MfrmProgram w;
        for (const char *name : {"frmTables", "frmaddlink", "frmEMail", "frmbookmark", "frmaddlist", "frmDate",
                                 "frmSymbols", "frmwizMarquee"})
            QVERIFY2(w.isProvided(QLatin1String(name)), name);
    }

    // The window is shown normally and activated, because application shortcuts fire only in the
    // active window. Focus sits in a line edit inside the second page, and Ctrl+W must still reach
    // the close item.
    void ctrlWClosesTheActivePage()
    {
        MfrmProgram w;
        w.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *content = new QLineEdit;
        QMdiSubWindow *first = addPage(w, QStringLiteral("أ"));
        // QPointer becomes null if the closed subwindow is deleted, so the later check accepts
        // either a deleted or a hidden subwindow.
        QPointer<QMdiSubWindow> second = addPage(w, QStringLiteral("ب"), content);
        w.mdiArea()->setActiveSubWindow(second);
        content->setFocus();
        QTRY_VERIFY(content->hasFocus());
        // Exactly one trigger of the close item proves the key went to the item and fired only
        // once.
        QSignalSpy closed(action(w, "vf"), &QAction::triggered);
        QTest::keyClick(content, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(closed.size(), 1);
        QTRY_VERIFY(!second || !second->isVisible());
        QVERIFY(first->isVisible());
    }

    // Exit is stopped by the page that refuses: the window stays visible, the refusing page is
    // asked exactly once, its subwindow stays, and Timer1 keeps running. Once the page stops
    // refusing, close() returns true and hides the window.
    void exitStopsAtTheFirstCancel()
    {
        MfrmProgram w;
        w.show();
        auto *willClose = new RefusingPage;
        auto *refuses = new RefusingPage;
        refuses->refuse = true;
        addPage(w, QStringLiteral("1"), willClose);
        QMdiSubWindow *stays = addPage(w, QStringLiteral("2"), refuses);
        action(w, "mnuExit")->trigger();
        QVERIFY(w.isVisible());
        QCOMPARE(refuses->asked, 1);
        QVERIFY(stays->isVisible());
        QVERIFY(w.Timer1->isActive());
        refuses->refuse = false;
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
    }

    // A page's caption is its path once it has a file: the Window menu keeps its slashes
    // in place (an isolate) and its "&" as text.
    void windowMenuShowsPathsWhole()
    {
        MfrmProgram w;
        addPage(w, QStringLiteral("/site/a&b.htm"));
        QMenu *windowMenu = menu(w, "mnuWindow");
        // The entries are built on aboutToShow, so emitting the signal by hand fills the menu
        // without opening it.
        Q_EMIT windowMenu->aboutToShow();
        auto *entry = windowMenu->findChild<QAction *>(QStringLiteral("mnuWindowPage1"));
        QVERIFY(entry);
        // "&1 " gives the accelerator. U+2068 and U+2069 wrap the caption in an isolate, and the
        // "&" is doubled to "&&" so it shows as a character rather than marking a shortcut letter.
        QCOMPARE(entry->text(), QStringLiteral("&1 \u2068/site/a&&b.htm\u2069"));
    }

    // Entries are named mnuWindowPage1, 2 and so on, in page order. The active page's entry is
    // checked, triggering an entry activates its page, and showing the menu again replaces the
    // entries instead of adding to them.
    void windowMenuListsAndArrangesPages()
    {
        MfrmProgram w;
        w.showNormal();
        w.resize(900, 700);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMdiSubWindow *a = addPage(w, QStringLiteral("صفحة جديدة 1"));
        QMdiSubWindow *b = addPage(w, QStringLiteral("صفحة جديدة 2"));
        w.mdiArea()->setActiveSubWindow(a);
        QMenu *windowMenu = menu(w, "mnuWindow");
        Q_EMIT windowMenu->aboutToShow();
        auto *entry1 = windowMenu->findChild<QAction *>(QStringLiteral("mnuWindowPage1"));
        auto *entry2 = windowMenu->findChild<QAction *>(QStringLiteral("mnuWindowPage2"));
        QVERIFY(entry1 && entry2);
        QCOMPARE(entry2->text(), QStringLiteral("&2 \u2068صفحة جديدة 2\u2069"));
        QVERIFY(entry1->isChecked());
        entry2->trigger();
        QCOMPARE(w.mdiArea()->currentSubWindow(), b);
        // Showing the menu again lists the pages once.
        Q_EMIT windowMenu->aboutToShow();
        int listed = 0;
        for (QAction *entry : windowMenu->actions())
            listed += entry->objectName().startsWith(QLatin1String("mnuWindowPage")) ? 1 : 0;
        QCOMPARE(listed, 2);

        // The viewport size is taken before tiling. Horizontal tiling gives each page the full
        // viewport width at different heights, and vertical tiling gives the full height at
        // different x positions.
        const int width = w.mdiArea()->viewport()->width();
        const int height = w.mdiArea()->viewport()->height();
        action(w, "mnuWindowTileHorizontal")->trigger();
        QCOMPARE(a->width(), width);
        QCOMPARE(b->width(), width);
        QVERIFY(a->y() != b->y());
        action(w, "mnuWindowTileVertical")->trigger();
        QCOMPARE(a->height(), height);
        QVERIFY(a->x() != b->x());
        action(w, "mnuWindowCascade")->trigger();
        QVERIFY(a->pos() != b->pos());
    }

    // The WebSite setting is saved before the window is built. The recording opener stands in for
    // the desktop and reports success, so the item must open exactly that one URL. The setting is
    // cleared afterwards for the tests that follow.
    void webSiteGoesToTheDesktop()
    {
        quorvel::SaveSettingValue(QStringLiteral("Program"), QStringLiteral("WebSite"),
                                  QStringLiteral("https://zelvani.example/"));
        MfrmProgram w;
        QList<QUrl> opened;
        w.setExternalOpener([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        QVERIFY(action(w, "checkupdate")->isEnabled());
        action(w, "checkupdate")->trigger();
        QCOMPARE(opened, QList<QUrl>({QUrl(QStringLiteral("https://zelvani.example/"))}));
        quorvel::SaveSettingValue(QStringLiteral("Program"), QStringLiteral("WebSite"), QString());
    }

    void aboutBox()
    {
        AboutBox box;
        QVERIFY(box.isModal());
        QCOMPARE(box.layoutDirection(), Qt::RightToLeft);
        QVERIFY(box.findChild<QLabel *>(QStringLiteral("lblName"))->text().contains(QStringLiteral("Zelvani")));
        // The version label must contain the QUORVEL_VERSION string the program is built with.
        QVERIFY(box.findChild<QLabel *>(QStringLiteral("lblVersion"))->text().contains(QStringLiteral(QUORVEL_VERSION)));
        QVERIFY(!box.findChild<QLabel *>(QStringLiteral("lblDescription"))->text().isEmpty());
    }

    // With the third argument true, the clicked element is the cell itself. The bar keeps its
    // handle in Table, copies height into Text1 and width into Text2 as text, sets UpDown1 from
    // the height, and gives UpDown2 the range 1 to 90000. One click on up turns 30% into 31%,
    // keeping the unit.
    void cellBoxesFollowTheClickedCell()
    {
        MfrmProgram w;
        HtmlElement cell;
        cell.handle = 7;
        cell.tagName = QStringLiteral("TD");
        cell.attributes = {{QStringLiteral("height"), QStringLiteral("50")}, {QStringLiteral("width"), QStringLiteral("30%")}};
        FormatBar &bar = w.formatBar();
        w.cellClicked(nullptr, cell, true);
        QCOMPARE(bar.Table.handle, quint64(7));
        QCOMPARE(bar.Text1->text(), QStringLiteral("50"));
        QCOMPARE(bar.Text2->text(), QStringLiteral("30%"));
        for (QWidget *box : bar.cellBoxes())
            QVERIFY(box->isEnabled());
        QCOMPARE(bar.UpDown1->value(), 50);
        QCOMPARE(bar.UpDown2->minimum(), 1);
        QCOMPARE(bar.UpDown2->maximum(), 90000);
        bar.UpDown2->findChild<QToolButton *>(QStringLiteral("up"))->click();
        QCOMPARE(bar.Text2->text(), QStringLiteral("31%"));
        // A click in an element inside a cell disables the boxes and keeps their texts.
        w.cellClicked(nullptr, HtmlElement(), false);
        for (QWidget *box : bar.cellBoxes())
            QVERIFY(!box->isEnabled());
        QCOMPARE(bar.Text1->text(), QStringLiteral("50"));
        QCOMPARE(bar.Table.handle, quint64(7));
    }

    // The test itself holds the single-instance lock in the default runtime folder. runProgram
    // must then return 1, report exactly one Arabic message through the sink, and leave asanb.txt
    // in the configuration folder.
    void secondStartIsRefused()
    {
        SingleInstance running(SingleInstance::defaultRuntimeFolder());
        QVERIFY(running.tryAcquire());
        QStringList told;
        const int code = runProgram(*qApp, [&told](const QString &m) { told << m; });
        QCOMPARE(code, 1);
        QCOMPARE(told, QStringList({QStringLiteral("لا يمكن تشغيل أكثر من نسخة من البرنامج في نفس الوقت")}));
        QVERIFY(QFile::exists(configFolder() + QStringLiteral("/asanb.txt")));
    }
};

// QTEST_MAIN creates the application and runs every private slot in order. The moc include is
// needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
