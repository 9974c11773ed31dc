#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message box and folder browser of the page-file commands goes through here, so
// that tests can answer them without a window waiting for a click.
namespace quorvel {

enum class FileMessageKind {
    Plain,    // a dialog's check of its input: plain box, OK button
    Critical, // opening a page failed
    Warning,  // writing a page failed
};

using FileMessageHook = std::function<void(QWidget *parent, FileMessageKind kind, const QString &text)>;
// Returns the chosen folder, or an empty text when the user cancelled.
using FolderChooserHook = std::function<QString(QWidget *parent, const QString &title)>;

void showFileMessage(QWidget *parent, FileMessageKind kind, const QString &text);
QString chooseFolder(QWidget *parent, const QString &title);

// An empty hook puts the standard one back.
void setFileMessageHook(FileMessageHook hook);
void setFolderChooserHook(FolderChooserHook hook);

// Texts of the page-file commands.
inline constexpr auto kMsgNoFileName = "يجب إدخال اسم الملف";
inline constexpr auto kMsgNoFileToOpen = " يجب اختيار ملف لفتحه";

// "خطأ في فتح الملف", a line break, "رقم الخطأ: " + number + " " + description.
QString openErrorMessage(qint64 errorNumber, const QString &description);
// "تعذر حفظ الملف " + path + ": " + reason.
QString saveErrorMessage(const QString &path, const QString &reason);

} // namespace quorvel
