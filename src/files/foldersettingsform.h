#pragma once

#include "pathlog.h"

#include <QString>

// What the new-page dialog and the page save properties dialog compute from their two
// inputs, the page folder and the images folder name, and what their OK button does
// with them. No widgets: the dialogs show these values.
namespace quorvel {

class FolderSettingsForm
{
public:
    void setPageFolder(const QString &folder);      // Text1
    void setImagesFolderName(const QString &name);  // Text3

    QString pageFolder() const { return m_pageFolder; }
    QString imagesFolderName() const { return m_imagesFolderName; }
    QString imagesFolderPath() const;               // Text2: page folder + name
    QString pageFolderWithSeparator() const;        // Text4

    // The message that stops OK, or an empty text when the inputs are complete.
    QString validationMessage() const;

    PageFolderSettings settings() const;

    // OK after the checks: the old path.log of the page folder is removed, the images
    // folder is created (one level) and path.log is written with the three lines.
    // Each step goes on when the one before failed; false when path.log was not written.
    bool apply() const;

private:
    QString m_pageFolder;
    QString m_imagesFolderName;
};

inline constexpr auto kMsgNoPageFolder = "يجب أن تدخل مسار المجلد الذي تريد حفظ الصفحة فيه";
inline constexpr auto kMsgNoImagesFolderName = "يجب أن تدخل اسم للمجلد الذي تريد حفظ الصفحة فيه";

} // namespace quorvel
