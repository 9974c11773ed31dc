/*
 * Rewrites pasted raw HTML. It does a case-insensitive, non-overlapping substring replacement and
 * uses it to put a full stop before each script opening tag.
 */
#include "rawhtml.h"

namespace quorvel::forms {

QString Replace(const QString &oldstring, const QString &newletter, const QString &oldletter)
{
    if (oldletter.isEmpty())
        return oldstring;
    QString result;
    qsizetype start = 0;
    for (;;) {
        // Each search starts past the previous match, so matches never overlap and `newletter` is
        // never searched again. For example, Replace("aXxb", "-", "x") gives "a--b".
        const qsizetype found = oldstring.indexOf(oldletter, start, Qt::CaseInsensitive);
        if (found < 0)
            break;
        result += QStringView(oldstring).mid(start, found - start);
        result += newletter;
        start = found + oldletter.size();
    }
    result += QStringView(oldstring).mid(start);
    return result;
}

QString markScripts(const QString &html)
{
    // The replacement is written in lower case, so "<SCRIPT src" becomes ".<script src".
    return Replace(html, QStringLiteral(".<script"), QStringLiteral("<script"));
}

} // namespace quorvel::forms
