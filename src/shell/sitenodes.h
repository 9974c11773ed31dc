#pragma once

#include <QString>

// What the site tree knows about its nodes without a window: their keys, their pictures,
// what opening one does and which items of the tree's menu apply to it.
namespace quorvel::shell {

// The picture keys of the tree's nodes.
inline constexpr auto kPicturePage = "file";       // a page (.htm, .html)
inline constexpr auto kPictureImage = "image";     // a picture (.gif, .bmp, .jpg)
inline constexpr auto kPictureOtherFile = "!file"; // any other file
inline constexpr auto kPictureSite = "!open";      // the site folder, the root
inline constexpr auto kPictureFolder = "closed";   // a subfolder, collapsed
inline constexpr auto kPictureOpenFolder = "open"; // a subfolder, expanded

enum class Picture { Page, Image, OtherFile, Site, Folder, OpenFolder };
// The picture's key ("file", "image", ...).
QString pictureKey(Picture picture);

// The picture of a file node by its name, compared in any case: "file" for a name ending
// in "htm" or "html", "image" for "gif", "bmp" or "jpg", else "!file".
Picture pictureOfFile(const QString &name);
QString ImageOfFile(const QString &name);

// The root's key: the folder without a trailing separator (the file system's root keeps
// its separator).
QString rootKeyOf(const QString &folder);
// A child's key: the folder's key, a separator unless it ends in one, and the name.
QString childKeyOf(const QString &folderKey, const QString &name);

// The key of a node after the folder oldFolder was renamed to newFolder: the folder itself
// and everything under it follow; other keys stay.
QString rekeyed(const QString &key, const QString &oldFolder, const QString &newFolder);

// Whether key is folder or lies anywhere under it.
bool isAtOrUnder(const QString &key, const QString &folder);

// A name a node may be renamed to: not empty, no separator, not "." or "..", which would
// all put the file somewhere else than beside its old name.
bool isAcceptableName(const QString &name);

enum class NodeKind { None, Site, Folder, File };

// What opening a file node does, by the end of its key compared in any case.
enum class OpenAction {
    Page,     // "htm", "html": opened as a page with its folder's settings
    Nothing,  // "jpg", "gif", "bmp", "ico": nothing is opened
    External, // anything else: the desktop's default program
};
OpenAction openActionFor(const QString &key);

// Which items of the tree's menu a node enables: the collapse and expand items for the
// site and its folders, the file items (delete, copy, move, rename, open) for a file.
// Without a selected node only the folder items apply.
struct TreeMenuState {
    bool folderItems = true;
    bool fileItems = false;
};
TreeMenuState treeMenuStateFor(NodeKind kind);

} // namespace quorvel::shell
