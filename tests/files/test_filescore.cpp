/*
 * Exercises the file-level helpers without opening any page window: the blank page template and
 * its declared charset, the hundred-slot history ring kept in the settings store, new-page caption
 * and placeholder naming, save-target path building, folder settings form fields, validation and
 * path.log writing, and file error texts. One temporary directory lives for the whole run and
 * holds both the settings file and the test files. Before each test, init deletes the settings
 * file and points the store at it again, so every test starts with no history. History tests rely
 * on AddToHistory and recentPages reading and writing the same store, in call order.
 */
#include "blankpage.h"
#include "fileproblems.h"
#include "foldersettingsform.h"
#include "history.h"
#include "newpagenames.h"
#include "pagecodec.h"
#include "pathlog.h"
#include "savetarget.h"
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace quorvel;

namespace {

// Writes a tiny HTML file so the path exists. A failing open makes QVERIFY return only from this
// helper, but the calling test is still marked as failed.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
}

// Reads one key from the "history" settings group, where AddToHistory keeps its fileN slots and
// its historycount.
QString historyValue(const QString &key)
{
    return GetSettingValue(QStringLiteral("history"), key);
}

} // namespace

// The QTemporaryDir member lives as long as the test object, so files made by one test function
// are still there for the next. Only the settings file is reset in init.
class TestFilesCore : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private Q_SLOTS:
    // Runs before every test function, so history counts and slots never leak from one test into
    // another.
    void init()
    {
        const QString ini = dir.filePath(QStringLiteral("store.ini"));
        // Removing the file before re-pointing the store makes the store start empty, because the
        // directory itself is shared by all tests.
        QFile::remove(ini);
        setSettingsFilePath(ini);
    }

    // The page must use CRLF line ends throughout, and its charset declaration must say
    // windows-1256, the encoding the page tests use for Arabic text.
    void blankPageHasSeventeenCrLfLines()
    {
        const QString page = blankPageTemplate();
        QVERIFY(page.endsWith(QStringLiteral("</html>\r\n")));
        // Both counts are 17 only if every line feed belongs to a CRLF pair.
        QCOMPARE(page.count(QStringLiteral("\r\n")), 17);
        QCOMPARE(page.count(QLatin1Char('\n')), 17); // no bare line feeds
        // Indices below are zero-based, so lines.at(11) is the twelfth line of the page.
        const QStringList lines = page.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 18); // the last line end leaves an empty rest
        QVERIFY(lines.at(11).endsWith(QStringLiteral("text=#000000 ")));
        QCOMPARE(lines.at(12), QStringLiteral("vLink=#800080 dir=rtl>"));
        QCOMPARE(lines.at(8), QStringLiteral("<title>جديد</title>"));
        // The failure message adds one to give the one-based line number.
        for (int emptyLine : {1, 7, 10, 13, 15})
            QVERIFY2(lines.at(emptyLine).isEmpty(), qPrintable(QString::number(emptyLine + 1)));
        QCOMPARE(declaredCharset(page), QByteArray("windows-1256"));
    }

    // The expected slot is the count's non-negative remainder by 100, plus one. For example, 249
    // gives 49 and slot 50, -1 gives 99 and slot 100, and the largest qint64 ends in 07, so it
    // gives slot 8.
    void historySlot_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("slot");
        QTest::newRow("first page") << qint64(0) << 1;
        QTest::newRow("second") << qint64(1) << 2;
        QTest::newRow("100th") << qint64(99) << 100;
        QTest::newRow("101st wraps to 1") << qint64(100) << 1;
        QTest::newRow("201st") << qint64(200) << 1;
        QTest::newRow("250th") << qint64(249) << 50;
        QTest::newRow("negative stays in the ring") << qint64(-1) << 100;
        QTest::newRow("negative hundred") << qint64(-100) << 1;
        QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << 8;
    }
    void historySlot()
    {
        QFETCH(qint64, count);
        QFETCH(int, slot);
        QCOMPARE(historySlotFor(count), slot);
    }

    // The stored count picks the slot through historySlotFor, and the new count is one more than
    // the old. For example, "42" writes file43 and stores 43.
    void addToHistoryWritesSlotAndCount_data()
    {
        QTest::addColumn<QString>("storedCount");
        QTest::addColumn<QString>("slotKey");
        QTest::addColumn<QString>("newCount");
        QTest::newRow("no history yet") << QString() << "file1" << "1";
        QTest::newRow("101st page goes to slot 1") << "100" << "file1" << "101";
        QTest::newRow("middle of the ring") << "42" << "file43" << "43";
        // Text that does not parse, and negative values, are read as an empty history, so the page
        // goes to file1 and the count becomes 1.
        QTest::newRow("not a number counts as none") << "abc" << "file1" << "1";
        QTest::newRow("negative counts as none") << "-7" << "file1" << "1";
        // The largest qint64 lands in slot 8, and the test expects the stored count to become 108
        // rather than overflow.
        QTest::newRow("largest count wraps without overflow") << "9223372036854775807" << "file8" << "108";
    }
    void addToHistoryWritesSlotAndCount()
    {
        QFETCH(QString, storedCount);
        QFETCH(QString, slotKey);
        QFETCH(QString, newCount);
        // An empty column means the key is never written, which covers a store with no history at
        // all.
        if (!storedCount.isEmpty())
            SaveSettingValue("history", "historycount", storedCount);
        AddToHistory(QStringLiteral("/site/صفحة.htm"));
        QCOMPARE(historyValue(slotKey), QStringLiteral("/site/صفحة.htm"));
        QCOMPARE(historyValue("historycount"), newCount);
    }

    // AddToHistory does not look for duplicates; each call takes the next slot and raises the
    // count.
    void samePageTwiceTakesTwoSlots()
    {
        AddToHistory("/a.htm");
        AddToHistory("/a.htm");
        QCOMPARE(historyValue("file1"), QStringLiteral("/a.htm"));
        QCOMPARE(historyValue("file2"), QStringLiteral("/a.htm"));
        QCOMPARE(historyValue("historycount"), QStringLiteral("2"));
    }

    // Five entries go into slots 1 to 5. Reading back from the newest gives b, a, b, gone, a. The
    // repeated b and a are dropped, and gone is dropped because its file does not exist, which
    // leaves {b, a}.
    void recentPagesNewestFirstOnceExistingOnly()
    {
        const QString a = dir.filePath("a.htm"), b = dir.filePath("b.htm"), gone = dir.filePath("gone.htm");
        touch(a);
        touch(b);
        for (const QString &p : {a, gone, b, a, b})
            AddToHistory(p);
        QCOMPARE(recentPages(), (QStringList{b, a}));
        // The argument caps how many pages come back.
        QCOMPARE(recentPages(1), QStringList{b});
    }

    // 103 additions fill slots 1 to 100, then files 100 to 102 overwrite slots 1 to 3. Newest
    // first therefore starts at slot 3, walks down to slot 1, wraps to slot 100 and ends at slot
    // 4, which holds file 3.
    void recentPagesFollowTheRingAfterWrapping()
    {
        QStringList files;
        for (int i = 0; i < 103; ++i) {
            files << dir.filePath(QStringLiteral("ring%1.htm").arg(i));
            touch(files.last());
            AddToHistory(files.last());
        }
        // With 0 the test expects every live slot, here all hundred.
        const QStringList recent = recentPages(0);
        QCOMPARE(recent.size(), 100); // the three oldest were overwritten
        QCOMPARE(recent.first(), files.at(102));
        QCOMPARE(recent.at(1), files.at(101));
        QCOMPARE(recent.last(), files.at(3));
    }

    void newPageNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("first") << "/data" << 1 << "صفحة جديدة 1" << "/data/Tem1.htm";
        QTest::newRow("second") << "/data" << 2 << "صفحة جديدة 2" << "/data/Tem2.htm";
        // A trailing separator on the folder must not be doubled, and the root folder gives
        // "/Tem12.htm".
        QTest::newRow("third") << "/data/" << 3 << "صفحة جديدة 3" << "/data/Tem3.htm";
        QTest::newRow("root folder") << "/" << 12 << "صفحة جديدة 12" << "/Tem12.htm";
    }
    void newPageNames()
    {
        QFETCH(QString, folder);
        QFETCH(int, n);
        QFETCH(QString, caption);
        QFETCH(QString, placeholder);
        QCOMPARE(newPageCaption(n), caption);
        QCOMPARE(newPagePlaceholder(folder, n), placeholder);
    }

    // Setting a folder that does not exist yet must create it on disk.
    void newPageFolderIsCreated()
    {
        const QString folder = dir.filePath("appdata/quorvel");
        setNewPageFolder(folder);
        QCOMPARE(newPageFolder(), folder);
        QVERIFY(QFileInfo(folder).isDir());
        // Resets the new-page folder so later tests do not inherit this one.
        setNewPageFolder(QString());
    }

    // The name is trimmed and joined to the folder with a single separator. ".htm" is appended
    // unless the name already ends in .htm, .html or .shtml, in any letter case.
    void saveTarget_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::newRow("plain name") << "/site" << "index" << "/site/index.htm";
        QTest::newRow("folder with separator") << "/site/" << "index" << "/site/index.htm";
        QTest::newRow("root") << "/" << "index" << "/index.htm";
        QTest::newRow("typed .htm") << "/site" << "index.htm" << "/site/index.htm";
        QTest::newRow("typed .html") << "/site" << "index.html" << "/site/index.html";
        QTest::newRow("typed .HTM") << "/site" << "INDEX.HTM" << "/site/INDEX.HTM";
        QTest::newRow("typed .shtml") << "/site" << "a.shtml" << "/site/a.shtml";
        QTest::newRow("other extension") << "/site" << "notes.txt" << "/site/notes.txt.htm";
        // A name that is only ".htm" is not treated as having an HTML extension, so it still gets
        // ".htm" appended.
        QTest::newRow("only an extension") << "/site" << ".htm" << "/site/.htm.htm";
        QTest::newRow("blanks around") << "/site" << "  صفحة  " << "/site/صفحة.htm";
    }
    void saveTarget()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, target);
        QCOMPARE(saveTargetPath(folder, name), target);
    }

    // Empty and blanks-only names count as blank; both are refused by the save dialogs in the page
    // tests.
    void blankNames()
    {
        QVERIFY(isBlankFileName(QString()));
        QVERIFY(isBlankFileName(QStringLiteral("   ")));
        QVERIFY(!isBlankFileName(QStringLiteral("a")));
    }

    // imagesFolderPath joins the folder and the name with one separator, and
    // pageFolderWithSeparator adds a trailing "/" only when the folder is not empty.
    void folderFormComputesFields_data()
    {
        QTest::addColumn<QString>("pageFolder");
        QTest::addColumn<QString>("imagesName");
        QTest::addColumn<QString>("imagesPath");
        QTest::addColumn<QString>("withSeparator");
        QTest::newRow("folder and name") << "/site" << "Images" << "/site/Images" << "/site/";
        QTest::newRow("root-like folder") << "/" << "Images" << "/Images" << "/";
        QTest::newRow("folder ending with separator") << "/site/" << "صور" << "/site/صور" << "/site/";
        // With no name yet, the images path is just the folder with its separator.
        QTest::newRow("no name yet") << "/site" << "" << "/site/" << "/site/";
        // With no folder, the name stands alone and no separator is added.
        QTest::newRow("no folder yet") << "" << "Images" << "Images" << "";
    }
    void folderFormComputesFields()
    {
        QFETCH(QString, pageFolder);
        QFETCH(QString, imagesName);
        QFETCH(QString, imagesPath);
        QFETCH(QString, withSeparator);
        FolderSettingsForm form;
        form.setPageFolder(pageFolder);
        form.setImagesFolderName(imagesName);
        QCOMPARE(form.imagesFolderPath(), imagesPath);
        QCOMPARE(form.pageFolderWithSeparator(), withSeparator);
    }

    // The page folder is checked first, so with both fields empty the message is about the folder.
    // An empty QString means the form is complete.
    void folderFormChecks_data()
    {
        QTest::addColumn<QString>("pageFolder");
        QTest::addColumn<QString>("imagesName");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << "" << "" << QString::fromUtf8(kMsgNoPageFolder);
        QTest::newRow("no folder") << "" << "Images" << QString::fromUtf8(kMsgNoPageFolder);
        QTest::newRow("no images name") << "/site" << "" << QString::fromUtf8(kMsgNoImagesFolderName);
        QTest::newRow("complete") << "/site" << "Images" << QString();
    }
    void folderFormChecks()
    {
        QFETCH(QString, pageFolder);
        QFETCH(QString, imagesName);
        QFETCH(QString, message);
        FolderSettingsForm form;
        form.setPageFolder(pageFolder);
        form.setImagesFolderName(imagesName);
        QCOMPARE(form.validationMessage(), message);
    }

    // Each row runs with a fresh temporary site, so the images folder and path.log are created
    // from scratch.
    void folderFormApplyCreatesFolderAndRecord_data()
    {
        QTest::addColumn<bool>("trailingSeparator");
        QTest::newRow("folder") << false;
        QTest::newRow("folder ending with separator") << true;
    }
    void folderFormApplyCreatesFolderAndRecord()
    {
        QFETCH(bool, trailingSeparator);
        QTemporaryDir site;
        // The trailing-separator row checks that a folder typed with "/" still gives single
        // separators in the derived paths.
        const QString folder = site.path() + (trailingSeparator ? "/" : "");
        // An old record with other lines is replaced, not extended.
        QFile old(site.filePath("path.log"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\nold\r\nold\r\nfourth\r\n");
        old.close();

        FolderSettingsForm form;
        form.setPageFolder(folder);
        form.setImagesFolderName("Images");
        QVERIFY(form.apply());

        QVERIFY(QFileInfo(site.filePath("Images")).isDir());
        QFile log(site.filePath("path.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // path.log holds three CRLF lines: the page folder as typed, the images folder path, and
        // the images folder name. The four old lines are gone, so the file is rewritten, not
        // appended to.
        const QByteArray expected = (folder + "\r\n" + site.path() + "/Images\r\nImages\r\n").toUtf8();
        QCOMPARE(log.readAll(), expected);
        // The images path line must not contain a doubled separator, even when the folder was
        // typed with a trailing "/".
        QVERIFY(!expected.contains("//"));
    }

    // Applying over an existing images folder must neither fail nor empty the folder.
    void folderFormApplyKeepsExistingImagesFolder()
    {
        QTemporaryDir site;
        QVERIFY(QDir(site.path()).mkdir("Images"));
        touch(site.filePath("Images/a.htm"));
        FolderSettingsForm form;
        form.setPageFolder(site.path());
        form.setImagesFolderName("Images");
        QVERIFY(form.apply());
        QVERIFY(QFile::exists(site.filePath("Images/a.htm")));
    }

    // Each row names a path whose write fails for a different reason, and the expected reason text
    // matches the row's name.
    void writeFailureReasons_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "nowhere/a.htm" << "المجلد غير موجود";
        QTest::newRow("a folder of that name") << "sub" << "يوجد مجلد بنفس الاسم";
    }
    void writeFailureReasons()
    {
        QFETCH(QString, relative);
        QFETCH(QString, reason);
        // mkpath also succeeds when "sub" already exists, so every row sees the same setup.
        QDir(dir.path()).mkpath("sub");
        QCOMPARE(describeWriteFailure(dir.filePath(relative)), reason);
    }

    // The second argument is an error number; with 5 and a missing path, the test expects the
    // missing-file text.
    void readFailureOfMissingFile()
    {
        QCOMPARE(describeReadFailure(dir.filePath("missing.htm"), 5), QStringLiteral("الملف غير موجود"));
    }

    // clearReadOnly must give the owner write permission back to a file that has none.
    void clearReadOnlyMakesFileWritable()
    {
        const QString path = dir.filePath("ro.htm");
        touch(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        clearReadOnly(path);
        QVERIFY(QFile::permissions(path) & QFileDevice::WriteOwner);
        // A missing path must be ignored, and no file may be created.
        clearReadOnly(dir.filePath("missing.htm")); // no error, nothing created
        QVERIFY(!QFile::exists(dir.filePath("missing.htm")));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestFilesCore)
#include "test_filescore.moc"
