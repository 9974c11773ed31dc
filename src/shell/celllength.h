#pragma once

#include <QString>

#include <optional>

// Heights and widths of table cells as the cell boxes edit them: a whole number of pixels
// or a percentage ("120", "50%"), and the spinners beside the boxes that step the number.
namespace quorvel::shell {

inline constexpr int kCellLengthMin = 1;
inline constexpr int kCellLengthMax = 90000;

// A text a cell takes as its height or width: digits, optionally "%" or "px" after them.
bool isCellLength(const QString &text);
// The number at the front of a length ("50%" gives 50); nothing when there is none.
std::optional<int> cellLengthNumber(const QString &text);
// The length one spinner step away, kept within 1 to 90000 and keeping the unit:
// "50%" up gives "51%", "" up gives "1", "90000" up stays "90000".
QString stepCellLength(const QString &text, int delta);

} // namespace quorvel::shell
