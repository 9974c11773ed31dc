#pragma once

#include <QString>
#include <QStringList>

// The CSS style a drop-down navigation menu may carry, chosen in the style dialog. One
// record lives for the whole run and is not saved; each opening of the menu dialog turns
// the style off again (useDefault), the rules stay.
namespace quorvel::forms {

struct MenuStyle {
    bool useDefault = true;         // true: the menu gets no style attribute
    QString fontFaceRule;           // "font-family:{font}; "
    QString fontSizeRule;           // "font-size:{size}; "
    QString fontWeightRule;         // "font-weight:bold; " or empty
    QString fontStyleRule;          // "font-style:italic; " or empty
    QString decorationRule;         // "text-decoration:{...}; " or empty
    QString colorRule;              // "color:{#RRGGBB}; "
    QString backgroundRule;         // "background-Color:{#RRGGBB};"
};

// The record of this run.
MenuStyle &sharedMenuStyle();

enum class MenuFontWeight { Normal, Bold };
enum class MenuFontSlant { Normal, Italic };

// What the style dialog's controls hold when OK is pressed.
struct MenuStyleChoices {
    bool useDefault = true;
    QString font;
    QString size = QStringLiteral("10px");
    MenuFontWeight weight = MenuFontWeight::Normal;
    MenuFontSlant slant = MenuFontSlant::Normal;
    bool underline = false;
    bool lineThrough = false;
    bool overline = false;
    QString fontColor = QStringLiteral("#000000");
    QString backColor = QStringLiteral("#FFFFFF");
};

// The rules are computed whether or not the default is used.
MenuStyle menuStyleFrom(const MenuStyleChoices &choices);

// ` style="..."` for the select tag, or empty while useDefault is set.
QString menuStyleAttribute(const MenuStyle &style);

// The style dialog's lists: sizes "8px" to "36px" by 2; weight "عادي", "عريض" and slant
// "عادي", "مائل", each in the order of its enum.
QStringList menuFontSizes();
QStringList menuFontWeights();
QStringList menuFontSlants();

} // namespace quorvel::forms
