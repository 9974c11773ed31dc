// The site tree on a generated site folder: 1 000 subfolders and 9 000 files at the top,
// 1 000 more files in one subfolder. Ours: loading the site (listing, keys, pictures,
// placeholders, the folder watched) and expanding that subfolder; the floor: a plain
// QTreeWidget filled with the same names read by QDir, without pictures or keys. Each
// step is timed until the window has painted.
#include "sitetree.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// The site holds 1 000 folders and 9 000 files at its top level, plus 1 000 files inside one of
// those folders.
constexpr int kFolders = 1000;
constexpr int kTopFiles = 9000;
constexpr int kBigFolderFiles = 1000;
// File endings cycle by index modulo 8. For example, file 9 takes index 1 and becomes
// "page9.html".
const char *const kEndings[] = {"htm", "html", "gif", "jpg", "css", "txt", "bmp", "js"};

QTemporaryDir &siteDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString site()
{
    return siteDir().filePath(QStringLiteral("site"));
}

QString bigFolder()
{
    // The name matches the zero-padded name generateSite makes for folder 500.
    return site() + QStringLiteral("/folder0500");
}

void touch(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
}

void generateSite()
{
    QDir().mkpath(site());
    // Padding to four digits makes name order match number order. For example, 7 becomes
    // "folder0007", so folder0500 sorts to position 500.
    for (int i = 0; i < kFolders; ++i)
        QDir().mkpath(site() + QStringLiteral("/folder%1").arg(i, 4, 10, QLatin1Char('0')));
    for (int i = 0; i < kTopFiles; ++i)
        touch(site() + QStringLiteral("/page%1.%2").arg(i).arg(QLatin1String(kEndings[i % 8])));
    for (int i = 0; i < kBigFolderFiles; ++i)
        touch(bigFolder() + QStringLiteral("/inner%1.%2").arg(i).arg(QLatin1String(kEndings[i % 8])));
}

// repaint() paints at once, and processEvents() then delivers whatever the load queued, so a timed
// step includes drawing the window.
void settle(QWidget &view)
{
    view.repaint();
    QCoreApplication::processEvents();
}

// --- ours ----------------------------------------------------------------------------------

void BM_LoadSite(benchmark::State &state)
{
    quorvel::shell::SiteTree tree;
    tree.resize(300, 800);
    tree.show();
    for (auto _ : state) {
        // The same tree is reloaded on every iteration, so each timed load replaces the previous
        // one.
        tree.LoadWeb(site());
        settle(tree);
    }
    state.counters["nodes"] = double(tree.root()->childCount());
}

void BM_ExpandSubfolder(benchmark::State &state)
{
    quorvel::shell::SiteTree tree;
    tree.resize(300, 800);
    tree.show();
    for (auto _ : state) {
        // Reloading and scrolling are untimed, so only the expansion and its paint are measured,
        // each time on a freshly loaded site.
        state.PauseTiming();
        tree.LoadWeb(site());
        settle(tree);
        QTreeWidgetItem *folder = tree.nodeOf(bigFolder());
        tree.scrollToItem(folder);
        settle(tree);
        state.ResumeTiming();
        folder->setExpanded(true);
        settle(tree);
    }
    // The counter is the big folder's child count after the last expansion.
    state.counters["nodes"] = double(tree.nodeOf(bigFolder())->childCount());
}

// --- the floor: a plain tree widget with the names ------------------------------------------

QList<QTreeWidgetItem *> plainItems(const QString &folder)
{
    QList<QTreeWidgetItem *> items;
    // Subfolders come before files, and both lists are in name order. loadPlain's caller relies on
    // this to find folder 500 by position.
    const QStringList folders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString &name : folders) {
        auto *item = new QTreeWidgetItem(QStringList(name));
        // An empty child gives the item an expand arrow without listing the folder's contents.
        new QTreeWidgetItem(item); // the expander
        items << item;
    }
    for (const QString &name : files)
        items << new QTreeWidgetItem(QStringList(name));
    return items;
}

QTreeWidgetItem *loadPlain(QTreeWidget &tree)
{
    // clear() deletes the previous load's items, so iterations do not accumulate nodes.
    tree.clear();
    auto *root = new QTreeWidgetItem(QStringList(QStringLiteral("site")));
    root->addChildren(plainItems(site()));
    tree.addTopLevelItem(root);
    // The root is expanded so the top-level names are actually painted, as in the site tree.
    root->setExpanded(true);
    return root;
}

void BM_LoadSiteFloor(benchmark::State &state)
{
    QTreeWidget tree;
    tree.resize(300, 800);
    tree.show();
    for (auto _ : state) {
        loadPlain(tree);
        settle(tree);
    }
}

void BM_ExpandSubfolderFloor(benchmark::State &state)
{
    QTreeWidget tree;
    tree.resize(300, 800);
    tree.show();
    for (auto _ : state) {
        state.PauseTiming();
        QTreeWidgetItem *root = loadPlain(tree);
        settle(tree);
        // Folders come first and are sorted by padded name, so child 500 is folder0500.
        QTreeWidgetItem *folder = root->child(500);
        tree.scrollToItem(folder);
        settle(tree);
        state.ResumeTiming();
        // The placeholder expander is removed and freed before the real entries are added.
        qDeleteAll(folder->takeChildren());
        folder->addChildren(plainItems(bigFolder()));
        folder->setExpanded(true);
        settle(tree);
    }
}

} // namespace

// Each floor is registered just before its counterpart, so the two lines sit together in the
// output.
BENCHMARK(BM_LoadSiteFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadSite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ExpandSubfolderFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ExpandSubfolder)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The site is written once per process, before any benchmark runs, and is never timed.
    generateSite();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
