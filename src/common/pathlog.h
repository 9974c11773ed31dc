#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// path.log: the record in a page folder of where the page's pictures go. Three lines
// with CR LF: the page folder, the images folder's full path, the images folder's name.
namespace quorvel {

inline constexpr auto kPathLogName = "path.log";

struct PageFolderSettings {
    QString pageFolder;       // line 1 (the document window's Text1)
    QString imagesFolderPath; // line 2 (Text3)
    QString imagesFolderName; // line 3 (Text2)
};

// The images folder's full path for a page folder and a name: no doubled separator.
QString imagesFolderPathFor(const QString &pageFolder, const QString &imagesFolderName);

// The path.log file of a folder.
QString pathLogFileOf(const QString &folder);

// The lines of path.log's bytes (UTF-8), at most three; a line ends at CR LF, LF or a
// lone CR, so no line keeps a CR. A final line end does not start an empty line.
QStringList parsePathLogLines(QByteArrayView bytes);

// The lines of a folder's path.log, at most three (fewer when the file has fewer);
// CR LF or LF line ends. Empty and false when there is no readable file.
bool readPathLogLines(const QString &folder, QStringList *lines);

// The settings a folder's path.log records (missing lines empty); nothing when there is no
// readable file.
std::optional<PageFolderSettings> readPathLog(const QString &folder);

// Writes the three lines with CR LF, replacing any old file. False on failure.
bool writePathLog(const QString &folder, const PageFolderSettings &settings, QString *error = nullptr);

} // namespace quorvel
