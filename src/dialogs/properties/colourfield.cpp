/*
 * Turns a colour attribute into picker and transparency state and back again, so that a colour the
 * user never touched is written exactly as it was read.
 */
#include "colourfield.h"

#include "colorconv.h"

#include <QRegularExpression>

namespace quorvel {

QString ColourField::attributeText() const
{
    // An untouched field gives back the page's own text, so a colour name or an unusual spelling
    // survives unchanged.
    if (!isTouched())
        return original;
    return transparent ? QString() : ColorToText(colour);
}

ColourField colourFieldOf(const QString &attributeText, qint32 fallback, bool fallbackTransparent)
{
    static const QRegularExpression hexColour(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
    ColourField field;
    field.original = attributeText;
    const QString text = attributeText.trimmed();
    // Only six hex digits reach TextToColor. Text like "red" or an empty attribute fails the
    // pattern, so the field shows the fallback.
    const std::optional<qint32> read = hexColour.match(text).hasMatch() ? TextToColor(text) : std::nullopt;
    field.startColour = read.value_or(fallback);
    field.startTransparent = !read && fallbackTransparent;
    field.colour = field.startColour;
    field.transparent = field.startTransparent;
    return field;
}

} // namespace quorvel
