/*
 * Assembles the Arabic texts of page-file messages from fixed phrases and the caller's values.
 */
#include "filemessages.h"

namespace quorvel {

// For error 5 and description d, the result is the heading, a line break, the number label, 5, a
// space and d.
QString openErrorMessage(qint64 errorNumber, const QString &description)
{
    return QStringLiteral("خطأ في فتح الملف") + QLatin1Char('\n') + QStringLiteral("رقم الخطأ: ")
        + QString::number(errorNumber) + QLatin1Char(' ') + description;
}

QString replaceFileQuestion(const QString &name)
{
    return QStringLiteral("الملف ") + name + QStringLiteral(" موجود. هل تريد استبداله؟");
}

QString saveErrorMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("تعذر حفظ الملف ") + path + QStringLiteral(": ") + reason;
}

} // namespace quorvel
