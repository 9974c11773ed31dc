// The site tree without a window: node pictures and keys, what opening a node does, the
// tree menu's state, folder listings, the file operations and the file information texts.
#include "fileinfotext.h"
#include "sitefileops.h"
#include "sitelisting.h"
#include "sitenodes.h"
#include "sitesandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel::shell;

// Runs with no window (QTEST_GUILESS_MAIN) against a scratch site folder that init empties before
// every test function.
class TestSiteTreeCore : public QObject
{
    Q_OBJECT

public:
    // initMain runs before the test application object is created. deleteGoesToTheTrash later
    // looks for the trashed file under the sandbox's "home" folder.
    static void initMain() { useSandboxAsHome(); }

private:
    // Absolute path of the scratch site folder, set anew by init for each test function.
    QString m_site;

    // Joins with a plain '/' and no normalising, so relative may name a file in a subfolder such
    // as "sub/a.htm".
    QString site(const QString &relative) const { return m_site + QLatin1Char('/') + relative; }

private Q_SLOTS:
    void init()
    {
        m_site = sandbox().filePath(QStringLiteral("site"));
        // Leftovers from the previous test, such as the symlink the listing test makes, would
        // change later listings and copies, so the folder is removed before it is made again.
        QDir(m_site).removeRecursively();
        QVERIFY(QDir().mkpath(m_site));
    }

    // --- nodes -----------------------------------------------------------------------------

    void imageOfFile_data()
    {
        // Expected picture names: pages map to "file"; .gif, .bmp and .jpg in any case map to
        // "image"; anything else, including .jpeg and the empty name, maps to "!file".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::newRow("page") << "index.htm" << "file";
        QTest::newRow("page, long ending, capitals") << "INDEX.HTML" << "file";
        QTest::newRow("picture, capitals") << "a.GIF" << "image";
        QTest::newRow("bitmap") << "logo.bmp" << "image";
        QTest::newRow("jpg") << "photo.Jpg" << "image";
        QTest::newRow("jpeg is another file") << "b.jpeg" << "!file";
        QTest::newRow("text") << "c.txt" << "!file";
        // "xhtm" has no dot yet still counts as a page, so the match is on the last letters of the
        // name and not on a dotted extension.
        QTest::newRow("ending without a dot") << "xhtm" << "file";
        QTest::newRow("no name") << "" << "!file";
    }

