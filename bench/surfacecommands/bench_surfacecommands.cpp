// Finding text in the design view: our find (one pass over the page's text, matches
// within blocks, whole words) against the engine's own find on the same page, in the
// same run. Both look for a word the page does not hold, so both read the whole page.
//
// Pages: $QUORVEL_BENCH_PAGES/page_<size>_utf8.html (bench/run generates them).
#include "dhtmledit.h"
#include "surfacetestsupport.h"

#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kMissing = QStringLiteral("كلمةغيرموجودة");

std::unique_ptr<DHTMLEdit> g_surface;
QString g_loaded;

// Loads the standard page of `size` once; false when the page is not there.
bool loadPage(const char *size)
{
    const QString name = QString::fromLatin1(size);
    if (g_loaded == name)
        return true;
    const QString path = qEnvironmentVariable("QUORVEL_BENCH_PAGES") + QStringLiteral("/page_%1_utf8.html").arg(name);
    if (!g_surface) {
        g_surface = std::make_unique<DHTMLEdit>();
        g_surface->resize(1000, 800);
        g_surface->show();
    }
    bool complete = false;
    QEventLoop loop;
    const auto connection = QObject::connect(g_surface.get(), &DHTMLEdit::DocumentComplete, &loop, [&] {
        complete = true;
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (g_surface->LoadDocument(path) == 0 && !complete)
        loop.exec();
    QObject::disconnect(connection);
    if (!complete)
        return false;
    g_loaded = name;
    return true;
}

void BM_FindOurs(benchmark::State &state, const char *size)
{
    if (!loadPage(size)) {
        state.SkipWithError("page not found: set QUORVEL_BENCH_PAGES");
        return;
    }
    const QJsonObject options{{QStringLiteral("fromStart"), true}, {QStringLiteral("wholeWord"), true}};
    for (auto _ : state) {
        const bool found = DHTMLEditTestAccess::call(*g_surface, QStringLiteral("findText"), QJsonArray{kMissing, options}).toBool();
        benchmark::DoNotOptimize(found);
    }
}

void BM_FindEngine(benchmark::State &state, const char *size)
{
    if (!loadPage(size)) {
        state.SkipWithError("page not found: set QUORVEL_BENCH_PAGES");
        return;
    }
    QWebEnginePage *page = g_surface->findChild<QWebEngineView *>()->page();
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        page->findText(kMissing, {}, [&loop](const QWebEngineFindTextResult &) { loop.quit(); });
        loop.exec();
    }
    page->findText(QString());
}

} // namespace

BENCHMARK_CAPTURE(BM_FindEngine, 1m, "1m")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindOurs, 1m, "1m")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindEngine, 5m, "5m")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindOurs, 5m, "5m")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_surface.reset();
    return 0;
}
