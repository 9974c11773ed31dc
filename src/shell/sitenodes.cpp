/*
 * The site tree's window-free rules. Node keys are full paths grown from the root folder.
 * Pictures, open actions and menu state come from the end of a name. Renaming a folder moves every
 * key under it by swapping the key's prefix.
 */
#include "sitenodes.h"

#include <paths.h>

namespace quorvel::shell {

namespace {

// This is a plain suffix test with case ignored and no dot required, so "myhtm" matches "htm".
bool endsWithAny(const QString &text, std::initializer_list<QLatin1String> endings)
{
    for (QLatin1String ending : endings) {
        if (text.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString pictureKey(Picture picture)
{
    switch (picture) {
    case Picture::Page: return QLatin1String(kPicturePage);
    case Picture::Image: return QLatin1String(kPictureImage);
    case Picture::OtherFile: return QLatin1String(kPictureOtherFile);
    case Picture::Site: return QLatin1String(kPictureSite);
    case Picture::Folder: return QLatin1String(kPictureFolder);
    case Picture::OpenFolder: return QLatin1String(kPictureOpenFolder);
    }
    // This is reached only for a value outside the enum, and gives an empty key.
    return QString();
}

Picture pictureOfFile(const QString &name)
{
    if (endsWithAny(name, {QLatin1String("htm"), QLatin1String("html")}))
        return Picture::Page;
    if (endsWithAny(name, {QLatin1String("gif"), QLatin1String("bmp"), QLatin1String("jpg")}))
        return Picture::Image;
    return Picture::OtherFile;
}

QString ImageOfFile(const QString &name)
{
    return pictureKey(pictureOfFile(name));
}

QString rootKeyOf(const QString &folder)
{
    QString key = folder;
    // The loop stops at one character, so "/" stays the root; "/site//" becomes "/site".
    while (key.size() > 1 && endsWithSeparator(key))
        key.chop(1);
    return key;
}

QString childKeyOf(const QString &folderKey, const QString &name)
{
    return joinPath(folderKey, name);
}

bool isAtOrUnder(const QString &key, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (key == folder)
        return true;
    // The added separator keeps siblings with longer names out: "/a/bc" is not under "/a/b".
    return key.startsWith(endsWithSeparator(folder) ? folder : folder + QLatin1Char('/'));
}

QString rekeyed(const QString &key, const QString &oldFolder, const QString &newFolder)
{
    if (!isAtOrUnder(key, oldFolder))
        return key;
    // For example, key "/a/b/c.htm" with old "/a/b" and new "/a/x" gives "/a/x/c.htm".
    return newFolder + key.mid(oldFolder.size());
}

bool isAcceptableName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // A NUL character would cut the name short when it reaches a system call.
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

OpenAction openActionFor(const QString &key)
{
    if (endsWithAny(key, {QLatin1String("htm"), QLatin1String("html")}))
        return OpenAction::Page;
    // Opening an "ico" file does nothing, yet pictureOfFile gives it the other-file picture.
    if (endsWithAny(key, {QLatin1String("jpg"), QLatin1String("gif"), QLatin1String("bmp"), QLatin1String("ico")}))
        return OpenAction::Nothing;
    return OpenAction::External;
}

TreeMenuState treeMenuStateFor(NodeKind kind)
{
    const bool file = kind == NodeKind::File;
    // None, Site and Folder all enable only the folder items.
    return {!file, file};
}

} // namespace quorvel::shell
