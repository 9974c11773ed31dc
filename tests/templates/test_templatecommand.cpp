/*
 * Checks that the main window's seltemp command opens exactly one non-modal Form3 whose parent is
 * the window, and that triggering it again adds no second one. initTestCase points the standard
 * paths, the settings file and the runtime folder into a temporary directory before any window is
 * built.
 */
#include "commandui.h"
#include "form3.h"
#include "mfrmprogram.h"

#include <settingsstore.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The main window's "اختيار قالب..." opens the template installer, one at a time.
class TestTemplateCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Counts only visible top-level Form3 windows, so a closed or hidden installer is not
    // included.
    static QList<Form3 *> installers()
    {
        QList<Form3 *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<Form3 *>(w); form && form->isVisible())
                found << form;
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Settings go to a file inside the temporary directory, apart from the user's own.
        quorvel::setSettingsFilePath(m_dir.filePath(QStringLiteral("config/Zelvani.ini")));
        qputenv("XDG_RUNTIME_DIR", m_dir.filePath(QStringLiteral("runtime")).toLocal8Bit());
        QDir().mkpath(m_dir.filePath(QStringLiteral("runtime")));
        // Qt expects the runtime folder to be readable and writable only by its owner, so the
        // permissions are set to that.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void menuItemShowsOneInstaller()
    {
        MfrmProgram w;
        QVERIFY(w.isProvided(QStringLiteral("Form3")));
        QAction *seltemp = w.commands().action(QStringLiteral("seltemp"));
        QVERIFY(seltemp);
        QCOMPARE(seltemp->text(), QStringLiteral("اختيار قالب..."));
        seltemp->trigger();
        QCOMPARE(installers().size(), 1);
        Form3 *form = installers().constFirst();
        QVERIFY(!form->isModal());
        QCOMPARE(form->parentWidget(), &w);
        seltemp->trigger();
        // The second trigger leaves the list as the same single dialog.
        QCOMPARE(installers(), QList<Form3 *>{form});
    }
};

QTEST_MAIN(TestTemplateCommand)
#include "test_templatecommand.moc"
