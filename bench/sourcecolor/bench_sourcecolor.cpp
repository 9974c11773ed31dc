// Source colouring benchmarks, each a ratio against a baseline measured in the same run:
//   colour/*  throughput in MB/s (page bytes in UTF-8) of
//             ours      the one-pass scanner,
//             regex     the two expressions run literally with QRegularExpression (baseline),
//             memchr    a bare memchr scan for "<" over the page bytes (the limit),
//             scan16    the same scan over the UTF-16 text the scanner reads;
//   view/*    text in, colours applied, view painted, against setPlainText and paint alone.
// Pages: $QUORVEL_BENCH_PAGES/page_{1m,5m,20m}_utf8.html (bench/run generates them).
// Ratios compare medians of three repetitions, in processor time (the machines are shared).

#include "sourcecolorizer.h"
#include "sourceview.h"

#include <QApplication>
#include <QFile>
#include <QProgressBar>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <map>

using namespace quorvel;

namespace {

struct Page
{
    QString name;
    QByteArray bytes;
    QString text;
};

// The two expressions exactly as written, run the straightforward way: every tag match,
// then every attribute match over the tag's text.
std::vector<SourceColorRange> colourWithExpressions(const QString &text)
{
    static const QRegularExpression tag = [] {
        QRegularExpression re(QStringLiteral("<(.)[^> ]*( ){0,1}[^>]*>"));
        re.optimize();
        return re;
    }();
    static const QRegularExpression attribute = [] {
        QRegularExpression re(QStringLiteral("(\\w+ *=) *(\\d+|\"[^\"]+\")"));
        re.optimize();
        return re;
    }();
    std::vector<SourceColorRange> out;
    auto tags = tag.globalMatch(text);
    while (tags.hasNext()) {
        const QRegularExpressionMatch m = tags.next();
        const qsizetype start = m.capturedStart();
        if (m.capturedView(1) == u"!") {
            out.push_back({start, qint32(m.capturedLength()), SourceColorRole::Declaration});
            continue;
        }
        out.push_back({start, qint32(m.capturedLength()), SourceColorRole::Tag});
        if (m.capturedView(2) != u" ")
            continue;
        auto attributes = attribute.globalMatch(m.captured(0));
        while (attributes.hasNext()) {
            const QRegularExpressionMatch a = attributes.next();
            out.push_back({start + a.capturedStart(), qint32(a.capturedLength()), SourceColorRole::AttributeValue});
            out.push_back({start + a.capturedStart(), qint32(a.capturedLength(1)), SourceColorRole::AttributeName});
        }
    }
    return out;
}

void colourOurs(benchmark::State &state, const Page *page)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SourceColorizer::colorize(page->text));
    state.SetBytesProcessed(state.iterations() * page->bytes.size());
}

void colourRegex(benchmark::State &state, const Page *page)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(colourWithExpressions(page->text));
    state.SetBytesProcessed(state.iterations() * page->bytes.size());
}

void colourMemchr(benchmark::State &state, const Page *page)
{
    for (auto _ : state) {
        const char *p = page->bytes.constData();
        const char *end = p + page->bytes.size();
        size_t count = 0;
        while ((p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p))))) {
            ++count;
            ++p;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * page->bytes.size());
}

void colourScan16(benchmark::State &state, const Page *page)
{
    const QStringView text(page->text);
    for (auto _ : state) {
        size_t count = 0;
        for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1))
            ++count;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * page->bytes.size());
}

// A window holding the box and a progress bar under it, as the document window does.
template<class Box>
struct SourceWindow
{
    SourceWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(bar);
        window.resize(1000, 700);
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    Box *box = new Box;
    QProgressBar *bar = new QProgressBar;
};

void viewPlain(benchmark::State &state, const Page *page)
{
    SourceWindow<QPlainTextEdit> shown;
    shown.box->setFont(SourceView().font());
    for (auto _ : state) {
        shown.box->setPlainText(page->text);
        shown.box->viewport()->repaint();
        state.PauseTiming();
        shown.box->clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * page->bytes.size());
}

