/*
 * Holds the one menu style of the run and turns the style dialog's choices into CSS rule strings.
 * menuStyleAttribute joins those rules into a style attribute for the select tag. The file also
 * supplies the dialog's size, weight and slant lists.
 */
#include "menustyle.h"

#include "attributevalues.h"

namespace quorvel::forms {

MenuStyle &sharedMenuStyle()
{
    static MenuStyle style;
    return style;
}

MenuStyle menuStyleFrom(const MenuStyleChoices &choices)
{
    MenuStyle style;
    style.useDefault = choices.useDefault;
    // Every rule except the last ends in "; " so the rules join directly; backgroundRule, always
    // last, ends in ";" alone.
    style.fontFaceRule = QLatin1String("font-family:") + choices.font + QLatin1String("; ");
    style.fontSizeRule = QLatin1String("font-size:") + choices.size + QLatin1String("; ");
    // Decorations are always written in the order overline, line-through, underline, and the
    // trailing space is chopped: overline with underline gives "text-decoration:overline
    // underline; ".
    QString decorations;
    if (choices.overline)
        decorations += QLatin1String("overline ");
    if (choices.lineThrough)
        decorations += QLatin1String("line-through ");
    if (choices.underline)
        decorations += QLatin1String("underline ");
    if (!decorations.isEmpty()) {
        decorations.chop(1);
        style.decorationRule = QLatin1String("text-decoration:") + decorations + QLatin1String("; ");
    }
    if (choices.weight == MenuFontWeight::Bold)
        style.fontWeightRule = QStringLiteral("font-weight:bold; ");
    if (choices.slant == MenuFontSlant::Italic)
        style.fontStyleRule = QStringLiteral("font-style:italic; ");
    style.colorRule = QLatin1String("color:") + choices.fontColor + QLatin1String("; ");
    style.backgroundRule = QLatin1String("background-Color:") + choices.backColor + QLatin1Char(';');
    return style;
}

QString menuStyleAttribute(const MenuStyle &style)
{
    // useDefault overrides any rules the record holds; those rules stay in it.
    if (style.useDefault)
        return {};
    // A font name is the one value here that comes from outside; a quote in it would end
    // the attribute.
    return QLatin1String(" style=\"")
        + insideQuotes(style.fontFaceRule + style.fontSizeRule + style.fontWeightRule + style.fontStyleRule
                       + style.decorationRule + style.colorRule + style.backgroundRule)
        + QLatin1Char('"');
}

QStringList menuFontSizes()
{
    QStringList sizes;
    // 8 to 36 by 2 gives 15 entries, with "8px" at index 0 and "10px" at index 1.
    for (int size = 8; size <= 36; size += 2)
        sizes.append(QString::number(size) + QLatin1String("px"));
    return sizes;
}

QStringList menuFontWeights()
{
    return {QStringLiteral("عادي"), QStringLiteral("عريض")};
}

QStringList menuFontSlants()
{
    return {QStringLiteral("عادي"), QStringLiteral("مائل")};
}

} // namespace quorvel::forms
