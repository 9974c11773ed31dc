/*
 * Builds the form dialogs' HTML from plain input structs and names the first empty required field
 * along with its message. Values placed inside double quotes go through insideQuotes, and unquoted
 * ones go through bareOrQuoted. Enum choices become fixed words through the two local helpers. No
 * widgets are touched, so each result depends only on its input.
 */
#include "formcontrols.h"

#include "attributevalues.h"

namespace quorvel::forms {

namespace {

// The return after the switch covers Text and any value the switch does not name.
QString typeWord(TextFieldType type)
{
    switch (type) {
    case TextFieldType::File: return QStringLiteral("file");
    case TextFieldType::Password: return QStringLiteral("password");
    case TextFieldType::Text: break;
    }
    return QStringLiteral("text");
}

QString alignWord(LineAlign align)
{
    switch (align) {
    case LineAlign::Right: return QStringLiteral("right");
    case LineAlign::Left: return QStringLiteral("left");
    case LineAlign::Center: break;
    }
    return QStringLiteral("center");
}

} // namespace

QString buttonSnippet()
{
    return QStringLiteral("<INPUT type=button value=Button event=onclick >");
}

QString labelSnippet()
{
    return QStringLiteral("<LABEL>عنوان</LABEL>");
}

QString buildTextField(const TextFieldInput &input)
{
    // Example: name q, value say "hi", width 50 and Password give <input name="q" type="password"
    // size="50" value="say &quot;hi&quot;">.
    return QLatin1String("<input name=\"") + insideQuotes(input.name) + QLatin1String("\" type=\"")
        + typeWord(input.type) + QLatin1String("\" size=\"") + insideQuotes(input.width)
        + QLatin1String("\" value=\"") + insideQuotes(input.value) + QLatin1String("\">");
}

QString buildMultiLineText(const MultiLineInput &input)
{
    // Both colours share one style attribute, separated by a semicolon, and each is quoted only
    // against a double quote.
    return QLatin1String("<textarea name=\"") + insideQuotes(input.name) + QLatin1String("\" rows=\"")
        + insideQuotes(input.rows) + QLatin1String("\" cols=\"") + insideQuotes(input.width)
        + QLatin1String("\" style=\"color: ") + insideQuotes(input.textColor)
        + QLatin1String(";background-color: ") + insideQuotes(input.backColor) + QLatin1String("\">")
        + input.value + QLatin1String("</textarea>");
}

QString buildChoiceBox(const ChoiceInput &input)
{
    const QLatin1String open = input.kind == ChoiceKind::Radio ? QLatin1String("<input type=radio")
                                                               : QLatin1String("<input type=checkbox");
    // Example: a checkbox named agree with value yes and caption OK gives <input type=checkbox
    // name=agree value=yes checked>OK. Unchecked, it gives value=yes >OK, with the space kept.
    return open + QLatin1String(" name=") + bareOrQuoted(input.name) + QLatin1String(" value=")
        + bareOrQuoted(input.value) + QLatin1Char(' ')
        + (input.checked ? QStringLiteral("checked") : QString()) + QLatin1Char('>') + input.caption;
}

std::optional<QString> buildFormTag(const FormTagInput &input)
{
    // Nothing is trimmed, so a field holding only a blank counts as filled.
    if (input.action.isEmpty() || input.method.isEmpty() || input.encoding.isEmpty())
        return std::nullopt;
    return QLatin1String("<Form action=") + bareOrQuoted(input.action) + QLatin1String(" method=")
        + bareOrQuoted(input.method) + QLatin1String(" enctype=") + bareOrQuoted(input.encoding)
        + QLatin1Char('>');
}

std::optional<LineField> missingLineField(const LineInput &input)
{
    if (input.width.isEmpty())
        return LineField::Width;
    if (input.size.isEmpty())
        return LineField::Size;
    return std::nullopt;
}

QString lineFieldMessage(LineField field)
{
    // Both messages begin with a space, as written.
    return field == LineField::Width ? QStringLiteral(" يجب أن تدخل عرض الخط")
                                     : QStringLiteral(" يجب أن تدخل حجم الخط");
}

QString buildLine(const LineInput &input)
{
    // With the LineInput defaults this gives <hr width="500" size="3" color="#E0E0E0"
    // align="center">.
    return QLatin1String("<hr width=\"") + insideQuotes(input.width) + QLatin1String("\" size=\"")
        + insideQuotes(input.size) + QLatin1String("\" color=\"") + insideQuotes(input.color)
        + QLatin1String("\" align=\"") + alignWord(input.align) + QLatin1String("\">");
}

std::optional<BoxField> missingBoxField(const FloatingBoxInput &input)
{
    if (input.height.isEmpty())
        return BoxField::Height;
    if (input.width.isEmpty())
        return BoxField::Width;
    return std::nullopt;
}

QString boxFieldMessage(BoxField field)
{
    return field == BoxField::Height ? QStringLiteral(" يجب أن تدخل الارتفاع")
                                     : QStringLiteral(" يجب أن تدخل العرض");
}

QString buildFloatingBox(const FloatingBoxInput &input)
{
    // The transparent box is closed: left open, a page shown as source swallows
    // everything after it into a 30-pixel box.
    if (input.transparent)
        return QStringLiteral("<DIV style=\"HEIGHT: 30px; POSITION: absolute; WIDTH: 30px\"></DIV>");
    // With the defaults this gives <DIV style="WIDTH: 120px; POSITION: absolute; HEIGHT: 85px;
    // BACKGROUND-COLOR: #C0C0C0"></DIV>.
    return QLatin1String("<DIV style=\"WIDTH: ") + insideQuotes(input.width)
        + QLatin1String("px; POSITION: absolute; HEIGHT: ") + insideQuotes(input.height)
        + QLatin1String("px; BACKGROUND-COLOR: ") + insideQuotes(input.color) + QLatin1String("\"></DIV>");
}

} // namespace quorvel::forms
