#pragma once

#include <QString>
#include <QStringList>

// The 25 ready-made designs shipped in the data folder: which template folder each option
// of the installer uses, the pictures its page shows, and where the files lie.
//
// Options 1 to 12 offer the designs of the older release, in reverse order of their
// folders (option 1 is folder 12); options 13 to 25 use the folder of the same number.
namespace quorvel {

inline constexpr int kFirstTemplateOption = 1;
inline constexpr int kLastTemplateOption = 25;
inline constexpr int kFirstOldTemplateOption = 1;  // the older release: options 1 to 12
inline constexpr int kLastOldTemplateOption = 12;
inline constexpr int kFirstNewTemplateOption = 13; // the new release: options 13 to 25

enum class TemplateSet { New, Old };

bool isTemplateOption(int option);
TemplateSet templateSetOf(int option);
// The option chosen when a set is picked: 13 for the new release, 1 for the old.
int firstTemplateOption(TemplateSet set);

// The template folder of an option (0 for a number that is no option).
int templateFolderOf(int option);

// "القالب الأول" ... "القالب الخامس والعشرون".
QString templateOptionCaption(int option);

// The file names, in the template's images folder, of every picture the option's page
// shows; the installer copies exactly these.
QStringList templatePictures(int option);

// Paths under the data folder: templ/<f>/index.htm, templ/<f>/images, tmpl/<n>.jpg.
QString templatePagePath(const QString &dataFolder, int option);
QString templateImagesFolder(const QString &dataFolder, int option);
QString templatePreviewPath(const QString &dataFolder, int option);

} // namespace quorvel
