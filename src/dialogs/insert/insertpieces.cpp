/*
 * Replaces each double quote with &quot;, so a"b becomes a&quot;b.
 */
#include "insertpieces.h"

namespace quorvel {

QString quotedValue(const QString &typed)
{
    QString value = typed;
    value.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return value;
}

} // namespace quorvel
