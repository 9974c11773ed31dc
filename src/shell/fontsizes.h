#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// HTML font sizes 1 to 7 and the point sizes they stand for, as the size box shows them.
namespace quorvel::shell {

// FontPointSizes(1) .. FontPointSizes(7): 8, 10, 12, 14, 18, 24, 36.
inline constexpr std::array<qint16, 7> kFontPointSizes{8, 10, 12, 14, 18, 24, 36};
qint16 FontPointSizes(int htmlSize); // 0 outside 1..7

// "1 (8 pt)" .. "7 (36 pt)", the entries of the size box in order.
QStringList fontSizeItems();

// The size box's text for an HTML size; nothing when the size is not 1 to 7 (a selection
// that mixes sizes).
std::optional<QString> fontSizeText(int htmlSize);
std::optional<QString> fontSizeText(const QVariant &reported);

// The value sent for a size box text: its first character ("3" for "3 (12 pt)").
QString fontSizeValue(const QString &boxText);

} // namespace quorvel::shell
