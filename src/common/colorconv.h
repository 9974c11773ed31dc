#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Colours travel as colour integers (&H00BBGGRR, red in the lowest byte) and as colour
// texts "#RRGGBB". These routines convert between the two forms exactly as pages, the
// colour buttons and the property dialogs expect, odd inputs included.
namespace quorvel {

struct Rgb {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// "#RRGGBB", upper case, from the three low bytes of c (red lowest).
QString ColorToText(qint32 c);

// Pairs of hex digits, first pair into the lowest byte. "#" optional, any case.
// No colour names and no short form: "red" gives 0x000D00, "#ABC" gives 0x000CAB.
// A fourth pair that no longer fits a signed 32-bit integer is an overflow: nullopt,
// and the caller skips the step.
std::optional<qint32> TextToColor(const QString &s);

// Hexadecimal digits (any case) to an integer; 0 for any non-hex character, for the
// empty text and for a text of 256 characters or more.
qint32 HexToLong(const QString &s);

Rgb ColorToRGB(qint32 c);

// ColorToRGB(TextToColor(s)); nullopt on the overflow of TextToColor.
std::optional<Rgb> TextToRGB(const QString &s);

} // namespace quorvel