void viewColoured(benchmark::State &state, const Page *page, bool withProgress)
{
    const auto colors = SourceView::colorsFromIntegers(SourceView::DefaultSourceColors);
    SourceWindow<SourceView> shown;
    for (auto _ : state) {
        if (withProgress) {
            // As the document window does: the box hidden meanwhile, the bar following.
            shown.box->hide();
            shown.box->loadColoured(page->text, colors, shown.bar);
            shown.box->show();
        } else {
            shown.box->loadColoured(page->text, colors);
        }
        shown.box->viewport()->repaint();
        state.PauseTiming();
        shown.box->clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * page->bytes.size());
}

// Keeps every run's time per iteration to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Each benchmark runs three times; its median counts.
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            // "view/plain/5m/iterations:5/repeats:3_median" is kept as "view/plain/5m".
            std::string name = run.benchmark_name();
            const auto parts = name.find('/', name.find('/', name.find('/') + 1) + 1);
            if (parts != std::string::npos)
                name.resize(parts);
            // Processor time first: the machines are shared, and nothing here waits on
            // anything. The view is also given in wall time, which a user sees.
            times[name] = run.GetAdjustedCPUTime();
            wallTimes[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> wallTimes;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    const QString folder = qEnvironmentVariable("QUORVEL_BENCH_PAGES");
    std::vector<Page> pages;
    for (const char *size : {"1m", "5m", "20m"}) {
        QFile file(folder + QStringLiteral("/page_%1_utf8.html").arg(QLatin1String(size)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Page page;
        page.name = QLatin1String(size);
        page.bytes = file.readAll();
        page.text = QString::fromUtf8(page.bytes);
        pages.push_back(std::move(page));
    }
    if (pages.empty()) {
        std::cerr << "No pages: set QUORVEL_BENCH_PAGES to the folder written by bench/genpages.py\n";
        return 1;
    }

    for (const Page &page : pages) {
        const std::string n = page.name.toStdString();
        benchmark::RegisterBenchmark(("colour/ours/" + n).c_str(), colourOurs, &page)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("colour/regex/" + n).c_str(), colourRegex, &page)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("colour/memchr/" + n).c_str(), colourMemchr, &page)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("colour/scan16/" + n).c_str(), colourScan16, &page)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("view/plain/" + n).c_str(), viewPlain, &page)
            ->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("view/coloured/" + n).c_str(), viewColoured, &page, false)
            ->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("view/coloured+progress/" + n).c_str(), viewColoured, &page, true)
            ->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
    }

    // Fonts, glyph caches and the allocator warmed up before anything is timed.
    {
        SourceView warm;
        warm.resize(1000, 700);
        warm.show();
        warm.setPlainText(pages.front().text);
        warm.colourAll(SourceView::colorsFromIntegers(SourceView::DefaultSourceColors));
        warm.viewport()->repaint();
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::cout << "\nRatios (same run)\n";
    for (const Page &page : pages) {
        const std::string n = page.name.toStdString();
        auto t = [&](const std::string &kind) {
            const auto it = reporter.times.find(kind + "/" + n);
            return it == reporter.times.end() ? 0.0 : it->second;
        };
        const double mb = double(page.bytes.size()) / 1e6;
        auto rate = [&](const std::string &kind) { return t(kind) > 0 ? mb / (t(kind) / 1e3) : 0.0; };
        auto wall = [&](const std::string &kind) {
            const auto it = reporter.wallTimes.find(kind + "/" + n);
            return it == reporter.wallTimes.end() ? 0.0 : it->second;
        };
        auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        std::printf("%4s  ours %7.0f MB/s  regex %6.0f MB/s  memchr %7.0f MB/s  scan16 %7.0f MB/s"
                    "  | ours/regex %5.1fx (>= 10)  memchr/ours %4.2fx (<= 4)\n",
                    n.c_str(), rate("colour/ours"), rate("colour/regex"), rate("colour/memchr"),
                    rate("colour/scan16"), ratio(t("colour/regex"), t("colour/ours")),
                    ratio(t("colour/ours"), t("colour/memchr")));
        std::printf("      view coloured/plain %4.2fx (wall %4.2fx), with progress %4.2fx (wall %4.2fx)"
                    "  (<= 1.2)\n",
                    ratio(t("view/coloured"), t("view/plain")), ratio(wall("view/coloured"), wall("view/plain")),
                    ratio(t("view/coloured+progress"), t("view/plain")),
                    ratio(wall("view/coloured+progress"), wall("view/plain")));
    }
    benchmark::Shutdown();
    return 0;
}
