#include "fontsizes.h"

#include <QVariant>

namespace quorvel::shell {

qint16 FontPointSizes(int htmlSize)
{
    if (htmlSize < 1 || htmlSize > 7)
        return 0;
    return kFontPointSizes[htmlSize - 1];
}

QStringList fontSizeItems()
{
    QStringList items;
    for (int n = 1; n <= 7; ++n)
        items << *fontSizeText(n);
    return items;
}

std::optional<QString> fontSizeText(int htmlSize)
{
    if (htmlSize < 1 || htmlSize > 7)
        return std::nullopt;
    return QStringLiteral("%1 (%2 pt)").arg(htmlSize).arg(FontPointSizes(htmlSize));
}

std::optional<QString> fontSizeText(const QVariant &reported)
{
    // The surface reports a number, or a text such as "3"; anything else (an empty
    // answer for mixed sizes, "+1") is no size.
    bool ok = false;
    const int n = reported.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return fontSizeText(n);
}

QString fontSizeValue(const QString &boxText)
{
    return boxText.left(1);
}

} // namespace quorvel::shell
