// The images folder of a page: which path.log settings are trusted, what a typed source names,
// and the copy of a file into the folder (replacing, never onto itself, failures told).
#include "imagesfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

namespace {

// Reports success only if the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable or missing file gives an empty array, which fails any comparison against expected
// non-empty content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestImagesFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Settings are trusted only when the page folder is absolute and non-empty, the name is a
    // single plain segment, and the images path is the page folder joined with that name. A
    // trailing separator on either path is ignored, and the trusted path is returned without one.
    // An empty name, ., .., or a name containing a forward or back slash is refused.
    void trusted_data()
    {
        QTest::addColumn<QString>("pageFolder");
        QTest::addColumn<QString>("imagesPath");
        QTest::addColumn<QString>("imagesName");
        QTest::addColumn<QString>("trustedPath"); // empty: not trusted
        QTest::newRow("as written") << "/site" << "/site/images" << "images" << "/site/images";
        QTest::newRow("page folder with separator") << "/site/" << "/site/images" << "images" << "/site/images";
        QTest::newRow("images path with separator") << "/site" << "/site/images/" << "images" << "/site/images";
        QTest::newRow("arabic") << "/مواقع" << "/مواقع/صور" << "صور" << "/مواقع/صور";
        QTest::newRow("no name") << "/site" << "/site/" << "" << "";
        QTest::newRow("path elsewhere") << "/site" << "/home/user/.config" << "images" << "";
        QTest::newRow("path of another name") << "/site" << "/site/other" << "images" << "";
        QTest::newRow("parent as name") << "/site" << "/" << ".." << "";
        QTest::newRow("dot as name") << "/site" << "/site" << "." << "";
        QTest::newRow("name with separator") << "/site" << "/site/a/b" << "a/b" << "";
        QTest::newRow("name with backslash") << "/site" << "/site/a\\b" << "a\\b" << "";
        // The last segment is not images once .. is resolved, so the path is refused.
        QTest::newRow("path climbing out") << "/site" << "/site/images/../../etc" << "images" << "";
        // A relative page folder is refused even when the path matches it.
        QTest::newRow("relative page folder") << "site" << "site/images" << "images" << "";
        QTest::newRow("no page folder") << "" << "/images" << "images" << "";
    }
    void trusted()
    {
        QFETCH(QString, pageFolder);
        QFETCH(QString, imagesPath);
        QFETCH(QString, imagesName);
        QFETCH(QString, trustedPath);
        // The result must have a value exactly when the row gives a trusted path. The name is
        // handed back unchanged.
        const auto folder = trustedImagesFolder(PageFolderSettings{pageFolder, imagesPath, imagesName});
        QCOMPARE(folder.has_value(), !trustedPath.isEmpty());
        if (folder) {
            QCOMPARE(folder->path, trustedPath);
            QCOMPARE(folder->name, imagesName);
        }
    }

