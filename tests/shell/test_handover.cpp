// Pages named on the command line, and a later start handing its pages to the program
// already running. The running program is this test (the same wiring as a real start);
// the later start is the real quorvel executable, started offscreen with its own home.
#include "mfrmprogram.h"
#include "pagearguments.h"
#include "pagehandover.h"
#include "startup.h"

#include <messages.h>
#include <frmmain.h>
#include <pagecodec.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel::shell;

namespace {

// Text a later start prints to its standard error when it refuses; the tests look for its UTF-8
// bytes there.
const QString kRefusal = QString::fromUtf8(kSecondInstanceMessage);

// Paths of the pages open in the main window, in the area's subwindow order; a subwindow holding
// anything but a page form is skipped.
QStringList openPaths(MfrmProgram &w)
{
    QStringList paths;
    for (QMdiSubWindow *sub : w.mdiArea()->subWindowList()) {
        if (auto *form = qobject_cast<frmMain *>(sub->widget()))
            paths << form->pagePath();
    }
    return paths;
}

} // namespace

class TestHandOver : public QObject
{
    Q_OBJECT

public:
    // Shared OpenGL contexts must be set before the application object exists, which is why it is
    // set here and not in initTestCase.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    QTemporaryDir m_dir;
    // The only folder shared with a later start, so it can find this program's single-instance
    // lock and hand-over socket there.
    QString m_runtime;
    // Text of every message box the program raised, gathered by the hook so that no box waits for
    // a click.
    QStringList m_messages;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<MfrmProgram> m_window;
    std::unique_ptr<PageHandOver> m_handOver;

    // Creates the folder if it is missing and returns its path either way.
    QString folder(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // A later start: the real program, sharing only the runtime folder with this one.
    std::unique_ptr<QProcess> startSecond(const QStringList &arguments, const QString &workingFolder)
    {
        // The system environment is copied so the executable still finds its libraries, then home,
        // config, data and cache are moved into the test folder so its settings stay apart.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        env.insert(QStringLiteral("HOME"), folder(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder(QStringLiteral("home/.config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder(QStringLiteral("home/.local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), folder(QStringLiteral("home/.cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(workingFolder);
        // Starting does not wait for the program; callers poll its state.
        process->start(QStringLiteral(QUORVEL_EXECUTABLE), arguments);
        return process;
    }

    // Returns an empty string if the file cannot be opened, so callers check for that.
    QString writePage(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(quorvel::encodePage(QStringLiteral("<html dir=\"rtl\"><body>صفحة</body></html>"), "windows-1256"));
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        m_runtime = folder(QStringLiteral("runtime"));
        // Owner-only access, as the XDG base directory rules ask of a runtime folder.
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            m_messages << message.text;
            return QMessageBox::Ok;
        });

        // The running program, wired as a real start wires it.
        m_instance = std::make_unique<SingleInstance>(m_runtime);
        // The test stands in for the running program only if it wins the lock in the shared
        // runtime folder.
        QVERIFY(m_instance->tryAcquire());
        m_window = std::make_unique<MfrmProgram>();
        m_handOver = std::make_unique<PageHandOver>(PageHandOver::socketPathIn(m_runtime));
        // Wired to the window before listening starts, so pages that arrive at once have somewhere
        // to open.
        openPagesHandedOver(*m_handOver, *m_window, *m_window);
        QVERIFY(m_handOver->listen());
        m_window->show();
    }

    void cleanupTestCase()
    {
        // The hand-over goes first so no page arrives while windows are torn down; subwindows are
        // then deleted directly rather than closed.
        m_handOver.reset();
        if (m_window) {
            for (QMdiSubWindow *sub : m_window->mdiArea()->subWindowList())
                delete sub;
        }
        m_window.reset();
        quorvel::setMessageHook({});
    }

    // Each test counts only the messages it caused.
    void init() { m_messages.clear(); }

    void pagesFromArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("pages");
        // Turns UTF-8 literals into strings, which the Arabic row needs.
        const auto list = [](std::initializer_list<const char *> items) {
            QStringList out;
            for (const char *item : items)
                out << QString::fromUtf8(item);
            return out;
        };
        QTest::newRow("none") << QStringList() << QStringList();
        // With base folder /work, "sub/../b.htm" resolves to /work/b.htm.
        QTest::newRow("relative") << list({"a.htm", "sub/../b.htm"}) << list({"/work/a.htm", "/work/b.htm"});
        QTest::newRow("absolute") << list({"/site/index.htm"}) << list({"/site/index.htm"});
        QTest::newRow("arabic") << list({"صفحة.htm"}) << list({"/work/صفحة.htm"});
        QTest::newRow("options skipped") << list({"--no-sandbox", "-x", "a.htm", ""}) << list({"/work/a.htm"});
        // After "--" every argument is a page, even one that starts with a dash or is a second
        // "--".
        QTest::newRow("after --") << list({"--", "-dash.htm", "--"}) << list({"/work/-dash.htm", "/work/--"});
        QTest::newRow("file address") << list({"file:///site/my%20page.htm"}) << list({"/site/my page.htm"});
        QTest::newRow("localhost address") << list({"file://localhost/site/a.htm"}) << list({"/site/a.htm"});
        // A file address naming another host yields no page.
        QTest::newRow("remote address") << list({"file://server/x.htm"}) << QStringList();
    }

    void pagesFromArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, pages);
        QCOMPARE(quorvel::shell::pagesFromArguments(arguments, QStringLiteral("/work")), pages);
    }

    // A later start with pages hands them over and ends quietly; the running program opens
    // them. A missing one gets the open error, and nothing else happens.
    void laterStartHandsPagesOver()
    {
        const QString pages = folder(QStringLiteral("pages"));
        const QString page = writePage(pages + QStringLiteral("/صفحة.htm"));
        QVERIFY(!page.isEmpty());

        // Runs in the pages folder so the relative names resolve there; missing.htm was never
        // written.
        auto second = startSecond({QStringLiteral("صفحة.htm"), QStringLiteral("missing.htm")}, pages);
        QVERIFY(QTest::qWaitFor([&] { return second->state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(!second->readAllStandardError().contains(kRefusal.toUtf8()), "no refusal");

        // Exactly one message, the open error for the missing page, and only the written page is
        // open.
        QVERIFY(QTest::qWaitFor([&] { return m_messages.size() == 1; }, 30000));
        QCOMPARE(openPaths(*m_window), QStringList{page});
        QVERIFY(m_messages.constFirst().startsWith(QStringLiteral("خطأ في فتح الملف")));
    }

    // A later start without pages keeps the refusal, and the running program its pages.
    void laterStartWithoutPagesIsRefused()
    {
        // Holds whatever the earlier test left open, which must be unchanged at the end.
        const QStringList before = openPaths(*m_window);
        auto second = startSecond({}, m_dir.path());
        QByteArray told;
        // Output is gathered across polls because each read drains what was buffered; the wait
        // ends on the refusal text or on the program's exit.
        QVERIFY(QTest::qWaitFor([&] {
            told += second->readAllStandardError();
            return told.contains(kRefusal.toUtf8()) || second->state() == QProcess::NotRunning;
        }, 30000));
        QVERIFY2(told.contains(kRefusal.toUtf8()), told.constData());
        // The refusal waits in its message box; the test ends it.
        second->kill();
        // Waits for the killed process so it does not outlive the test.
        second->waitForFinished(5000);
        QCOMPARE(openPaths(*m_window), before);
        QVERIFY(m_messages.isEmpty());
    }
};

QTEST_MAIN(TestHandOver)
#include "test_handover.moc"
