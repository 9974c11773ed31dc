// Start-up time: from the start of a process to its main window on the screen. The
// program's window (no page open, so no web engine) against a bare web-engine window
// that loads an empty page, each started as a fresh process by this benchmark.
//
// The benchmark runs itself as the child process: `--child quorvel` or `--child engine`
// starts one window, prints "shown" once it is painted, and ends.
#include "mfrmprogram.h"
#include "startup.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Ends the child when the watched window has painted for the first time.
class FirstPaint : public QObject
{
public:
    bool ready = true; // the engine window waits for its page as well
    bool painted = false;

    void reportIfDone()
    {
        if (ready && painted) {
            std::puts("shown");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            reportIfDone();
        }
        return QObject::eventFilter(watched, event);
    }
};

int childQuorvel(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    quorvel::shell::setUpApplication(app);
    quorvel::shell::writeInstallRecord(quorvel::shell::configFolder(), QCoreApplication::applicationDirPath());
    quorvel::shell::SingleInstance instance(quorvel::shell::SingleInstance::defaultRuntimeFolder());
    if (!instance.tryAcquire())
        return 2;
    MfrmProgram window;
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.showMaximized();
    return app.exec();
}

int childEngine(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEngineView view;
    FirstPaint probe;
    probe.ready = false;
    // The engine paints into a child widget of its own; the window counts as shown when
    // it is on the screen and its page has loaded.
    QObject::connect(&view, &QWebEngineView::loadFinished, &view, [&probe, &view] {
        probe.ready = true;
        probe.painted = view.windowHandle() && view.windowHandle()->isExposed();
        probe.reportIfDone();
    });
    QTimer exposure;
    QObject::connect(&exposure, &QTimer::timeout, &view, [&probe, &view] {
        if (!probe.painted && view.windowHandle() && view.windowHandle()->isExposed()) {
            probe.painted = true;
            probe.reportIfDone();
        }
    });
    exposure.start(1);
    view.load(QUrl(QStringLiteral("about:blank")));
    view.showMaximized();
    return app.exec();
}

std::string g_self;
std::map<std::string, std::pair<double, int>> g_totals; // seconds and runs per child kind

void startChild(benchmark::State &state, const char *kind)
{
    QTemporaryDir home; // the child's configuration and runtime folders
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        child.start(QString::fromStdString(g_self), {QStringLiteral("--child"), QLatin1String(kind)});
        bool shown = false;
        while (!shown && child.waitForReadyRead(60000))
            shown = child.readAllStandardOutput().contains("shown");
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        child.waitForFinished(30000);
        if (!shown) {
            state.SkipWithError("the child never showed its window");
            return;
        }
        state.SetIterationTime(seconds);
        g_totals[kind].first += seconds;
        g_totals[kind].second += 1;
    }
}

void BM_StartQuorvel(benchmark::State &state) { startChild(state, "quorvel"); }
void BM_StartBareEngineWindow(benchmark::State &state) { startChild(state, "engine"); }

BENCHMARK(BM_StartQuorvel)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartBareEngineWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "quorvel") == 0)
            return childQuorvel(argc, argv);
        return childEngine(argc, argv);
    }
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath().toStdString();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto mean = [](const char *kind) {
        const auto &[seconds, runs] = g_totals[kind];
        return runs ? seconds / runs : 0.0;
    };
    if (mean("engine") > 0)
        std::printf("start-up ratio (quorvel / bare engine window): %.2f\n", mean("quorvel") / mean("engine"));
    return 0;
}
