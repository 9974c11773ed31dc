/*
 * Decides where pictures, movies and sounds put into a page are copied and how the page refers to
 * each copy. trustedImagesFolder accepts an images folder only when its settings point to the page
 * folder joined with a plain name. resolveImageSource turns typed text into an absolute local path
 * or keeps it as written. copyIntoImagesFolder takes an ImagesFolder like the one
 * trustedImagesFolder returns and copies a local file into it through a temporary file. Its
 * ImageCopy carries the target, the page reference and any error, which copyFailureMessage turns
 * into the Arabic report. No state is kept between calls.
 */
#include "imagesfolder.h"

#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace quorvel {

bool isPlainFolderName(const QString &name)
{
    // A backslash is a plain character here, but browsers read it as a separator in the
    // page's references: it is refused as well.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

std::optional<ImagesFolder> trustedImagesFolder(const PageFolderSettings &settings)
{
    // A relative page folder gives no fixed place to compare against, so it is refused as well.
    if (!isPlainFolderName(settings.imagesFolderName) || !QDir::isAbsolutePath(settings.pageFolder))
        return std::nullopt;
    const QString expected = QDir::cleanPath(imagesFolderPathFor(settings.pageFolder, settings.imagesFolderName));
    // Both sides are cleaned, so "/site/./images/" equals "/site/images"; any other path, one
    // leading out through "..", for instance, yields nothing.
    if (QDir::cleanPath(settings.imagesFolderPath) != expected)
        return std::nullopt;
    return ImagesFolder{settings.imagesFolderName, expected};
}

QString imagesReference(const QString &imagesFolderName, const QString &fileName)
{
    return imagesFolderName + QLatin1Char('/') + fileName;
}

ImageSource resolveImageSource(const QString &typed, const QString &pageFolder)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QString local = QUrl(text).toLocalFile();
        // An empty result means the text is no usable local file address; it then falls to the
        // scheme test below and is kept as written.
        if (!local.isEmpty())
            return {ImageSource::LocalFile, QDir::cleanPath(local)};
    }
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (scheme.match(text).hasMatch())
        return {ImageSource::AsWritten, text};
    if (QDir::isAbsolutePath(text))
        return {ImageSource::LocalFile, QDir::cleanPath(text)};
    if (!QDir::isAbsolutePath(pageFolder))
        return {ImageSource::AsWritten, text};
    // "pics/sky.jpg" with page folder "/site" gives "/site/pics/sky.jpg"; "../x.png" gives
    // "/x.png" after cleaning.
    return {ImageSource::LocalFile, QDir::cleanPath(QDir(pageFolder).filePath(text))};
}

namespace {

bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A file that does not exist has an empty canonical path, so a missing target never counts as
    // the same file.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Source to target through a temporary file that replaces the target only when complete;
// the images folder is made on the way. Empty on success, else the reason.
QString copyReplacing(const QString &source, const ImagesFolder &folder, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    // The folder is made only once the source has opened, so an unreadable source creates nothing.
    if (!QDir().mkpath(folder.path))
        return QStringLiteral("Cannot create the folder ") + folder.path;
    QSaveFile out(target);
    // A read-only copy of an earlier insertion is still replaced.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return in.errorString();
        if (n == 0)
            break;
        // Returning before commit leaves the temporary file uncommitted, and the old target stays
        // whole.
        if (out.write(buffer, n) != n)
            return out.errorString();
    }
    if (!out.commit())
        return out.errorString();
    return {};
}

} // namespace

ImageCopy copyIntoImagesFolder(const QString &source, const ImagesFolder &folder)
{
    ImageCopy copy;
    // All three fields are filled before any check, so even a failed copy reports its target and
    // reference.
    copy.fileName = LastComponent(source);
    copy.target = joinPath(folder.path, copy.fileName);
    copy.reference = imagesReference(folder.name, copy.fileName);
    if (copy.fileName.isEmpty()) {
        copy.error = QStringLiteral("No file name");
        return copy;
    }
    // The source already is the target: success, with nothing copied.
    if (sameFile(source, copy.target))
        return copy;
    copy.error = copyReplacing(source, folder, copy.target);
    return copy;
}

QString copyFailureMessage(const QString &source, const QString &reason)
{
    return QStringLiteral("تعذر نسخ الملف ") + source + QStringLiteral(" إلى مجلد الصور: ") + reason;
}

} // namespace quorvel
