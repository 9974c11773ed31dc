/*
 * String helpers for paths that use "/" as the only separator, plus the lookup of the shipped data
 * and dictionary folders. joinPath, LastComponent and FolderOf work on text alone and never touch
 * the disk. The two *For functions check whether the installed folder exists above the
 * executable's folder, and otherwise fall back to the folder fixed at build time.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvel {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/');
}

QString withoutTrailingSeparator(const QString &path)
{
    // Only one trailing separator is dropped, and a lone "/" is kept so that the root stays a
    // path.
    if (path.size() > 1 && isSeparator(path.back()))
        return path.left(path.size() - 1);
    return path;
}

} // namespace

bool endsWithSeparator(const QString &folder)
{
    return !folder.isEmpty() && isSeparator(folder.back());
}

QString joinPath(const QString &folder, const QString &name)
{
    if (endsWithSeparator(folder))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString LastComponent(const QString &path)
{
    const QString p = withoutTrailingSeparator(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    // Without a separator the path is its own last component, so "page.htm" gives "page.htm".
    if (slash < 0)
        return p;
    return p.mid(slash + 1);
}

QString FolderOf(const QString &path)
{
    const QString p = withoutTrailingSeparator(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    // Example: "/a/b/" becomes "/a/b", its last slash is at 2, and the result is "/a". For "/x"
    // the slash is at 0, which the next check turns into the root.
    if (slash < 0)
        return p;
    if (slash == 0)
        return QStringLiteral("/");
    return p.left(slash);
}

QString temporaryFileOf(const QString &pagePath)
{
    // The count is clamped to zero because left() with a negative count returns the whole text;
    // with the clamp, a path under four characters gives just "tmp.htm".
    return pagePath.left(qMax<qsizetype>(0, pagePath.size() - 4)) + QStringLiteral("tmp.htm");
}

QString programDataFolderFor(const QString &executableFolder, const QString &sourceDataFolder)
{
    // cleanPath folds the "..", so "/usr/bin" gives "/usr/share/quorvel".
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/quorvel"));
    if (QFileInfo(installed).isDir())
        return installed;
    return sourceDataFolder;
}

QString programDataFolder()
{
    return programDataFolderFor(QCoreApplication::applicationDirPath(),
                                QStringLiteral(QUORVEL_SOURCE_DATA_DIR));
}

QString spellingDictionariesFolderFor(const QString &executableFolder, const QString &buildFolder)
{
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/quorvel/qtwebengine_dictionaries"));
    if (QFileInfo(installed).isDir())
        return installed;
    return buildFolder;
}

QString spellingDictionariesFolder(const QString &executableFolder)
{
    return spellingDictionariesFolderFor(executableFolder, QStringLiteral(QUORVEL_BUILD_DICTIONARIES_DIR));
}

} // namespace quorvel
