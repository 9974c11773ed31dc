// The document window's speed on generated Arabic pages: opening a page into the design
// view, and each view switch, as ratios to the floor: a plain QWebEngineView loading the
// same file. Each of our figures carries a counter "x_floor" (our time / the floor's time).
// Page properties' OK goes through the source view and back, so its floor is that round
// trip on the same page: its counter is "x_roundtrip".

#include "dhtmledit.h"
#include "documenthost.h"
#include "frmmain.h"
#include "frmprop.h"
#include "offlineprofile.h"
#include "propertydialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

const char *const kSizes[] = {"100k", "1m", "5m"};

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The standard page of that size, copied as a page file of our own.
QString pageFile(int sizeIndex)
{
    const QString name = QStringLiteral("page_%1.htm").arg(QLatin1String(kSizes[sizeIndex]));
    const QString target = workDir().filePath(name);
    if (!QFile::exists(target)) {
        const QString source = QDir(qEnvironmentVariable("QUORVEL_BENCH_PAGES"))
                                   .filePath(QStringLiteral("page_%1_cp1256.html").arg(QLatin1String(kSizes[sizeIndex])));
        QFile::copy(source, target);
    }
    return target;
}

QString blankFile()
{
    const QString path = workDir().filePath(QStringLiteral("blank.htm"));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("<html dir=\"rtl\"><body></body></html>");
    }
    return path;
}

