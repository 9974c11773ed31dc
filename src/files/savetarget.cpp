/*
 * Turns a typed file name into a save path under a folder, adding ".htm" only when no page
 * extension is present, and tests for blank names.
 */
#include "savetarget.h"

#include "paths.h"

namespace quorvel {

namespace {

bool hasPageExtension(const QString &name)
{
    for (const auto ext : {".htm", ".html", ".shtml"}) {
        const QString e = QLatin1String(ext);
        // The name must be longer than the extension, so a bare ".htm" is not taken as having one
        // and gets ".htm" appended.
        if (name.size() > e.size() && name.endsWith(e, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString saveTargetPath(const QString &folder, const QString &typedName)
{
    const QString name = typedName.trimmed();
    if (hasPageExtension(name))
        return joinPath(folder, name);
    return joinPath(folder, name + QStringLiteral(".htm"));
}

bool isBlankFileName(const QString &typedName)
{
    return typedName.trimmed().isEmpty();
}

} // namespace quorvel
