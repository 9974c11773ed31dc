#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The table of empty cells that the table dialog inserts.
namespace quorvel {

// What the opening tag takes from the dialog besides the numbers. Colours are colour
// integers (&H00BBGGRR) already translated from any system colour.
struct TableStyle {
    QString align = QStringLiteral("center"); // Combo2: "left", "center", "right" or empty
    QString border = QStringLiteral("1");     // Text3, as typed
    QString padding = QStringLiteral("1");    // Text4, as typed
    QString spacing = QStringLiteral("1");    // Text5, as typed
    qint32 darkColor = 0xFFFFFF;              // ColorPicker2
    qint32 borderColor = 0x000000;            // ColorPicker3
    bool borderTransparent = false;           // cc1
    qint32 background = 0xFFFFFF;             // ColorPicker4
    bool backgroundTransparent = false;       // Check3
};

// Everything Insert reads from the dialog; the defaults are its initial values.
struct TableInput {
    QString columns = QStringLiteral("1"); // Text1
    QString rows = QStringLiteral("1");    // Text2
    bool widthOn = true;                   // Check1
    QString width = QStringLiteral("100"); // Text6
    bool widthInPixels = false;            // Option1(0) rather than Option1(1)
    TableStyle style;
};

// More cells than this are refused: the text would run to gigabytes.
inline constexpr qint64 kMaxTableCells = 100000;

// The alignment box: the captions of Combo1 and, at the same positions, the values of
// Combo2.
QStringList tableAlignCaptions(); // "يسار", "وسط", "يمين"
QStringList tableAlignValues();   // "left", "center", "right"

// The position in Combo1's list of a text chosen or typed there; -1 when the text is none
// of its items.
int tableAlignPosition(const QString &combo1Text);
// The Combo2 text for a position: empty for -1.
QString tableAlignValue(int position);

// A number box read as a 32-bit integer: blanks around it allowed, a fraction rounded to
// the nearest integer with halves to the even one (2.5 gives 2, 3.5 gives 4). Letters,
// an empty box or a number beyond 32 bits give nothing.
std::optional<qint32> tableCount(const QString &text);

// " width=" + width + "%" (no "%" in pixels); empty when no width is wanted.
QString tableWidthFragment(bool widthOn, const QString &width, bool inPixels);

// The table text: the opening tag, `rows` rows of max(1, columns) cells, the closing tag,
// with CR LF line ends. Nothing when the table would have more than kMaxTableCells cells.
std::optional<QString> AddTable(const TableStyle &style, qint32 columns, qint32 rows,
                                const QString &width);

// Insert of the dialog: the numbers converted, the width fragment built, AddTable called.
// Nothing when a number is not one or the table is too large.
std::optional<QString> buildTable(const TableInput &input);

} // namespace quorvel
