#pragma once

#include "insertpieces.h"

#include <QString>

#include <optional>

// The picture, Flash and media insertion dialogs without a window: their texts, their
// checks and the tags they insert. A file is referred to by its reference in the page's
// images folder ("images/sky.jpg").
namespace quorvel {

enum class MediaKind { Picture, Flash, Media };

// The texts of one of the three dialogs.
struct MediaTexts {
    QString caption;          // the dialog's title
    QString frame;            // the frame around the file box
    QString browseButton;     // the button beside the file box
    QString browseTitle;      // the file chooser's title
    QString filter;           // "description|*.a;*.b|..."
    QString defaultExtension; // added to a typed name without one
    QString missingFile;      // the check of an empty file box
    QString reminder;         // first line of the message after an insertion
};
const MediaTexts &mediaTexts(MediaKind kind);

// The message of a page without (a trustworthy) images folder.
QString noImagesFolderMessage();

// The message after an insertion: the kind's reminder, CR LF, "يجب حفظ الصفحة في المسار
// التالي", CR LF, the page folder.
QString insertedMessage(MediaKind kind, const QString &pageFolder);

// The picture dialog's boxes.
struct PictureInput {
    QString file;         // Text3: the picture's path, chosen or typed
    QString border;       // Text2
    QString width;        // Text4
    QString height;       // Text5
    QString alt;          // Text6
    bool link = false;    // Check1
    QString address;      // Text1
    QString target;       // Combo2
};

// An empty file box, then (link ticked) an empty address.
std::optional<InputProblem> checkPicture(const PictureInput &in);
// An empty file box of the Flash and media dialogs.
std::optional<InputProblem> checkMediaFile(MediaKind kind, const QString &file);

// <IMG SRC="{ref}" border="{Text2}" width="{Text4}" height="{Text5}" alt="{Text6}">, with a
// link: <a href="{Text1}" target="{Combo2}" > + tag + </a>.
QString buildPicture(const PictureInput &in, const QString &reference);
// <embed width="{width}" height="{height}" src="{ref}">
QString buildFlash(const QString &width, const QString &height, const QString &reference);
// <embed width="128" height="128" src="{ref}">
QString buildMedia(const QString &reference);

} // namespace quorvel
