#pragma once

#include "colourfield.h"
#include "pagehead.h"

#include "htmlelement.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <optional>

// What page properties reads from a page and writes back to its body.
namespace quorvel {

// Attribute changes in the order they are made.
using AttributeWrites = QList<AttributeChange>;
// A change to the text of a box: an empty text removes the attribute.
AttributeChange changeToText(const QString &name, const QString &text);

// The body's colour attributes of pic1 to pic5, and what a browser shows when one is
// absent (the blank page's colours): white page, black text, blue, purple and red links.
inline constexpr std::array<const char *, 5> kPageColourAttributes = {"bgcolor", "text", "link", "vlink", "alink"};
inline constexpr std::array<qint32, 5> kPageColourDefaults = {0xFFFFFF, 0x000000, 0xFF0000, 0x800080, 0x0000FF};
// The margins of txtTop, txtBottom, txtLeft and txtRight.
inline constexpr std::array<const char *, 4> kPageMarginAttributes = {"topmargin", "bottommargin", "leftmargin",
                                                                      "rightmargin"};

struct PageValues {
    QString title;
    std::array<ColourField, 5> colours;
    QString background;
    bool fixedBackground = false;
    std::array<QString, 4> margins; // empty: no margin attribute
    PageEncoding encoding = PageEncoding::Arabic;
};

// The values of a page: its body, its title and the charset its text declares.
PageValues pageValuesOf(const HtmlElement &body, const QString &title, const QByteArray &charset);

// The body's attributes as the dialog writes them: the five colours, the background
// (nothing: left as it is), bgproperties, the four margins.
AttributeWrites bodyAttributeWrites(const PageValues &values, const std::optional<QString> &background);

// A margin box takes only the digits 0 to 9 (and Backspace, which is no text).
bool isMarginText(const QString &typed);

} // namespace quorvel
