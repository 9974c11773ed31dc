#pragma once

#include <QString>

// The texts of the page-file commands' messages (shown through the program's one message
// routine, messages.h).
namespace quorvel {

// Texts of the page-file commands.
inline constexpr auto kMsgNoFileName = "يجب إدخال اسم الملف";
inline constexpr auto kMsgNoFileToOpen = " يجب اختيار ملف لفتحه";

// "خطأ في فتح الملف", a line break, "رقم الخطأ: " + number + " " + description.
QString openErrorMessage(qint64 errorNumber, const QString &description);
// "الملف " + name + " موجود. هل تريد استبداله؟": saving over another file.
QString replaceFileQuestion(const QString &name);
// "تعذر حفظ الملف " + path + ": " + reason.
QString saveErrorMessage(const QString &path, const QString &reason);

} // namespace quorvel
