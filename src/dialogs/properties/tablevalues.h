#pragma once

#include "colourfield.h"
#include "pagevalues.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the table and cell properties dialogs read from their element and write back, and
// the table their new-table mode inserts.
namespace quorvel {

enum class PropertiesTarget { Table, Cell };

// The colours of cpBackground, cpBorder, cpBorderDark and cpBorderLight.
inline constexpr std::array<const char *, 4> kTableColourAttributes = {"bgcolor", "bordercolor", "bordercolordark",
                                                                       "bordercolorlight"};

struct TableValues {
    QString padding;
    QString spacing;
    QString border;
    QString height;
    QString width;
    QString align;      // the HTML value; empty: none
    QString background;
    std::array<ColourField, 4> colours; // unset or unreadable: white and transparent
};

TableValues tableValuesOf(const HtmlElement &element);

// Every value on its own, in this order: cellpadding, cellspacing, border, height, width,
// align, background, bgcolor, bordercolor, bordercolordark, bordercolorlight. An empty
// value removes the attribute. `background` is what the background becomes.
AttributeWrites tableAttributeWrites(const TableValues &values, const QString &background);

// The alignment list: captions shown, and the HTML value each stands for.
QStringList alignCaptions(PropertiesTarget target);
QStringList alignValues(PropertiesTarget target);
// The list position of an element's align (any case, blanks ignored); -1 when it is none
// of the list's values.
int alignPosition(PropertiesTarget target, const QString &align);
// The value of a list position; empty for -1.
QString alignValueAt(PropertiesTarget target, int position);

// Padding, spacing and border boxes left with no number in them show "1".
QString numberBoxText(const QString &text);

// The rows and columns boxes take only the digits 0 to 9.
bool isCountText(const QString &typed);

// A table the new-table mode inserts, as INSERTTABLE takes it.
struct NewTable {
    int rows = 2;
    int columns = 2;
    QString caption;

    QString cellAttributes() const; // "Width=" + 100 / columns + "%"
    QJsonObject insertTableParameters() const;
};

// The rows, then the columns, checked: the table, or the message that refuses them.
struct NewTableCheck {
    std::optional<NewTable> table;
    QString message;
    bool rowsRefused = false; // which box the message is about
};
NewTableCheck checkNewTable(const QString &rows, const QString &columns, const QString &caption);

} // namespace quorvel
