#pragma once

#include "pathlog.h"

#include <QString>

#include <optional>

// The images folder of a page: where every picture, movie and sound put into the page is
// copied, and how the page refers to the copy (relative to the page folder).
namespace quorvel {

struct ImagesFolder {
    QString name; // the folder's name inside the page folder ("images")
    QString path; // its full path
};

// A name that stays inside the folder it is joined to: not empty, no separator, not "." or "..".
bool isPlainFolderName(const QString &name);

// The page's images folder, when its settings may be trusted: a path.log travels with a
// site folder, so only a path that is the page folder joined with a plain folder name is
// taken. Nothing when the name is empty or the path points anywhere else.
std::optional<ImagesFolder> trustedImagesFolder(const PageFolderSettings &settings);

// How the page refers to a file of its images folder: "images/sky.jpg".
QString imagesReference(const QString &imagesFolderName, const QString &fileName);

// What a typed or chosen source of a picture, movie or sound names.
struct ImageSource {
    enum Kind {
        Empty,     // nothing typed
        AsWritten, // an address (http:, data:, ...) or a relative path with no page folder
        LocalFile, // a file on this machine: `text` is its absolute path
    };
    Kind kind = Empty;
    QString text;
};
// "file://" addresses become paths; a relative path is taken from the page's folder, never
// from the program's current folder.
ImageSource resolveImageSource(const QString &typed, const QString &pageFolder);

// The outcome of a copy into the images folder.
struct ImageCopy {
    QString fileName;  // the file's own name
    QString target;    // where it is (or would be) in the images folder
    QString reference; // name/file, for the page
    QString error;     // why the copy failed; empty on success

    bool ok() const { return error.isEmpty(); }
};

// Copies the file at source into the images folder under its own name, replacing a file of
// that name (atomically: a failed copy leaves the old file whole). A file that already is in
// the images folder is left as it is, never copied onto itself. The images folder is created
// when it does not exist yet.
ImageCopy copyIntoImagesFolder(const QString &source, const ImagesFolder &folder);

// The report of a failed copy: "تعذر نسخ الملف {source} إلى مجلد الصور: {reason}".
QString copyFailureMessage(const QString &source, const QString &reason);

} // namespace quorvel
