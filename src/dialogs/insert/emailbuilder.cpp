/*
 * Validates and builds the mailto link of the e-mail dialog. The focus names it returns are looked
 * up by object name in the dialog.
 */
#include "emailbuilder.h"

namespace quorvel {

std::optional<InputProblem> checkEmail(const EmailInput &input)
{
    if (input.address.isEmpty())
        return InputProblem{QString::fromUtf8(kMsgNoEmailAddress), QStringLiteral("txtEMail")};
    if (input.description.isEmpty())
        return InputProblem{QString::fromUtf8(kMsgNoEmailDescription), QStringLiteral("txtDesc")};
    return std::nullopt;
}

QString buildEmail(const EmailInput &input)
{
    const QString subject = input.withSubject ? QStringLiteral("?subject=") + input.subject : QString();
    return QStringLiteral("<A HREF=\"mailto:") + quotedValue(input.address + subject)
        + QStringLiteral("\">") + input.description + QStringLiteral("</A>");
}

} // namespace quorvel
