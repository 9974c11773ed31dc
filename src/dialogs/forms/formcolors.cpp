/*
 * Thin wrappers over ColorToText: one returns its text whole, the other drops the first character.
 */
#include "formcolors.h"

#include "colorconv.h"

namespace quorvel::forms {

QString ColorToHtml(qint32 color)
{
    return ColorToText(color);
}

QString ColorToHex(qint32 color)
{
    return ColorToText(color).mid(1);
}

} // namespace quorvel::forms