    // Blank input is Empty. file: addresses become local paths with escapes decoded, whatever the
    // page folder. Absolute paths are cleaned of . and .. segments. Relative paths are joined to
    // the page folder and cleaned, but stay AsWritten when there is no page folder. Other address
    // schemes stay AsWritten untouched.
    void sources_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pageFolder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "  " << "/site" << int(ImageSource::Empty) << "";
        QTest::newRow("file address") << "file:///site/images/sky.jpg" << "/site" << int(ImageSource::LocalFile)
                                      << "/site/images/sky.jpg";
        QTest::newRow("file address escaped") << "file:///site/my%20sky.jpg" << "/x" << int(ImageSource::LocalFile)
                                              << "/site/my sky.jpg";
        QTest::newRow("absolute path") << "/pictures/./sky.jpg" << "/site" << int(ImageSource::LocalFile)
                                       << "/pictures/sky.jpg";
        QTest::newRow("relative to the page") << "images/sky.jpg" << "/site" << int(ImageSource::LocalFile)
                                              << "/site/images/sky.jpg";
        // /site/pages joined with ../shared/sky.jpg cleans to /site/shared/sky.jpg.
        QTest::newRow("relative going up") << "../shared/sky.jpg" << "/site/pages" << int(ImageSource::LocalFile)
                                           << "/site/shared/sky.jpg";
        QTest::newRow("relative without page folder") << "images/sky.jpg" << "" << int(ImageSource::AsWritten)
                                                      << "images/sky.jpg";
        QTest::newRow("web address") << "http://example.com/a.png" << "/site" << int(ImageSource::AsWritten)
                                     << "http://example.com/a.png";
        QTest::newRow("data address") << "data:image/png;base64,AA" << "/site" << int(ImageSource::AsWritten)
                                      << "data:image/png;base64,AA";
    }
    void sources()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pageFolder);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const ImageSource source = resolveImageSource(typed, pageFolder);
        QCOMPARE(int(source.kind), kind);
        QCOMPARE(source.text, text);
    }

    void copyLandsUnderItsOwnName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("latin") << "sky.jpg";
        QTest::newRow("arabic") << "سماء.gif";
        QTest::newRow("blank in name") << "my sky.jpg";
    }
    void copyLandsUnderItsOwnName()
    {
        QFETCH(QString, fileName);
        // QTemporaryDir removes its folder when it goes out of scope, so each row starts empty.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("from"));
        const QString source = dir.filePath("from/" + fileName);
        QVERIFY(writeFile(source, "picture"));
        // The images folder does not exist yet: the copy makes it.
        const ImagesFolder folder{"images", dir.filePath("site/images")};
        const ImageCopy copy = copyIntoImagesFolder(source, folder);
        QVERIFY2(copy.ok(), qPrintable(copy.error));
        QCOMPARE(copy.fileName, fileName);
        // The reference is the folder name, a slash and the file name, ready to place in the page.
        // The target is the absolute destination, and the source is left in place.
        QCOMPARE(copy.reference, "images/" + fileName);
        QCOMPARE(copy.target, dir.filePath("site/images/" + fileName));
        QCOMPARE(readFile(copy.target), QByteArray("picture"));
        QCOMPARE(readFile(source), QByteArray("picture"));
    }

    void copyReplacesAFileOfThatName()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("images"));
        QVERIFY(writeFile(dir.filePath("images/sky.jpg"), "old picture, longer than the new"));
        // The old file is made readable-only and is longer than the new content. The copy must
        // still replace it, and no trailing bytes of the old file may remain.
        QFile::setPermissions(dir.filePath("images/sky.jpg"), QFileDevice::ReadOwner);
        QVERIFY(writeFile(dir.filePath("sky.jpg"), "new"));
        const ImageCopy copy = copyIntoImagesFolder(dir.filePath("sky.jpg"), {"images", dir.filePath("images")});
        QVERIFY2(copy.ok(), qPrintable(copy.error));
        QCOMPARE(readFile(dir.filePath("images/sky.jpg")), QByteArray("new"));
    }

    // Each row names the file already in the images folder by another spelling. The copy must see
    // that source and target are one file, leave it intact and still succeed with the usual
    // reference.
    void fileAlreadyInTheFolderStays_data()
    {
        QTest::addColumn<QString>("source"); // relative to the temporary folder
        QTest::newRow("same path") << "images/sky.jpg";
        QTest::newRow("spelled differently") << "images/../images/./sky.jpg";
        QTest::newRow("through a link") << "link/sky.jpg";
    }
    void fileAlreadyInTheFolderStays()
    {
        QFETCH(QString, source);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("images"));
        // link is a link to the images folder, so link/sky.jpg reaches the same file by a
        // different path.
        QVERIFY(QFile::link(dir.filePath("images"), dir.filePath("link")));
        QVERIFY(writeFile(dir.filePath("images/sky.jpg"), "picture"));
        const ImageCopy copy = copyIntoImagesFolder(dir.path() + "/" + source, {"images", dir.filePath("images")});
        QVERIFY2(copy.ok(), qPrintable(copy.error));
        QCOMPARE(copy.reference, QString("images/sky.jpg"));
        QCOMPARE(readFile(dir.filePath("images/sky.jpg")), QByteArray("picture"));
    }

    void failedCopyIsToldAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("source is a folder") << "folder";
        QTest::newRow("images path is a file") << "images file";
        QTest::newRow("a folder takes the name") << "name taken";
    }
    // Each row sets up one cause of failure. Every one must give a failed copy with a non-blank
    // error message.
    void failedCopyIsToldAndKeepsTheOldFile()
    {
        QFETCH(QString, situation);
        QTemporaryDir dir;
        QString source = dir.filePath("sky.jpg");
        QString imagesPath = dir.filePath("images");
        // The folder row puts a directory where the source file is expected; every row except
        // missing writes a real source file.
        if (situation == "folder")
            QVERIFY(QDir(dir.path()).mkpath("sky.jpg"));
        else if (situation != "missing")
            QVERIFY(writeFile(source, "new"));
        if (situation == "images file")
            QVERIFY(writeFile(imagesPath, "not a folder"));
        // A directory already named sky.jpg inside images stops the copy from placing a file
        // there.
        if (situation == "name taken")
            QVERIFY(QDir(dir.path()).mkpath("images/sky.jpg"));
        const ImageCopy copy = copyIntoImagesFolder(source, {"images", imagesPath});
        QVERIFY(!copy.ok());
        QVERIFY(!copy.error.trimmed().isEmpty());
        if (situation == "missing")
            QVERIFY(!QFileInfo::exists(imagesPath)); // nothing made for nothing copied
        // When the images path is a file, that file must not be replaced and must keep its
        // content.
        if (situation == "images file")
            QCOMPARE(readFile(imagesPath), QByteArray("not a folder"));
    }

    void failureMessage()
    {
        // The source path and the system's reason are placed into the fixed Arabic message.
        QCOMPARE(copyFailureMessage("/a/sky.jpg", "No space left on device"),
                 QStringLiteral("تعذر نسخ الملف /a/sky.jpg إلى مجلد الصور: No space left on device"));
    }
};

QTEST_GUILESS_MAIN(TestImagesFolder)
#include "test_imagesfolder.moc"
