/*
 * Reads a page's body attributes, title and declared charset into PageValues, and turns PageValues
 * back into an ordered list of body attribute changes. Both directions walk the same name tables
 * by index, so colours[i] and margins[i] mean the same attribute when read and when written.
 */
#include "pagevalues.h"

#include "htmlelement.h"

namespace quorvel {

AttributeChange changeToText(const QString &name, const QString &text)
{
    // An empty text becomes nullopt, which removes the attribute: changeToText("text", "") gives
    // {"text", nothing}, while "0" is kept as text.
    return {name, text.isEmpty() ? std::nullopt : std::optional<QString>(text)};
}

PageValues pageValuesOf(const HtmlElement &body, const QString &title, const QByteArray &charset)
{
    PageValues values;
    values.title = title;
    for (size_t i = 0; i < values.colours.size(); ++i) {
        // Slot i pairs the i-th name with the i-th default, so colours[0] is bgcolor with white
        // 0xFFFFFF as its default.
        values.colours[i] = colourFieldOf(body.attribute(QLatin1String(kPageColourAttributes[i])),
                                          kPageColourDefaults[i], false);
    }
    values.background = body.attribute(QStringLiteral("background"));
    // Trimmed and compared without case, so " FIXED " counts as fixed; any other value, or no
    // attribute, gives false.
    values.fixedBackground = body.attribute(QStringLiteral("bgproperties")).trimmed().compare(
                                 QLatin1String("fixed"), Qt::CaseInsensitive)
                             == 0;
    for (size_t i = 0; i < values.margins.size(); ++i)
        values.margins[i] = body.attribute(QLatin1String(kPageMarginAttributes[i]));
    values.encoding = encodingOfCharset(charset);
    return values;
}

AttributeWrites bodyAttributeWrites(const PageValues &values, const std::optional<QString> &background)
{
    AttributeWrites writes;
    for (size_t i = 0; i < values.colours.size(); ++i)
        writes.append(changeToText(QLatin1String(kPageColourAttributes[i]), values.colours[i].attributeText()));
    // No background means no change at all, whereas an empty one removes the attribute.
    if (background)
        writes.append(changeToText(QStringLiteral("background"), *background));
    // Unchecked writes an empty text, so bgproperties is removed rather than given another value.
    writes.append(changeToText(QStringLiteral("bgproperties"), values.fixedBackground ? QStringLiteral("fixed") : QString()));
    for (size_t i = 0; i < values.margins.size(); ++i)
        writes.append(changeToText(QLatin1String(kPageMarginAttributes[i]), values.margins[i]));
    return writes;
}

bool isMarginText(const QString &typed)
{
    // An empty text passes because the loop never runs; only ASCII digits pass, so "12" is
    // accepted and "-1" or "1a" are not.
    for (const QChar c : typed) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace quorvel
