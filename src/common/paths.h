#pragma once

#include <QString>

// Path helpers used wherever a folder and a name are joined or split. The separator is
// "/" on this platform; a folder that already ends with one gets no second.
namespace quorvel {

bool endsWithSeparator(const QString &folder);

// folder + separator (unless folder already ends with one) + name.
QString joinPath(const QString &folder, const QString &name);

// A trailing separator is removed; the text after the last separator; a path without
// separator is returned whole.
QString LastComponent(const QString &path);

// A trailing separator is removed; the text before the last separator; the root keeps
// its separator ("/x" gives "/"); a path without separator is returned whole.
QString FolderOf(const QString &path);

// The temporary file of a page: the page's path without its last four characters,
// then "tmp.htm" ("/site/index.htm" gives "/site/indextmp.htm").
QString temporaryFileOf(const QString &pagePath);

// The folder of the shipped data (templates, previews): `<prefix>/share/quorvel` of an
// installed program, found from the executable's folder `<prefix>/bin`; else the source
// tree's data folder, for a program run from its build folder.
QString programDataFolder();

// The rule behind programDataFolder(), for any executable folder and source data folder.
QString programDataFolderFor(const QString &executableFolder, const QString &sourceDataFolder);

// The folder of the design view's spelling dictionaries (.bdic): the installed
// `<prefix>/share/quorvel/qtwebengine_dictionaries` when it exists beside the executable's
// `<prefix>/bin`, else the one the build converted them into.
QString spellingDictionariesFolder(const QString &executableFolder);
QString spellingDictionariesFolderFor(const QString &executableFolder, const QString &buildFolder);

} // namespace quorvel
