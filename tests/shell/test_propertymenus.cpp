// The page, table and cell properties reached from the main window's menus, toolbar and
// context menu, on a real page.
#include "commandui.h"
#include "mfrmprogram.h"

#include <cellp.h>
#include <dhtmledit.h>
#include <frmmain.h>
#include <frmprop.h>
#include <frmtable.h>
#include <messages.h>
#include <pagecodec.h>
#include <pagefiles.h>
#include <settingsstore.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestPropertyMenus : public QObject
{
    Q_OBJECT

public:
    // QTest calls initMain before it builds the application object, and this attribute only takes
    // effect if it is set before that object exists.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    // Holds the settings file and the test page; the directory and both files go away when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    MfrmProgram *w = nullptr;
    frmMain *m_form = nullptr;

    // The dialog of that class the command put up, if any.
    QDialog *shownDialog(const QString &className)
    {
        // Only visible top-level widgets count, so a dialog that was closed but not yet deleted is
        // not found; inherits() also matches subclasses of the named class, and qobject_cast
        // yields null if the match is not a QDialog.
        const auto widgets = QApplication::topLevelWidgets();
        for (QWidget *widget : widgets) {
            if (widget->isVisible() && widget->inherits(className.toLatin1().constData()))
                return qobject_cast<QDialog *>(widget);
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode and the settings path below keep the run away from the user's real
        // configuration.
        QStandardPaths::setTestModeEnabled(true);
        quorvel::setSettingsFilePath(m_dir.filePath(QStringLiteral("config/Zelvani.ini")));
        // Every message the program raises is answered No at once, so no message box waits for a
        // click during the run.
        quorvel::setMessageHook([](QWidget *, const quorvel::Message &) { return QMessageBox::No; });
        w = new MfrmProgram;
        w->showNormal();
        w->resize(1100, 800);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString path = m_dir.filePath(QStringLiteral("page.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The page is right to left and stored in windows-1256, so opening it has to decode that
        // encoding.
        file.write(quorvel::encodePage(QStringLiteral("<html dir=\"rtl\"><head><title>ص</title></head>"
                                                      "<body><p>نص</p></body></html>"),
                                       "windows-1256"));
        file.close();
        m_form = OpenPage(*w, path);
        QVERIFY(m_form);
        // Later tests trigger commands on this page, so wait up to 15 seconds for its design view
        // to report ready.
        QVERIFY(QTest::qWaitFor([this] { return m_form->isDesignReady(); }, 15000));
    }

    void cleanupTestCase()
    {
        // Sub-windows are closed before the main window is deleted so each page form goes through
        // its own close.
        for (QMdiSubWindow *sub : w->mdiArea()->subWindowList())
            sub->close();
        delete w;
        quorvel::setMessageHook({});
    }

    void commandOpensItsDialog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<bool>("modal");
        QTest::newRow("file menu") << QStringLiteral("properrr") << QStringLiteral("frmProp") << true;
        QTest::newRow("toolbar") << QStringLiteral("tbrSimFunction_doc") << QStringLiteral("frmProp") << true;
        // Only the context menu's page properties come up modeless.
        QTest::newRow("context menu") << QStringLiteral("extPagePro") << QStringLiteral("frmProp") << false;
        QTest::newRow("table properties") << QStringLiteral("tableprop") << QStringLiteral("frmTable") << true;
        QTest::newRow("cell properties") << QStringLiteral("cellpro") << QStringLiteral("cellp") << true;
    }
    void commandOpensItsDialog()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialogClass);
        QFETCH(bool, modal);
        QAction *action = w->commands().action(command);
        QVERIFY(action);
        // Enabling may lag behind the page's state, so poll instead of checking once.
        QTRY_VERIFY(action->isEnabled());
        action->trigger();
        // The dialog is looked for as soon as trigger() returns, so each command must show it
        // without blocking in a nested event loop.
        QDialog *dialog = shownDialog(dialogClass);
        QVERIFY(dialog);
        QCOMPARE(dialog->isModal(), modal);
        dialog->close();
        QTRY_VERIFY(!shownDialog(dialogClass));
    }

    void noPagePropertiesInThePreview()
    {
        // Index 2 is the preview tab, where the page properties command must put up no dialog.
        m_form->SSTab1->setCurrentIndex(2);
        // Let the tab change update the commands before the one below is triggered.
        QCoreApplication::processEvents();
        w->commands().action(QStringLiteral("properrr"))->trigger();
        QVERIFY(!shownDialog(QStringLiteral("frmProp")));
        // Back to design, waiting until the editor has loaded the page again so the form is left
        // as the other tests found it.
        m_form->SSTab1->setCurrentIndex(0);
        QVERIFY(QTest::qWaitFor([this] { return m_form->DHTML1->isLoaded(); }, 15000));
    }
};

QTEST_MAIN(TestPropertyMenus)
#include "test_propertymenus.moc"
