#pragma once

#include <QString>

#include <optional>

// The HTML of the form menu's items: each builder takes what its dialog's fields hold and
// returns the exact text inserted at the caret. Values go in as typed, not trimmed;
// only what would break the tag is rewritten (attributevalues.h).
namespace quorvel::forms {

// The two items that insert at once.
QString buttonSnippet();   // <INPUT type=button value=Button event=onclick >
QString labelSnippet();    // <LABEL>عنوان</LABEL>

// addtext: a one-line field.
enum class TextFieldType { File, Password, Text };
struct TextFieldInput {
    QString name;
    QString value;
    QString width = QStringLiteral("50");
    TextFieldType type = TextFieldType::File;
};
QString buildTextField(const TextFieldInput &input);

// addmultitext: colours as "#RRGGBB" texts.
struct MultiLineInput {
    QString name;
    QString value;
    QString rows = QStringLiteral("5");
    QString width = QStringLiteral("40");
    QString textColor = QStringLiteral("#000000");
    QString backColor = QStringLiteral("#FFFFFF");
};
QString buildMultiLineText(const MultiLineInput &input);

// addcheck and addradio.
enum class ChoiceKind { CheckBox, Radio };
struct ChoiceInput {
    ChoiceKind kind = ChoiceKind::CheckBox;
    QString name;
    QString value;
    QString caption;   // the text shown after the box
    bool checked = false;
};
QString buildChoiceBox(const ChoiceInput &input);

// addform: nothing while any of the three is empty (the dialog then stays as it is).
struct FormTagInput {
    QString action;
    QString method;
    QString encoding;
};
std::optional<QString> buildFormTag(const FormTagInput &input);

// addline: width, then size, must be filled.
enum class LineAlign { Right, Center, Left };
struct LineInput {
    QString width = QStringLiteral("500");
    QString size = QStringLiteral("3");
    QString color = QStringLiteral("#E0E0E0");
    LineAlign align = LineAlign::Center;
};
enum class LineField { Width, Size };
std::optional<LineField> missingLineField(const LineInput &input);
QString lineFieldMessage(LineField field);
QString buildLine(const LineInput &input);

// adddive: height, then width, must be filled, also for the transparent box.
struct FloatingBoxInput {
    QString height = QStringLiteral("85");
    QString width = QStringLiteral("120");
    QString color = QStringLiteral("#C0C0C0");
    bool transparent = false;
};
enum class BoxField { Height, Width };
std::optional<BoxField> missingBoxField(const FloatingBoxInput &input);
QString boxFieldMessage(BoxField field);
QString buildFloatingBox(const FloatingBoxInput &input);

} // namespace quorvel::forms
