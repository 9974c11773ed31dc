/*
 * Supplies what the symbol grid shows and how it moves. The grid's characters are byte codes 33 to
 * 255 decoded as windows-1256, and start codes and scroll depth are worked out from row and column
 * counts. The module also gives the accessibility text, the check of the insert box and the cell
 * an arrow key selects. characterReferences turns the chosen text into numeric character
 * references.
 */
#include "symbolbuilder.h"

#include <QStringDecoder>

#include <algorithm>

namespace quorvel {

QString symbolCharacter(int code)
{
    // Codes outside a byte give an empty string.
    if (code < 0 || code > 255)
        return {};
    QStringDecoder decoder("windows-1256");
    const char byte = char(code);
    return decoder.decode(QByteArrayView(&byte, 1));
}

QStringList symbolCharacters(int startCode)
{
    QStringList characters;
    // A start below 33 is raised to 33, so a start of 0 still gives 223 characters; a start above
    // 255 gives an empty list.
    for (int code = std::max(startCode, kFirstSymbolCode); code <= kLastSymbolCode; ++code)
        characters << symbolCharacter(code);
    return characters;
}

int symbolStartCode(int rows, int columns)
{
    // With 10 columns, scrolling down 2 rows starts at 33 + 20 = 53.
    return kFirstSymbolCode + rows * columns;
}

int symbolHiddenRows(int columns, int visibleRows)
{
    if (columns < 1)
        return 0;
    // Rows are rounded up: 223 cells in 16 columns need 14 rows, so with 8 visible rows the grid
    // scrolls 6.
    const int rows = (kMaxSymbolCells + columns - 1) / columns;
    return std::max(0, rows - visibleRows);
}

QString symbolKeyboardText(int code)
{
    return QStringLiteral("لوحة المفاتيح :Alt+0") + QString::number(code);
}

QString characterReferences(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t point = text.at(i).unicode();
        // A high surrogate followed by a low one becomes one code point, and the low half is
        // skipped. A lone surrogate is written as its own value.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            point = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        out += QStringLiteral("&#") + QString::number(quint32(point)) + QLatin1Char(';');
    }
    return out;
}

std::optional<InputProblem> checkSymbols(const QString &text)
{
    if (text.isEmpty())
        return InputProblem{QString::fromUtf8(kMsgNoSymbol), QStringLiteral("txtInsert")};
    return std::nullopt;
}

int symbolKeyTarget(int selected, SymbolKey key, int columns, int cellCount)
{
    if (cellCount < 1)
        return 0;
    // Any selection out of range, 0 included, goes to the first cell whatever the key.
    if (selected < 1 || selected > cellCount)
        return 1;
    switch (key) {
    case SymbolKey::Left:
        return selected > 1 ? selected - 1 : selected;
    case SymbolKey::Right:
        return selected < cellCount ? selected + 1 : selected;
    case SymbolKey::Up:
        return columns > 0 && selected > columns ? selected - columns : selected;
    case SymbolKey::Down:
        // With 10 columns and 25 cells, Down moves 14 to 24, but 16 stays put because 26 is past
        // 25.
        return columns > 0 && selected + columns <= cellCount ? selected + columns : selected;
    }
    return selected;
}

} // namespace quorvel
