#pragma once

#include <QString>

// Names of new, never saved pages: the caption "صفحة جديدة " + n and the placeholder
// file "Tem" + n + ".htm" in the user's writable data folder (no such file is written;
// it only gives the page a place for its temporary file "Tem" + n + "tmp.htm").
namespace quorvel {

QString newPageCaption(int n);
QString newPagePlaceholder(const QString &folder, int n);

// The folder that holds the placeholders and their temporary files: the user's
// writable application data folder, created when missing. Tests point it elsewhere.
QString newPageFolder();
void setNewPageFolder(const QString &folder); // empty: back to the default

} // namespace quorvel
