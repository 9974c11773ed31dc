/*
 * Builds the main status bar's line, title and file texts by putting an Arabic label before the
 * number or the isolated value.
 */
#include "statustexts.h"

#include "bidiisolate.h"

namespace quorvel::shell {

QString lineText(int line)
{
    return QStringLiteral("الصف ") + QString::number(line);
}

QString titleText(const QString &title)
{
    return QStringLiteral("العنوان: ") + firstStrongIsolate(title);
}

QString fileText(const QString &path)
{
    return QStringLiteral("الملف على:  ") + leftToRightIsolate(path);
}

} // namespace quorvel::shell
