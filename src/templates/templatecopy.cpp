#include "templatecopy.h"

#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quorvel {

namespace {

// Reads from and writes to the two paths; on failure says why in *reason.
bool copyReplacing(const QString &from, const QString &to, QString *reason)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *reason = source.errorString();
        return false;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        *reason = source.errorString();
        return false;
    }
    // Written beside the target and renamed over it at the end, so that a failed copy
    // leaves an existing file as it was.
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit()) {
        *reason = target.errorString();
        target.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

QString installedPagePath(const QString &targetFolder)
{
    return joinPath(targetFolder, QStringLiteral("index.htm"));
}

QString installedImagesFolder(const QString &targetFolder)
{
    return joinPath(targetFolder, QStringLiteral("images"));
}

bool folderHoldsPage(const QString &targetFolder)
{
    return QFileInfo::exists(installedPagePath(targetFolder));
}

TemplateCopyResult copyTemplate(const TemplateSource &source, const QString &targetFolder)
{
    TemplateCopyResult result;
    QString reason;
    if (!copyReplacing(source.pagePath, installedPagePath(targetFolder), &reason)) {
        result.message = templateCopyErrorMessage(targetFolder, reason);
        return result;
    }
    const QString images = installedImagesFolder(targetFolder);
    QDir().mkdir(images);
    for (const QString &name : source.pictures) {
        QString ignored;
        copyReplacing(joinPath(source.imagesFolder, name), joinPath(images, name), &ignored);
    }
    result.ok = true;
    return result;
}

QString templateCopyErrorMessage(const QString &targetFolder, const QString &reason)
{
    return QStringLiteral("تعذر نسخ القالب إلى ") + targetFolder + QStringLiteral(": ") + reason;
}

} // namespace quorvel
