#pragma once

#include <QString>

// The site tree's questions and messages.
namespace quorvel::shell {

inline QString deleteQuestion(const QString &name)
{
    return QStringLiteral("هل تريد نقل الملف ") + name + QStringLiteral(" إلى سلة المحذوفات؟");
}

inline QString replaceQuestion(const QString &name)
{
    return QStringLiteral("يوجد ملف بالاسم ") + name + QStringLiteral(" في المجلد المختار. هل تريد استبداله؟");
}

inline QString operationFailedMessage(const QString &name, const QString &reason)
{
    return QStringLiteral("تعذرت العملية على الملف ") + name + QStringLiteral(": ") + reason;
}

inline QString executeFailedMessage(const QString &name)
{
    return QStringLiteral("Failed to execute ") + name;
}

// Why a new name is refused before anything on disk is touched.
inline QString badNameReason()
{
    return QStringLiteral("الاسم الجديد غير صالح");
}

} // namespace quorvel::shell
