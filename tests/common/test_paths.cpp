/*
 * Pins down the path helpers with data-driven Qt tests: splitting a path into folder and last
 * component, joining a folder with a child name, deriving a page's temporary file name, choosing
 * installed over build folders, and writing and reading the three-line path log. Each *_data slot
 * builds rows that QTest feeds one at a time to the slot of the same name without the suffix,
 * which fetches the columns by name. Filesystem cases work inside a QTemporaryDir, so each run
 * starts from an empty folder that is removed afterwards.
 */
#include "pathlog.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

class TestPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A trailing separator is dropped before splitting, so "/site/pages/" yields folder "/site"
    // and last "pages". A file in the root keeps "/" as its folder, and a path with no separator
    // comes back whole from both functions.
    void components_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("last");
        QTest::newRow("file") << "/site/index.htm" << "/site" << "index.htm";
        QTest::newRow("trailing separator") << "/site/pages/" << "/site" << "pages";
        QTest::newRow("in root") << "/index.htm" << "/" << "index.htm";
        QTest::newRow("no separator") << "index.htm" << "index.htm" << "index.htm";
        QTest::newRow("arabic") << "/مواقع/صفحة.htm" << "/مواقع" << "صفحة.htm";
    }
    void components()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, last);
        QCOMPARE(FolderOf(path), folder);
        QCOMPARE(LastComponent(path), last);
    }

    // Joining never doubles the separator: "/site/" and "/site" give the same result, and the root
    // "/" gives "/Images" rather than "//Images". joinPath and imagesFolderPathFor must agree on
    // every row.
    void join_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain folder") << "/site" << "/site/Images";
        QTest::newRow("ends with separator") << "/site/" << "/site/Images";
        QTest::newRow("root") << "/" << "/Images";
    }
    void join()
    {
        QFETCH(QString, folder);
        QFETCH(QString, joined);
        QCOMPARE(joinPath(folder, QStringLiteral("Images")), joined);
        QCOMPARE(imagesFolderPathFor(folder, QStringLiteral("Images")), joined);
    }

    // The rows show the rule: the last four characters of the whole path are replaced by
    // "tmp.htm". So "index.htm" becomes "indextmp.htm", "a.html" loses "html" and becomes
    // "a.tmp.htm", and the two-character "ab" keeps nothing of its own and gives just "tmp.htm".
    void temporaryFile_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("temp");
        QTest::newRow("page") << "/site/index.htm" << "/site/indextmp.htm";
        QTest::newRow("placeholder") << "/data/Tem3.htm" << "/data/Tem3tmp.htm";
        QTest::newRow("html extension") << "/site/a.html" << "/site/a.tmp.htm";
        QTest::newRow("short") << "ab" << "tmp.htm";
    }
    void temporaryFile()
    {
        QFETCH(QString, page);
        QFETCH(QString, temp);
        QCOMPARE(temporaryFileOf(page), temp);
    }

    // At first only bin exists under the prefix, so the build's data folder is returned. The
    // second call sees the share folder made after the first call and returns it instead, so the
    // choice is made anew on each call.
    void programDataFolderPrefersInstalledShare()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        const QString bin = prefix.filePath("bin");
        QCOMPARE(programDataFolderFor(bin, "/src/data"), QString("/src/data"));
        QVERIFY(QDir(prefix.path()).mkpath("share/quorvel"));
        QCOMPARE(programDataFolderFor(bin, "/src/data"), prefix.filePath("share/quorvel"));
    }

    // The spelling dictionaries: the build's until an installed folder sits beside bin;
    // the program's data folder alone does not count.
    void spellingDictionariesFolderPrefersTheInstalledOne()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        const QString bin = prefix.filePath("bin");
        QVERIFY(QDir(prefix.path()).mkpath("share/quorvel"));
        QCOMPARE(spellingDictionariesFolderFor(bin, "/build/qtwebengine_dictionaries"),
                 QString("/build/qtwebengine_dictionaries"));
        // The result switches only once the dictionaries subfolder exists inside the installed
        // data folder.
        QVERIFY(QDir(prefix.path()).mkpath("share/quorvel/qtwebengine_dictionaries"));
        QCOMPARE(spellingDictionariesFolderFor(bin, "/build/qtwebengine_dictionaries"),
                 prefix.filePath("share/quorvel/qtwebengine_dictionaries"));
    }

    // writePathLog gets the folder with a trailing separator, while readPathLogLines gets it
    // without one, so both must reach the same "path.log". The file holds the page folder, the
    // images folder and the images name, each ended by CR LF and stored as UTF-8.
    void pathLogWritesThreeCrLfLines()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const PageFolderSettings s{dir.path(), dir.filePath("Images"), "Images"};
        QVERIFY(writePathLog(folder, s));
        QFile f(dir.filePath("path.log"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), (dir.path() + "\r\n" + dir.filePath("Images") + "\r\nImages\r\n").toUtf8());
        QStringList lines;
        QVERIFY(readPathLogLines(dir.path(), &lines));
        QCOMPARE(lines, (QStringList{dir.path(), dir.filePath("Images"), "Images"}));
    }

    // The reader ends a line at CR LF, a lone LF or a lone CR, keeps at most three lines and
    // decodes UTF-8. A final break adds no empty entry, and an empty file still reads as success
    // with no lines. In "/a\r\r\n/b" the first CR ends "/a" and the following CR LF ends an empty
    // line, giving an empty middle entry.
    void pathLogReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("lf only") << QByteArray("/a\n/a/i\ni\n") << QStringList{"/a", "/a/i", "i"};
        QTest::newRow("further lines ignored") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n") << QStringList{"1", "2", "3"};
        QTest::newRow("two lines") << QByteArray("/a\r\n/a/i") << QStringList{"/a", "/a/i"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("arabic utf-8") << QByteArray("/مواقع\r\n/مواقع/صور\r\nصور\r\n") << QStringList{"/مواقع", "/مواقع/صور", "صور"};
        QTest::newRow("lone carriage returns end lines") << QByteArray("/a\r/a/i\ri\r") << QStringList{"/a", "/a/i", "i"};
        QTest::newRow("doubled carriage return") << QByteArray("/a\r\r\n/b") << QStringList{"/a", "", "/b"};
    }
    void pathLogReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QFile f(dir.filePath("path.log"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QStringList read;
        QVERIFY(readPathLogLines(dir.path(), &read));
        QCOMPARE(read, lines);
    }

    // A missing log returns false and still clears the output list, so the caller never sees
    // entries left from an earlier read.
    void missingPathLog()
    {
        QTemporaryDir dir;
        QStringList read{"stale"};
        QVERIFY(!readPathLogLines(dir.path(), &read));
        QVERIFY(read.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "test_paths.moc"