    void imageOfFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        QCOMPARE(ImageOfFile(name), picture);
    }

    void nodeKeys_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rootKey");
        QTest::addColumn<QString>("childKey");
        // rootKeyOf drops one trailing separator except on the file system root, and childKeyOf
        // adds exactly one separator. So "/" with "a.htm" gives "/a.htm" and not "//a.htm".
        QTest::newRow("no trailing separator") << "/srv/site" << "a.htm" << "/srv/site" << "/srv/site/a.htm";
        QTest::newRow("trailing separator") << "/srv/site/" << "a.htm" << "/srv/site" << "/srv/site/a.htm";
        QTest::newRow("file system root") << "/" << "a.htm" << "/" << "/a.htm";
    }

    void nodeKeys()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, rootKey);
        QFETCH(QString, childKey);
        QCOMPARE(rootKeyOf(folder), rootKey);
        QCOMPARE(childKeyOf(rootKeyOf(folder), name), childKey);
    }

    void rekeyed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // rekeyed replaces the old prefix only where it ends at a path boundary. "/s/older/a.htm"
        // begins with the text "/s/old" but is left alone, and the parent "/s" is unchanged.
        QTest::newRow("the folder") << "/s/old" << "/s/new";
        QTest::newRow("a file in it") << "/s/old/a.htm" << "/s/new/a.htm";
        QTest::newRow("deeper") << "/s/old/x/y.gif" << "/s/new/x/y.gif";
        QTest::newRow("a sibling sharing the beginning") << "/s/older/a.htm" << "/s/older/a.htm";
        QTest::newRow("the parent") << "/s" << "/s";
    }

    void rekeyed()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(quorvel::shell::rekeyed(key, QStringLiteral("/s/old"), QStringLiteral("/s/new")), expected);
    }

    void acceptableNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("acceptable");
        // Only a single path component may pass: a separator, ".", ".." or the empty name is
        // refused, so a new name cannot leave its folder. Dot names and non-Latin letters are
        // allowed.
        QTest::newRow("plain") << "new.htm" << true;
        QTest::newRow("Arabic") << "صفحة.htm" << true;
        QTest::newRow("hidden") << ".hidden" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("up and over") << "../x" << false;
        QTest::newRow("into a folder") << "a/b" << false;
    }

    void acceptableNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, acceptable);
        QCOMPARE(isAcceptableName(name), acceptable);
    }

    void openAction_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("action");
        // Pages open as Page and the picture endings gif, jpg, bmp and ico do Nothing in any case.
        // jpeg and every other ending go to External.
        QTest::newRow("htm") << "/s/index.htm" << int(OpenAction::Page);
        QTest::newRow("HTML") << "/s/INDEX.HTML" << int(OpenAction::Page);
        QTest::newRow("gif") << "/s/a.gif" << int(OpenAction::Nothing);
        QTest::newRow("JPG") << "/s/a.JPG" << int(OpenAction::Nothing);
        QTest::newRow("bmp") << "/s/a.bmp" << int(OpenAction::Nothing);
        QTest::newRow("ico") << "/s/favicon.ico" << int(OpenAction::Nothing);
        QTest::newRow("jpeg") << "/s/a.jpeg" << int(OpenAction::External);
        QTest::newRow("txt") << "/s/read.txt" << int(OpenAction::External);
    }

    void openAction()
    {
        QFETCH(QString, key);
        QFETCH(int, action);
        QCOMPARE(int(openActionFor(key)), action);
    }

    void menuState_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("folderItems");
        QTest::addColumn<bool>("fileItems");
        // Only a file selection turns on the file items. A folder, the site root and no selection
        // at all turn on the folder items instead.
        QTest::newRow("file") << int(NodeKind::File) << false << true;
        QTest::newRow("folder") << int(NodeKind::Folder) << true << false;
        QTest::newRow("site") << int(NodeKind::Site) << true << false;
        QTest::newRow("nothing selected") << int(NodeKind::None) << true << false;
    }

    void menuState()
    {
        QFETCH(int, kind);
        QFETCH(bool, folderItems);
        QFETCH(bool, fileItems);
        const TreeMenuState state = treeMenuStateFor(NodeKind(kind));
        QCOMPARE(state.folderItems, folderItems);
        QCOMPARE(state.fileItems, fileItems);
    }

    // --- file information --------------------------------------------------------------------

    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // Bytes first, then bytes/1024 with at most two decimals and trailing zeros dropped,
        // rounding half to even. For example, 128/1024 = 0.125 gives 0.12, 384/1024 = 0.375 gives
        // 0.38, 2047/1024 = 1.999 gives 2, and 5/1024 = 0.0049 gives 0. Locale "C" keeps the
        // result the same on any machine.
        QTest::newRow("one and a half") << qint64(1536) << "C" << "1536 بايت (1.5 كيلو بايت)";
        QTest::newRow("half to even, down") << qint64(128) << "C" << "128 بايت (0.12 كيلو بايت)";
        QTest::newRow("half to even, up") << qint64(384) << "C" << "384 بايت (0.38 كيلو بايت)";
        QTest::newRow("whole") << qint64(2048) << "C" << "2048 بايت (2 كيلو بايت)";
        QTest::newRow("empty") << qint64(0) << "C" << "0 بايت (0 كيلو بايت)";
        QTest::newRow("below a hundredth") << qint64(5) << "C" << "5 بايت (0 كيلو بايت)";
        QTest::newRow("carries into the whole") << qint64(2047) << "C" << "2047 بايت (2 كيلو بايت)";
        // 5368709120 is past 32 bits; 5368709120/1024 = 5242880 exactly, so no decimals are shown.
        QTest::newRow("large") << qint64(5368709120) << "C" << "5368709120 بايت (5242880 كيلو بايت)";
        // The decimal sign comes from the locale passed in: de_DE writes 1,5.
        QTest::newRow("the user's decimal sign") << qint64(1536) << "de_DE" << "1536 بايت (1,5 كيلو بايت)";
    }

    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(fileSizeText(bytes, QLocale(locale)), text);
    }

    void timeTextOfUnknownTimeIsEmpty()
    {
        // An invalid QDateTime gives the empty string, while any valid time gives some text.
        QCOMPARE(fileTimeText(QDateTime()), QString());
        QVERIFY(!fileTimeText(QDateTime::currentDateTime()).isEmpty());
    }

    // --- listings ------------------------------------------------------------------------------

    void listingInNameOrderWithoutHiddenEntries()
    {
        // The names check the order: case is ignored (A, b, B2), digit runs compare by value
        // (page9 before page10), and dot names are left out. Non-page files such as c.txt are
        // still listed.
        for (const char *name : {"b.htm", "B2.htm", "A.htm", "page10.htm", "page9.htm", ".hidden", "c.txt"})
            QVERIFY(writeFile(site(QLatin1String(name)), "x"));
        for (const char *name : {"images", "Css", ".git"})
            QVERIFY(QDir().mkpath(site(QLatin1String(name))));
        // A symlink to a folder is expected among the folders, next to the real ones.
        QVERIFY(QFile::link(site(QStringLiteral("images")), site(QStringLiteral("linked"))));

        QString error;
        const std::optional<FolderListing> listing = listFolder(m_site, &error);
        QVERIFY2(listing, qPrintable(error));
        // ".git" is hidden, so only the three visible folders, including the link, remain.
        QCOMPARE(listing->folders, (QStringList{"Css", "images", "linked"}));
        QCOMPARE(listing->files, (QStringList{"A.htm", "b.htm", "B2.htm", "c.txt", "page9.htm", "page10.htm"}));
    }

    void listingOfAMissingFolderFails()
    {
        QString error;
        // A missing folder returns no listing and fills in the error text.
        QVERIFY(!listFolder(site(QStringLiteral("missing")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(writeFile(site(QStringLiteral("file.txt")), "x"));
        // A path to a plain file also fails, since it is not a folder.
        QVERIFY(!listFolder(site(QStringLiteral("file.txt")), &error));
    }

    // --- file operations -------------------------------------------------------------------------

    void copyKeepsOrReplacesAnExistingFile_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("target");
        // Refuse returns not-ok with a reason and keeps the old bytes; Replace overwrites them.
        QTest::newRow("refused") << int(Existing::Refuse) << false << QByteArray("old");
        QTest::newRow("replaced") << int(Existing::Replace) << true << QByteArray("new");
    }

    void copyKeepsOrReplacesAnExistingFile()
    {
        QFETCH(int, existing);
        QFETCH(bool, ok);
        QFETCH(QByteArray, target);
        // writeFile is expected to create the sub folder too, since init made only the site
        // folder.
        QVERIFY(writeFile(site(QStringLiteral("a.htm")), "new"));
        QVERIFY(writeFile(site(QStringLiteral("sub/a.htm")), "old"));
        const FileOpResult result = ShellCopy(site(QStringLiteral("a.htm")), site(QStringLiteral("sub/a.htm")), Existing(existing));
        QCOMPARE(result.ok, ok);
        // The reason is empty exactly when the operation succeeded.
        QCOMPARE(result.reason.isEmpty(), ok);
        QCOMPARE(contentOf(site(QStringLiteral("sub/a.htm"))), target);
        // Copying never changes the source.
        QCOMPARE(contentOf(site(QStringLiteral("a.htm"))), QByteArray("new"));
    }

    void moveKeepsOrReplacesAnExistingFile_data()
    {
        // Move uses the same Refuse/Replace rows as copy.
        copyKeepsOrReplacesAnExistingFile_data();
    }

    void moveKeepsOrReplacesAnExistingFile()
    {
        QFETCH(int, existing);
        QFETCH(bool, ok);
        QFETCH(QByteArray, target);
        QVERIFY(writeFile(site(QStringLiteral("a.htm")), "new"));
        QVERIFY(writeFile(site(QStringLiteral("sub/a.htm")), "old"));
        const FileOpResult result = ShellMove(site(QStringLiteral("a.htm")), site(QStringLiteral("sub/a.htm")), Existing(existing));
        QCOMPARE(result.ok, ok);
        QCOMPARE(contentOf(site(QStringLiteral("sub/a.htm"))), target);
        // The source is gone only after a successful move; a refused move leaves it where it was.
        QCOMPARE(QFile::exists(site(QStringLiteral("a.htm"))), !ok);
    }

    void copyOrMoveOntoItselfKeepsTheFile_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("copy") << false;
        QTest::newRow("move") << true;
    }

    void copyOrMoveOntoItselfKeepsTheFile()
    {
        QFETCH(bool, move);
        const QString path = site(QStringLiteral("a.htm"));
        QVERIFY(writeFile(path, "content"));
        // "/./a.htm" names the same file with a different string, so the operations must compare
        // files and not path strings. Replacing a file with itself must not empty it.
        QVERIFY(isSameFile(path, m_site + QStringLiteral("/./a.htm")));
        // ShellMove and ShellCopy take the same arguments, so one function pointer can call
        // either.
        const auto op = move ? ShellMove : ShellCopy;
        QVERIFY(op(path, m_site + QStringLiteral("/./a.htm"), Existing::Replace).ok);
        QCOMPARE(contentOf(path), QByteArray("content"));
    }

    void renameRefusesAnExistingName()
    {
        QVERIFY(writeFile(site(QStringLiteral("a.htm")), "a"));
        QVERIFY(writeFile(site(QStringLiteral("b.htm")), "b"));
        // Rename takes no Existing choice and refuses an existing target name, leaving both files
        // as they were.
        const FileOpResult result = ShellRename(site(QStringLiteral("a.htm")), site(QStringLiteral("b.htm")));
        QVERIFY(!result.ok);
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(contentOf(site(QStringLiteral("b.htm"))), QByteArray("b"));
        QCOMPARE(contentOf(site(QStringLiteral("a.htm"))), QByteArray("a"));
    }

    void renameMovesAFolderWithItsFiles()
    {
        QVERIFY(writeFile(site(QStringLiteral("old/a.htm")), "a"));
        // Renaming a folder carries the files inside it, and the old name no longer exists.
        QVERIFY(ShellRename(site(QStringLiteral("old")), site(QStringLiteral("new"))).ok);
        QCOMPARE(contentOf(site(QStringLiteral("new/a.htm"))), QByteArray("a"));
        QVERIFY(!QFile::exists(site(QStringLiteral("old"))));
    }

    void deleteGoesToTheTrash()
    {
        const QString path = site(QStringLiteral("gone.htm"));
        QVERIFY(writeFile(path, "gone"));
        const FileOpResult result = ShellDelete(path);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QVERIFY(!QFile::exists(path));
        bool inTrash = false;
        // The whole sandbox home is searched because the trash location is not fixed. The pattern
        // also matches a name the trash has given a suffix, and Hidden lets hidden entries count.
        QDirIterator it(sandbox().filePath(QStringLiteral("home")), {QStringLiteral("gone*.htm")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            inTrash = inTrash || contentOf(it.next()) == "gone";
        QVERIFY(inTrash);
    }

    void deleteOfAMissingFileFails()
    {
        // Deleting a missing file fails and gives a reason.
        const FileOpResult result = ShellDelete(site(QStringLiteral("missing.htm")));
        QVERIFY(!result.ok);
        QVERIFY(!result.reason.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSiteTreeCore)
#include "test_sitetreecore.moc"
