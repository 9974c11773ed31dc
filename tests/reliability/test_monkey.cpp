// A seeded random walk over the real main window: menu items, toolbar buttons and pop-up
// items from the command table, view switches, insertions of random markup, undo and redo,
// saves, new and opened pages and closing, on pages made from the seed. Questions are
// answered No (so nothing is saved behind the test's back), choosers give a scratch
// folder, and any other modal window is closed by a timer. No step may crash or hang,
// and every page the walk saved must reopen to the HTML it saved. The seed of a failure
// is printed; QUORVEL_MONKEY_SEED and QUORVEL_MONKEY_STEPS replay one walk.

#include "commandtable.h"
#include "commandui.h"
#include "mfrmprogram.h"
#include "randompages.h"

#include <choosers.h>
#include <dhtmledit.h>
#include <frmmain.h>
#include <messages.h>
#include <newpagenames.h>
#include <pagecodec.h>
#include <pagefiles.h>
#include <offlineprofile.h>
#include <settingsstore.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

using namespace quorvel::shell;

namespace {

// Commands the walk leaves out: saves it does itself (to know what was written), leaving
// the program, and printing (the printer is the machine's).
bool leftOut(const CommandSpec &c)
{
    if (c.kind == Kind::Print)
        return true;
    static const QStringList args{QStringLiteral("Save"), QStringLiteral("SaveAs"), QStringLiteral("exit")};
    return c.arg && args.contains(QLatin1String(c.arg));
}

bool runnable(const CommandSpec &c)
{
    switch (c.kind) {
    case Kind::Component:
    case Kind::ViewEdit:
    case Kind::SourceEdit:
    case Kind::Provided:
    case Kind::Toggle:
    case Kind::Own:
    case Kind::NoAction:
        return !leftOut(c);
    default:
        return false;
    }
}

// Stops the whole test when one step takes too long: a hang would otherwise wait for
// ctest's time-out and say nothing of the seed.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              auto last = m_step.load();
              auto since = std::chrono::steady_clock::now();
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  const auto now = std::chrono::steady_clock::now();
                  if (m_step.load() != last) {
                      last = m_step.load();
                      since = now;
                  } else if (m_armed && now - since > limit) {
                      std::lock_guard lock(m_mutex);
                      std::fprintf(stderr, "monkey: seed %u hung at step %d (%s)\n", m_seed.load(), int(last),
                                   m_what.c_str());
                      std::_Exit(3);
                  }
              }
          })
    {
    }
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }
    void step(quint32 seed, int n)
    {
        m_seed = seed;
        m_armed = true;
        m_step = n;
    }
    // What the step is doing, for the message of a hang.
    void doing(const QString &what)
    {
        std::lock_guard lock(m_mutex);
        m_what = what.toStdString();
    }
    void disarm() { m_armed = false; }

private:
    std::atomic<int> m_step{-1};
    std::atomic<quint32> m_seed{0};
    std::mutex m_mutex;
    std::string m_what;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Where two texts part, for a failure message.
