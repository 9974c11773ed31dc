// The design view on the standard pages: loading a page and reading it back, against the
// page codec alone (reading, decoding and encoding the same file) as the baseline; and a
// status query, against the bare round trip to the editor script.
#include "dhtmledit.h"
#include "surfacetestsupport.h"
#include "pagecodec.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The single design view that every benchmark drives. main points it at its own stack view before
// any benchmark runs, so each benchmark starts from whatever page the previous one left loaded.
DHTMLEdit *surface = nullptr;

QString pagePath(const char *name)
{
    return QDir(qEnvironmentVariable("QUORVEL_BENCH_PAGES")).filePath(QString::fromLatin1(name));
}

void codecBaseline(benchmark::State &state, const char *name)
{
    const QString path = pagePath(name);
    for (auto _ : state) {
        quorvel::DecodedPage page;
        quorvel::readPageFile(path, &page);
        benchmark::DoNotOptimize(quorvel::encodePage(page.text));
    }
    // The size on disk is counted once per iteration, so both the codec and load_and_read report a
    // rate in bytes of the encoded file and can be compared.
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void loadAndRead(benchmark::State &state, const char *name)
{
    const QString path = pagePath(name);
    for (auto _ : state) {
        // A nonzero result counts as a failed load; the loop stops there and the run is reported
        // as an error instead of being timed.
        if (surface->LoadDocument(path) != 0) {
            state.SkipWithError("the page did not load");
            break;
        }
        benchmark::DoNotOptimize(surface->DocumentHTML());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void loadOnly(benchmark::State &state, const char *name)
{
    const QString path = pagePath(name);
    // The load's result is not checked here, so a failed load still counts as an iteration.
    for (auto _ : state)
        benchmark::DoNotOptimize(surface->LoadDocument(path));
}

// The engine alone: the same file in a plain view with scripts off, until it has loaded.
void engineBaseline(benchmark::State &state, const char *name)
{
    const QUrl url = QUrl::fromLocalFile(pagePath(name));
    QWebEngineView view;
    view.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    view.resize(1000, 700);
    // The view is sized and shown like the design view, so the engine lays the page out at the
    // same size.
    view.show();
    for (auto _ : state) {
        QEventLoop loop;
        // The connection goes to a new loop each iteration and ends when that loop is destroyed,
        // so earlier loops are never quit by later loads.
        QObject::connect(&view, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
        view.load(url);
        loop.exec();
        view.setUrl(QUrl(QStringLiteral("about:blank")));
    }
}

void readOnly(benchmark::State &state, const char *name)
{
    // The page is loaded once, outside the timed loop, so only DocumentHTML's read-back is
    // measured.
    surface->LoadDocument(pagePath(name));
    for (auto _ : state)
        benchmark::DoNotOptimize(surface->DocumentHTML());
}

void roundTripBaseline(benchmark::State &state)
{
    // selectionType serves as the script call that does little work on the editor side, so its
    // time is mostly the round trip that statusOfBold also pays.
    surface->LoadDocument(pagePath("page_100k_cp1256.html"));
    for (auto _ : state)
        benchmark::DoNotOptimize(DHTMLEditTestAccess::call(*surface, QStringLiteral("selectionType")));
}

void statusOfBold(benchmark::State &state)
{
    surface->LoadDocument(pagePath("page_100k_cp1256.html"));
    // Everything is selected once before timing, so every query covers the selection of the whole
    // page.
    surface->ExecCommand(QStringLiteral("SELECTALL"));
    for (auto _ : state)
        benchmark::DoNotOptimize(surface->QueryStatus(QStringLiteral("BOLD")));
}

} // namespace

int main(int argc, char **argv)
{
    // Qt WebEngine needs this attribute set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The benchmark library reads its own flags after QApplication has taken the Qt ones.
    benchmark::Initialize(&argc, argv);
    DHTMLEdit view;
    view.resize(1000, 700);
    view.show();
    surface = &view;
    // The names are string literals with static storage, so the pointer bound at registration
    // stays valid until the benchmarks run.
    for (const char *name : {"page_1m_cp1256.html", "page_5m_cp1256.html"}) {
        benchmark::RegisterBenchmark((std::string("codec_baseline/") + name).c_str(), codecBaseline, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("load_and_read/") + name).c_str(), loadAndRead, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("engine_load_baseline/") + name).c_str(), engineBaseline, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("load/") + name).c_str(), loadOnly, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("read/") + name).c_str(), readOnly, name)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("script_round_trip_baseline", roundTripBaseline)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("status_of_bold_select_all_100k", statusOfBold)->Unit(benchmark::kMicrosecond);
    // All benchmarks run here while the view is still alive, since it is destroyed only when main
    // returns.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
