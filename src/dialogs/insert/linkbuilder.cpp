/*
 * Lists the link targets, checks the two required boxes and assembles the anchor tag.
 */
#include "linkbuilder.h"

namespace quorvel {

QStringList addLinkTargets()
{
    return {QStringLiteral("_Self"), QStringLiteral("Top"), QStringLiteral("_blank"),
            QStringLiteral("_parent")};
}

std::optional<InputProblem> checkLink(const AddLinkInput &input)
{
    // The address is checked first: with both boxes empty, only its message shows and Text1 gets
    // the focus.
    if (input.address.isEmpty())
        return InputProblem{QString::fromUtf8(kMsgNoLinkAddress), QStringLiteral("Text1")};
    if (input.description.isEmpty())
        return InputProblem{QString::fromUtf8(kMsgNoLinkDescription), QStringLiteral("Text2")};
    return std::nullopt;
}

QString buildLink(const AddLinkInput &input)
{
    // Address, target and title are escaped; the description goes in as typed.
    return QStringLiteral("<a href=\"") + quotedValue(input.address)
        + QStringLiteral("\" target=\"") + quotedValue(input.target)
        + QStringLiteral("\" TITLE=\"") + quotedValue(input.title)
        + QStringLiteral("\" >") + input.description + QStringLiteral("</a>");
}

} // namespace quorvel
