/*
 * Checks and builds the named-anchor paragraph that the bookmark dialog inserts. The focus name
 * "Text1" returned by the check is looked up by that name in the dialog.
 */
#include "bookmarkbuilder.h"

namespace quorvel {

std::optional<InputProblem> checkBookmark(const QString &name)
{
    if (name.isEmpty())
        return InputProblem{QString::fromUtf8(kMsgNoBookmarkName), QStringLiteral("Text1")};
    return std::nullopt;
}

QString buildBookmark(const QString &name)
{
    return QStringLiteral("<p><a name=\"") + quotedValue(name) + QStringLiteral("\"></a></p>");
}

} // namespace quorvel
