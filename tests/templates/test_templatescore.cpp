/*
 * Checks the template catalogue and template copy without a window. It covers how the 25 options
 * map to folders under templ, their captions and paths, and that every template shipped under
 * QUORVEL_DATA_DIR matches its picture list, encoding and preview. It also covers how copyTemplate
 * installs, replaces and reports failure. Local helpers read and write whole files, recognise a
 * picture by its first bytes and collect the image names a page refers to.
 */
#include "pagecodec.h"
#include "paths.h"
#include "templatecatalogue.h"
#include "templatecopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

namespace {

const QString kData = QStringLiteral(QUORVEL_DATA_DIR);

// Returns empty bytes when the file cannot be opened, so a missing file looks like an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A QVERIFY2 failure here returns only from this helper; the calling test still records the
    // failure.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// A picture file by its first bytes: PNG, GIF or JPEG.
bool isPicture(const QByteArray &bytes)
{
    // Checks only the leading signature bytes of PNG, GIF87a, GIF89a or JPEG, not the whole file.
    return bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")
        || bytes.startsWith("\xff\xd8\xff");
}

// Every picture a page refers to, by its name in the images folder.
QSet<QString> picturesReferred(const QString &html)
{
    QSet<QString> names;
    // Static so the pattern is compiled once. Group 1 is the name after "images/", limited to
    // letters, digits, '_', '.' and '-'.
    static const QRegularExpression reference(QStringLiteral("images/([A-Za-z0-9_.-]+)"));
    for (auto it = reference.globalMatch(html); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

} // namespace

class TestTemplatesCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderOfOption_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("folder");
        // The old set runs backwards: for options 1 to 12 the folder is 13 minus the option (1
        // gives 12, 12 gives 1). New options use their own number, and any option outside 1 to 25
        // gives 0.
        QTest::newRow("first of the old set") << 1 << 12;
        QTest::newRow("second of the old set") << 2 << 11;
        QTest::newRow("last of the old set") << 12 << 1;
        QTest::newRow("first of the new set") << 13 << 13;
        QTest::newRow("last of the new set") << 25 << 25;
        QTest::newRow("below the options") << 0 << 0;
        QTest::newRow("above the options") << 26 << 0;
    }
    void folderOfOption()
    {
        QFETCH(int, option);
        QFETCH(int, folder);
        QCOMPARE(templateFolderOf(option), folder);
    }

    void everyFolderOfferedOnce()
    {
        QSet<int> folders;
        for (int n = kFirstTemplateOption; n <= kLastTemplateOption; ++n)
            folders.insert(templateFolderOf(n));
        // 25 distinct folders and no 0 means every folder from 1 to 25 belongs to exactly one
        // option.
        QCOMPARE(folders.size(), 25);
        QVERIFY(!folders.contains(0));
    }

    void setsAndCaptions()
    {
        QCOMPARE(firstTemplateOption(TemplateSet::New), 13);
        QCOMPARE(firstTemplateOption(TemplateSet::Old), 1);
        QCOMPARE(templateSetOf(12), TemplateSet::Old);
        QCOMPARE(templateSetOf(13), TemplateSet::New);
        QCOMPARE(templateOptionCaption(1), QStringLiteral("القالب الأول"));
        QCOMPARE(templateOptionCaption(11), QStringLiteral("القالب الحادي عشر"));
        QCOMPARE(templateOptionCaption(20), QStringLiteral("القالب العشرون"));
        QCOMPARE(templateOptionCaption(25), QStringLiteral("القالب الخامس والعشرون"));
        QVERIFY(templateOptionCaption(26).isEmpty());
    }

    void paths()
    {
        // Option 1 points into folder 12. A trailing '/' on the data folder is not doubled. The
        // preview is named by the option number, so option 1 uses tmpl/1.jpg.
        QCOMPARE(templatePagePath(QStringLiteral("/usr/share/quorvel"), 1),
                 QStringLiteral("/usr/share/quorvel/templ/12/index.htm"));
        QCOMPARE(templateImagesFolder(QStringLiteral("/usr/share/quorvel/"), 14),
                 QStringLiteral("/usr/share/quorvel/templ/14/images"));
        QCOMPARE(templatePreviewPath(QStringLiteral("/usr/share/quorvel"), 1),
                 QStringLiteral("/usr/share/quorvel/tmpl/1.jpg"));
    }

