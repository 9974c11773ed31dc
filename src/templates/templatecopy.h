#pragma once

#include <QString>
#include <QStringList>

// Copying one template into the folder the user chose: the page becomes index.htm there,
// its pictures go into the folder's images folder.
namespace quorvel {

struct TemplateSource {
    QString pagePath;     // the template's index.htm
    QString imagesFolder; // the template's images folder
    QStringList pictures; // names in imagesFolder that the page shows
};

struct TemplateCopyResult {
    bool ok = false;
    QString message; // why the page could not be copied, for the user
};

// The installed page and its images folder inside the target folder.
QString installedPagePath(const QString &targetFolder);
QString installedImagesFolder(const QString &targetFolder);

// True when the target folder already holds an index.htm that installing would replace.
bool folderHoldsPage(const QString &targetFolder);

// Copies the page to the target's index.htm, replacing one that is there, then makes the
// images folder (an existing one is fine) and copies every listed picture into it,
// replacing pictures of the same name. The page is written whole or not at all; if it
// cannot be read or written nothing else is done and the result says why. A picture that
// cannot be copied is skipped: the page still opens, only without that picture.
TemplateCopyResult copyTemplate(const TemplateSource &source, const QString &targetFolder);

// Texts of the template installer.
inline constexpr auto kMsgNoTemplateFolder = "يجب أن تدخل مسار المجلد الذي تريد حفظ القالب فيه";
inline constexpr auto kAskReplaceTemplatePage = "يوجد ملف index.htm في المجلد المختار. هل تريد استبداله؟";
// "تعذر نسخ القالب إلى " + folder + ": " + reason.
QString templateCopyErrorMessage(const QString &targetFolder, const QString &reason);

} // namespace quorvel
