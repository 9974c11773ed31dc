/*
 * Builds the caption and placeholder path for the n-th new page and finds the folder for
 * placeholders. A function-local static override can point that folder elsewhere.
 */
#include "newpagenames.h"

#include "paths.h"

#include <QDir>
#include <QStandardPaths>

namespace quorvel {

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString newPageCaption(int n)
{
    return QStringLiteral("صفحة جديدة ") + QString::number(n);
}

QString newPagePlaceholder(const QString &folder, int n)
{
    // For n 3 this is "Tem3.htm" joined to the folder.
    return joinPath(folder, QStringLiteral("Tem") + QString::number(n) + QStringLiteral(".htm"));
}

QString newPageFolder()
{
    // An empty override means the application data location is used.
    QString folder = folderOverride();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder and any missing parents are created on every call.
    QDir().mkpath(folder);
    return folder;
}

void setNewPageFolder(const QString &folder)
{
    folderOverride() = folder;
}

} // namespace quorvel
