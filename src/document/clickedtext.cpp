/*
 * Finds the first case-insensitive match; the length is set only if the exact-case text occurs
 * somewhere in source.
 */
#include "clickedtext.h"

namespace quorvel {

TextSpan findClickedText(const QString &source, const QString &clickedText)
{
    const QString wanted = clickedText.trimmed();
    if (wanted.isEmpty())
        return {};
    const qsizetype found = source.indexOf(wanted, 0, Qt::CaseInsensitive);
    if (found < 0)
        return {};
    return {found, source.contains(wanted, Qt::CaseSensitive) ? wanted.size() : 0};
}

} // namespace quorvel
