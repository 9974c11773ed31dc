#pragma once

#include <QString>

namespace quorvel {

// The file a page is saved to from a folder and the name typed in a save dialog: the
// name gets ".htm" unless it already ends with a page extension (.htm, .html, .shtml,
// any case), so "index.htm" is not doubled into "index.htm.htm".
QString saveTargetPath(const QString &folder, const QString &typedName);

// No name was typed (blanks alone count as none).
bool isBlankFileName(const QString &typedName);

} // namespace quorvel
