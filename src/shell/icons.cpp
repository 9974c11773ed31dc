/*
 * Builds a command's icon from the bundled SVG named by picture, preferring the theme icon named
 * by icon when one is given.
 */
#include "icons.h"

#include "commandtable.h"

#include <QString>

namespace quorvel::shell {

QIcon commandIcon(const CommandSpec &c)
{
    const QIcon bundled(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(c.picture)));
    // A null theme name skips the theme lookup.
    if (!c.icon)
        return bundled;
    return QIcon::fromTheme(QString::fromLatin1(c.icon), bundled);
}

} // namespace quorvel::shell
