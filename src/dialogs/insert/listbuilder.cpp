/*
 * Wraps each item in LI tags inside a single UL or OL element.
 */
#include "listbuilder.h"

namespace quorvel {

QString buildList(const ListInput &input)
{
    // The tag carries its ">", so it serves both ends; with no items the result is <UL></UL>.
    const QString tag = input.numbered ? QStringLiteral("OL>") : QStringLiteral("UL>");
    QString text = QLatin1Char('<') + tag;
    for (const QString &item : input.items)
        text += QStringLiteral("<LI>") + item + QStringLiteral("</LI>");
    return text + QStringLiteral("</") + tag;
}

} // namespace quorvel
