#pragma once

#include "insertpieces.h"

#include <QString>
#include <QStringList>

#include <optional>

// The symbols the symbol dialog offers (the printable characters of windows-1256, the
// code page of Arabic systems) and the references it inserts.
namespace quorvel {

inline constexpr int kFirstSymbolCode = 33;
inline constexpr int kLastSymbolCode = 255;
inline constexpr int kMaxSymbolCells = kLastSymbolCode - kFirstSymbolCode + 1; // 223

inline constexpr auto kMsgNoSymbol = " يجب أن تختار رمز واحد على الأقل";

// The character of a windows-1256 code.
QString symbolCharacter(int code);

// The grid's characters from startCode up to code 255, one a cell.
QStringList symbolCharacters(int startCode);

// The first code shown after scrolling down by `rows` rows of `columns` cells.
int symbolStartCode(int rows, int columns);

// The rows of the full grid (codes 33 to 255) that do not fit in `visibleRows`: how far
// the grid scrolls.
int symbolHiddenRows(int columns, int visibleRows);

// "لوحة المفاتيح :Alt+0" + the code in decimal: how the character is typed on an Arabic
// keyboard.
QString symbolKeyboardText(int code);

// "&#N;" for every character in order, N its Unicode code point in decimal; a character
// beyond U+FFFF is one reference, not two for the halves of its UTF-16 pair.
QString characterReferences(const QString &text);

// An empty insert box (txtInsert).
std::optional<InputProblem> checkSymbols(const QString &text);

enum class SymbolKey { Left, Right, Up, Down };

// The cell selected after an arrow key, cells counted from 1 in reading order, 0 being
// none: Left stops at the first cell, Right at the last, Up in the first row, Down where
// there is no cell below. With nothing selected any arrow selects the first cell.
int symbolKeyTarget(int selected, SymbolKey key, int columns, int cellCount);

} // namespace quorvel