// Runs the event loop until `signal` of `sender` fires (or a generous time-out).
template<typename Sender, typename Signal>
bool waitFor(Sender *sender, Signal signal, const std::function<void()> &start)
{
    QEventLoop loop;
    bool fired = false;
    auto connection = QObject::connect(sender, signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    start();
    if (!fired)
        loop.exec();
    QObject::disconnect(connection);
    return fired;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Floors by page size, filled by the baseline benchmarks that run first.
QMap<int, double> &floors()
{
    static QMap<int, double> map;
    return map;
}

void reportRatio(benchmark::State &state, int sizeIndex, double total)
{
    const double mean = total / double(state.iterations());
    if (floors().contains(sizeIndex) && floors()[sizeIndex] > 0)
        state.counters["x_floor"] = mean / floors()[sizeIndex];
}

// The floor: a plain engine view loading the file.
void BM_BareEngineLoad(benchmark::State &state)
{
    const int size = int(state.range(0));
    const QUrl url = QUrl::fromLocalFile(pageFile(size));
    QWebEngineView view;
    view.resize(1000, 700);
    view.show();
    waitFor(&view, &QWebEngineView::loadFinished, [&] { view.load(url); }); // warm-up, not timed
    double total = 0;
    for (auto _ : state) {
        // Leave the page so that the next load is a real one.
        waitFor(&view, &QWebEngineView::loadFinished, [&] { view.load(QUrl(QStringLiteral("about:blank"))); });
        QElapsedTimer timer;
        timer.start();
        if (!waitFor(&view, &QWebEngineView::loadFinished, [&] { view.load(url); }))
            state.SkipWithError("the engine did not load the page");
        const double elapsed = seconds(timer);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    floors()[size] = total / double(state.iterations());
}

struct Window {
    std::unique_ptr<frmMain> form = std::make_unique<frmMain>(nullptr);
    Window()
    {
        form->resize(1000, 700);
        form->show();
    }
    bool open(const QString &path)
    {
        form->beginPage(path, true);
        return waitFor(form->DHTML1, &DHTMLEdit::DocumentComplete, [&] { form->DHTML1->LoadDocument(path); });
    }
    // A switch ends when the view shown has the page: the design view's completion, the
    // preview's load, or the source view's return.
    bool switchTo(int tab)
    {
        if (tab == 0)
            return waitFor(form->DHTML1, &DHTMLEdit::DocumentComplete, [&] { form->SSTab1->setCurrentIndex(0); });
        if (tab == 2)
            return waitFor(form->webPreview, &QWebEngineView::loadFinished, [&] { form->SSTab1->setCurrentIndex(2); });
        form->SSTab1->setCurrentIndex(tab);
        return true;
    }
};

// The design view alone (no window around it), to tell the window's own share from the
// editing surface's.
void BM_SurfaceLoad(benchmark::State &state)
{
    const int size = int(state.range(0));
    const QString path = pageFile(size);
    DHTMLEdit surface;
    surface.resize(1000, 700);
    surface.show();
    waitFor(&surface, &DHTMLEdit::DocumentComplete, [&] { surface.LoadDocument(path); }); // warm-up
    double total = 0;
    for (auto _ : state) {
        waitFor(&surface, &DHTMLEdit::DocumentComplete, [&] { surface.LoadDocument(blankFile()); });
        QElapsedTimer timer;
        timer.start();
        if (!waitFor(&surface, &DHTMLEdit::DocumentComplete, [&] { surface.LoadDocument(path); }))
            state.SkipWithError("the design view did not load the page");
        const double elapsed = seconds(timer);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    reportRatio(state, size, total);
}

void BM_OpenIntoDesign(benchmark::State &state)
{
    const int size = int(state.range(0));
    const QString path = pageFile(size);
    Window window;
    window.open(path); // warm-up, not timed
    double total = 0;
    for (auto _ : state) {
        window.open(blankFile());
        QElapsedTimer timer;
        timer.start();
        if (!window.open(path))
            state.SkipWithError("the design view did not load the page");
        const double elapsed = seconds(timer);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    reportRatio(state, size, total);
}

// One switch from `from` to `to`, timed; the way back is not.
void switchBenchmark(benchmark::State &state, int from, int to)
{
    const int size = int(state.range(0));
    Window window;
    if (!window.open(pageFile(size))) {
        state.SkipWithError("the design view did not load the page");
        return;
    }
    window.switchTo(to); // warm-up, not timed
    double total = 0;
    for (auto _ : state) {
        if (window.form->SSTab1->currentIndex() != from)
            window.switchTo(from);
        QElapsedTimer timer;
        timer.start();
        if (!window.switchTo(to))
            state.SkipWithError("the switch did not complete");
        const double elapsed = seconds(timer);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    reportRatio(state, size, total);
}

void BM_DesignToSource(benchmark::State &state) { switchBenchmark(state, 0, 1); }
void BM_SourceToDesign(benchmark::State &state) { switchBenchmark(state, 1, 0); }
void BM_DesignToPreview(benchmark::State &state) { switchBenchmark(state, 0, 2); }
void BM_PreviewToDesign(benchmark::State &state) { switchBenchmark(state, 2, 0); }

// Round trips by page size, filled by BM_DesignSourceDesign, which runs first.
QMap<int, double> &roundTrips()
{
    static QMap<int, double> map;
    return map;
}

// The floor of page properties: design view to source view and back, as the user does it.
void BM_DesignSourceDesign(benchmark::State &state)
{
    const int size = int(state.range(0));
    Window window;
    if (!window.open(pageFile(size))) {
        state.SkipWithError("the design view did not load the page");
        return;
    }
    window.switchTo(1); // warm-up, not timed
    window.switchTo(0);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!window.switchTo(1) || !window.switchTo(0))
            state.SkipWithError("the round trip did not complete");
        const double elapsed = seconds(timer);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    roundTrips()[size] = total / double(state.iterations());
}

// Page properties' OK with a new title and page colour, from the click until the design
// view has the page again; opening the dialog is not timed.
void BM_PagePropertiesOk(benchmark::State &state)
{
    const int size = int(state.range(0));
    struct Host : DocumentHost {
        frmMain *form = nullptr;
        frmMain *activeForm() override { return form; }
    } host;
    Window window;
    host.form = window.form.get();
    if (!window.open(pageFile(size))) {
        state.SkipWithError("the design view did not load the page");
        return;
    }
    double total = 0;
    int round = 0;
    for (auto _ : state) {
        auto *dialog = qobject_cast<frmProp *>(quorvel::showPageProperties(host, false));
        if (!dialog) {
            state.SkipWithError("no page properties");
            break;
        }
        dialog->txtTitle->setText(QStringLiteral("عنوان %1").arg(++round));
        QElapsedTimer timer;
        timer.start();
        if (!waitFor(window.form->DHTML1, &DHTMLEdit::DocumentComplete, [&] { dialog->cmdOK->click(); }))
            state.SkipWithError("the page did not come back to its design view");
        const double elapsed = seconds(timer);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    const double mean = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (roundTrips().value(size) > 0)
        state.counters["x_roundtrip"] = mean / roundTrips()[size];
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->ArgName("size")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}

} // namespace

BENCHMARK(BM_BareEngineLoad)->Apply(sizes);
BENCHMARK(BM_SurfaceLoad)->Apply(sizes);
BENCHMARK(BM_OpenIntoDesign)->Apply(sizes);
BENCHMARK(BM_DesignToSource)->Apply(sizes);
BENCHMARK(BM_SourceToDesign)->Apply(sizes);
BENCHMARK(BM_DesignToPreview)->Apply(sizes);
BENCHMARK(BM_PreviewToDesign)->Apply(sizes);
BENCHMARK(BM_DesignSourceDesign)->ArgName("size")->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PagePropertiesOk)->ArgName("size")->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    quorvel::prepareOfflineWebEngine();
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QUORVEL_BENCH_PAGES")) {
        std::fprintf(stderr, "QUORVEL_BENCH_PAGES must name the folder of the generated pages\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