    // The shipped files of every option agree with the catalogue.
    void shippedTemplate_data()
    {
        QTest::addColumn<int>("option");
        // One data row per option, each named after its number.
        for (int n = kFirstTemplateOption; n <= kLastTemplateOption; ++n)
            QTest::addRow("option %d", n) << n;
    }
    void shippedTemplate()
    {
        QFETCH(int, option);
        const QByteArray bytes = readAll(templatePagePath(kData, option));
        QVERIFY(!bytes.isEmpty());

        // Declared as the blank page declares it, and every byte an Arabic character.
        QVERIFY(bytes.contains(
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">\r\n"));
        QVERIFY(bytes.contains("<meta http-equiv=\"Content-Language\" content=\"ar-sa\">\r\n"));
        const DecodedPage page = decodePage(bytes);
        QCOMPARE(page.charset, QByteArray("windows-1256"));
        // No replacement character means every byte decoded under windows-1256.
        QVERIFY(!page.text.contains(QChar::ReplacementCharacter));
        QVERIFY(page.text.contains(QStringLiteral("dir=rtl>")));
        // At least three Arabic letters in a row, from alef to yeh.
        QVERIFY(page.text.contains(QRegularExpression(QStringLiteral("[\u0627-\u064a]{3}"))));
        QVERIFY(!page.text.contains(QStringLiteral("<script"), Qt::CaseInsensitive));

        // The picture list is exactly what the page shows, and all of it is shipped.
        const QStringList listed = templatePictures(option);
        const QSet<QString> listedSet(listed.cbegin(), listed.cend());
        // Set and list of equal size means the picture list has no duplicates.
        QCOMPARE(listedSet.size(), listed.size());
        // The page refers to exactly the listed pictures: none missing and none extra.
        QCOMPARE(picturesReferred(page.text), listedSet);
        for (const QString &name : listed) {
            const QString path = joinPath(templateImagesFolder(kData, option), name);
            QVERIFY2(isPicture(readAll(path)), qPrintable(path));
        }

        // A small JPEG preview.
        const QByteArray preview = readAll(templatePreviewPath(kData, option));
        QVERIFY(preview.startsWith("\xff\xd8\xff"));
        // Shipped previews are expected to stay below 40000 bytes.
        QVERIFY(preview.size() < 40000);
    }

    void copyInstallsPageAndListedPictures()
    {
        QTemporaryDir source, target;
        writeAll(source.filePath("index.htm"), "<html>page</html>");
        QDir(source.path()).mkdir("images");
        writeAll(source.filePath("images/a.png"), "A");
        writeAll(source.filePath("images/b.gif"), "B");
        writeAll(source.filePath("images/unlisted.png"), "C");
        QDir(target.path()).mkdir("images"); // an existing images folder is no error
        writeAll(target.filePath("images/a.png"), "old");

        // missing.png is listed but does not exist; it is skipped without failing the copy.
        // unlisted.png is never copied.
        const TemplateSource templ{source.filePath("index.htm"), source.filePath("images"),
                                   {QStringLiteral("a.png"), QStringLiteral("b.gif"), QStringLiteral("missing.png")}};
        const TemplateCopyResult result = copyTemplate(templ, target.path() + "/");
        QVERIFY(result.ok);
        QCOMPARE(readAll(target.filePath("index.htm")), QByteArray("<html>page</html>"));
        QCOMPARE(readAll(target.filePath("images/a.png")), QByteArray("A"));
        QCOMPARE(readAll(target.filePath("images/b.gif")), QByteArray("B"));
        QVERIFY(!QFile::exists(target.filePath("images/unlisted.png")));
        QVERIFY(!QFile::exists(target.filePath("images/missing.png")));
    }

    void copyReplacesAnExistingPage()
    {
        QTemporaryDir source, target;
        writeAll(source.filePath("index.htm"), "new");
        writeAll(target.filePath("index.htm"), "old");
        QVERIFY(folderHoldsPage(target.path()));
        // The target path has no trailing '/'. The copy still works and creates the images folder
        // even for an empty picture list.
        QVERIFY(copyTemplate({source.filePath("index.htm"), source.filePath("images"), {}}, target.path()).ok);
        QCOMPARE(readAll(target.filePath("index.htm")), QByteArray("new"));
        QVERIFY(QFileInfo(target.filePath("images")).isDir());
    }

    void copyFailureIsReported_data()
    {
        QTest::addColumn<bool>("sourceMissing");
        QTest::newRow("template page missing") << true;
        QTest::newRow("folder cannot be written") << false;
    }
    void copyFailureIsReported()
    {
        QFETCH(bool, sourceMissing);
        QTemporaryDir source, scratch;
        // In the missing-source row no page is written and the target can be written. In the other
        // row the page exists but the target cannot be created.
        if (!sourceMissing)
            writeAll(source.filePath("index.htm"), "page");
        // A folder under a plain file: nothing can be written there, whoever runs the test.
        writeAll(scratch.filePath("file"), "x");
        // The target is passed with its trailing '/', and the message quotes it exactly as given.
        const QString target = sourceMissing ? scratch.path() + "/" : scratch.filePath("file") + "/site/";

        const TemplateCopyResult result = copyTemplate({source.filePath("index.htm"), source.filePath("images"), {}}, target);
        QVERIFY(!result.ok);
        QVERIFY2(result.message.startsWith(QStringLiteral("تعذر نسخ القالب إلى ") + target + QStringLiteral(": ")),
                 qPrintable(result.message));
        // The message is longer than the prefix alone, so a reason follows the colon.
        QVERIFY(result.message.size() > templateCopyErrorMessage(target, QString()).size());
        // After a failure neither the page nor the images folder is left at the target.
        QVERIFY(!QFile::exists(installedPagePath(target)));
        QVERIFY(!QFileInfo::exists(installedImagesFolder(target)));
    }
};

QTEST_GUILESS_MAIN(TestTemplatesCore)
#include "test_templatescore.moc"
