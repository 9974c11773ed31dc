#include "attributevalues.h"

namespace quorvel::forms {

namespace {

// A bare value ends at a blank or a quote, so such values need quoting. For example, Post stays
// bare, while my form, a=b or an empty value come back in double quotes.
bool needsQuotes(const QString &value)
{
    if (value.isEmpty())
        return true;
    for (const QChar c : value) {
        if (c.isSpace())
            return true;
        switch (c.unicode()) {
        case '"': case '\'': case '=': case '<': case '>': case '`':
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

QString insideQuotes(const QString &value)
{
    QString out = value;
    // Only the double quote is rewritten; &, < and everything else pass through exactly as typed.
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

QString bareOrQuoted(const QString &value)
{
    if (!needsQuotes(value))
        return value;
    return QLatin1Char('"') + insideQuotes(value) + QLatin1Char('"');
}

} // namespace quorvel::forms