QString differenceAt(const QString &actual, const QString &expected)
{
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
        ++at;
    return QStringLiteral(" at %1: %2 | expected %3").arg(at).arg(actual.mid(at, 100), expected.mid(at, 100));
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        quorvel::prepareOfflineWebEngine();
        // A walk takes minutes on a busy machine; the watchdog catches a hang of one step.
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", "1200000");
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    MfrmProgram *w = nullptr;
    QTimer m_closer;
    int m_messages = 0;
    int m_pageCount = 0;
    QHash<QString, QString> m_saved; // page file: the HTML its last save wrote
    QMap<QString, int> m_tally; // what the walk did, printed with its seed
    QList<const CommandSpec *> m_commands;

    QString scratch(const QString &relative) const { return m_dir->filePath(relative); }

    // Closes what a step left open over the main window: modal boxes, pop-up menus,
    // dialogs. Runs from a timer too, so that a modal loop of a step ends.
    void closeStrays()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    void closeDialogs()
    {
        closeStrays();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != w && top->isVisible())
                top->close();
    }

    frmMain *active() { return w->activeForm(); }

    void openGenerated(QRandomGenerator &rng)
    {
        const QString path = scratch(QStringLiteral("pages/صفحة%1.htm").arg(++m_pageCount));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(quorvel::encodePage(randompages::page(rng.generate(), 500 + rng.bounded(6000)), "windows-1256"));
        file.close();
        frmMain *form = OpenPage(*w, path);
        if (form)
            (void)QTest::qWaitFor([form] { return form->isDesignReady(); }, 20000);
    }

    void saveActive()
    {
        frmMain *form = active();
        if (!form || !form->hasFile())
            return;
        const int before = m_messages;
        w->Save();
        if (m_messages == before)
            m_saved.insert(form->pagePath(), form->HTMLString);
    }

    Watchdog *m_watchdog = nullptr;

    // One random step; returns what it was, for the failure text.
    QString step(QRandomGenerator &rng)
    {
        const quint32 roll = rng.bounded(100u);
        if (roll < 55) {
            const CommandSpec *c = m_commands.at(int(rng.bounded(quint32(m_commands.size()))));
            QAction *action = w->commands().action(c->objectName());
            if (!action || !action->isEnabled())
                return QStringLiteral("disabled ") + c->objectName();
            m_watchdog->doing(c->objectName());
            action->trigger();
            return c->objectName();
        }
        frmMain *form = active();
        if (roll < 67) {
            m_watchdog->doing(QStringLiteral("view switch"));
            if (form)
                form->SSTab1->setCurrentIndex(int(rng.bounded(3u)));
            return QStringLiteral("view switch");
        }
        if (roll < 80) {
            m_watchdog->doing(QStringLiteral("InsertHTML"));
            w->InsertHTML(randompages::fragment(rng, 3));
            return QStringLiteral("InsertHTML");
        }
        if (roll < 87) {
            m_watchdog->doing(QStringLiteral("save"));
            saveActive();
            return QStringLiteral("save");
        }
        // A few pages at a time, as a user keeps them: every open page's views are laid
        // out again when the windows are arranged.
        if (roll < 96 && w->mdiArea()->subWindowList().size() < 4) {
            m_watchdog->doing(QStringLiteral("new page"));
            if (rng.bounded(3u) == 0)
                NewBlankPage(*w);
            else
                openGenerated(rng);
            return QStringLiteral("new page");
        }
        m_watchdog->doing(QStringLiteral("close"));
        if (form)
            form->closeWindow();
        return QStringLiteral("close");
    }

    void closeAll()
    {
        closeDialogs();
        for (QMdiSubWindow *sub : w->mdiArea()->subWindowList())
            sub->close();
        QTRY_VERIFY_WITH_TIMEOUT(w->mdiArea()->subWindowList().isEmpty(), 20000);
    }

    // Every page the walk saved holds what was saved, as the codec writes it (characters
    // the page's code page cannot hold as numeric references), and opens again in the
    // design view. The design view's own document is not compared after the round: edits
    // such as indenting a paragraph make trees the parser builds differently.
    void verifySavedPagesReopen(quint32 seed)
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            const QString what = QStringLiteral("seed %1: %2").arg(seed).arg(it.key());
            quorvel::DecodedPage page;
            QVERIFY2(quorvel::readPageFile(it.key(), &page), qPrintable(what));
            const QString written = quorvel::decodePage(quorvel::encodePage(
                quorvel::withCharsetDeclaration(it.value(), quorvel::kDefaultPageCharset))).text;
            const QString onDisk = page.text.remove(u'\r');
            const QString expected = QString(written).remove(u'\r');
            QVERIFY2(onDisk == expected, qPrintable(what + differenceAt(onDisk, expected)));
            frmMain *form = OpenPage(*w, it.key());
            QVERIFY2(form && QTest::qWaitFor([form] { return form->isDesignReady(); }, 60000), qPrintable(what));
            form->closeWindow();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QStandardPaths::setTestModeEnabled(true);
        quorvel::setSettingsFilePath(scratch(QStringLiteral("config/Zelvani.ini")));
        quorvel::setNewPageFolder(scratch(QStringLiteral("appdata")));
        QDir().mkpath(scratch(QStringLiteral("pages")));
        QDir().mkpath(scratch(QStringLiteral("chosen")));
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            ++m_messages;
            if (message.buttons.testFlag(QMessageBox::No))
                return QMessageBox::No;
            if (message.buttons.testFlag(QMessageBox::Cancel))
                return QMessageBox::Cancel;
            return QMessageBox::Ok;
        });
        quorvel::setFolderChooserHook([this](QWidget *, const QString &) { return scratch(QStringLiteral("chosen")); });
        quorvel::setFileChooserHook([](QWidget *, const quorvel::OpenFileRequest &) { return QString(); });
        for (const CommandSpec &c : commandTable())
            if (runnable(c))
                m_commands << &c;
        QVERIFY(m_commands.size() > 50);
        w = new MfrmProgram;
        w->setExternalOpener([](const QUrl &) { return true; });
        w->showNormal();
        w->resize(1100, 800);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        connect(&m_closer, &QTimer::timeout, this, [this] { closeStrays(); });
        m_closer.start(150);
    }

    void cleanupTestCase()
    {
        m_closer.stop();
        closeAll();
        delete w;
        quorvel::setMessageHook({});
        quorvel::setFolderChooserHook({});
        quorvel::setFileChooserHook({});
    }

    void walk_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        const int steps = qEnvironmentVariableIsSet("QUORVEL_MONKEY_STEPS")
            ? qEnvironmentVariableIntValue("QUORVEL_MONKEY_STEPS")
            : 1000;
        if (qEnvironmentVariableIsSet("QUORVEL_MONKEY_SEED")) {
            const quint32 seed = qEnvironmentVariable("QUORVEL_MONKEY_SEED").toUInt();
            QTest::addRow("seed %u", seed) << seed << steps;
            return;
        }
        for (const quint32 seed : {1u, 2u, 3u})
            QTest::addRow("seed %u", seed) << seed << steps;
    }
    void walk()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        std::printf("monkey: seed %u, %d steps\n", seed, steps);
        std::fflush(stdout);
        QRandomGenerator rng(seed);
        m_saved.clear();
        m_tally.clear();
        Watchdog watchdog(std::chrono::seconds(120));
        m_watchdog = &watchdog;
        QStringList recent;
        openGenerated(rng);
        for (int i = 0; i < steps; ++i) {
            watchdog.doing(QStringLiteral("step"));
            watchdog.step(seed, i);
            const QString what = step(rng);
            ++m_tally[what.startsWith(QLatin1String("disabled")) ? QStringLiteral("disabled command")
                      : m_commands.contains(findCommand(what)) ? QStringLiteral("command")
                                                                : what];
            recent << what;
            if (recent.size() > 8)
                recent.removeFirst();
            QCoreApplication::processEvents();
            if (i % 20 == 19)
                closeDialogs();
        }
        watchdog.doing(QStringLiteral("closing"));
        watchdog.step(seed, steps);
        closeAll();
        QVERIFY2(w->mdiArea()->subWindowList().isEmpty(),
                 qPrintable(QStringLiteral("seed %1: a page would not close after %2").arg(seed).arg(recent.join(u' '))));
        watchdog.doing(QStringLiteral("reopening"));
        watchdog.step(seed, steps + 1);
        verifySavedPagesReopen(seed);
        closeAll();
        watchdog.disarm();
        m_watchdog = nullptr;
        QStringList tally;
        for (auto it = m_tally.cbegin(); it != m_tally.cend(); ++it)
            tally << it.key() + u' ' + QString::number(it.value());
        std::printf("monkey: seed %u: %s; %lld pages saved and reopened\n", seed, qPrintable(tally.join(QStringLiteral(", "))),
                    static_cast<long long>(m_saved.size()));
    }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
