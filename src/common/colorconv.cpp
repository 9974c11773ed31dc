#include "colorconv.h"

#include <cmath>
#include <limits>

namespace quorvel {

namespace {

// Integer division truncating toward zero and remainder with the sign of the dividend:
// exactly C++'s / and %.
Rgb splitColor(qint32 c)
{
    Rgb rgb;
    rgb.red = static_cast<quint8>((c % 256) & 0xFF);
    rgb.green = static_cast<quint8>(((c / 256) % 256) & 0xFF);
    rgb.blue = static_cast<quint8>((c / 65536) & 0xFF);
    return rgb;
}

QString hexByte(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

// The conversion of a floating-point sum back to a 32-bit integer: rounds to nearest
// (ties to even) and fails when the value is out of range.
std::optional<qint32> toInt32(double v)
{
    const double r = std::nearbyint(v);
    if (r < static_cast<double>(std::numeric_limits<qint32>::min())
        || r > static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return static_cast<qint32>(r);
}

} // namespace

QString ColorToText(qint32 c)
{
    const Rgb rgb = splitColor(c);
    return QLatin1Char('#') + hexByte(rgb.red) + hexByte(rgb.green) + hexByte(rgb.blue);
}

qint32 HexToLong(const QString &s)
{
    if (s.size() >= 256)
        return 0;
    static const QString digits = QStringLiteral("0123456789ABCDEF");
    double result = 0;
    const qsizetype n = s.size();
    for (qsizetype i = n - 1; i >= 0; --i) {
        const qsizetype p = digits.indexOf(s.at(i).toUpper());
        if (p < 0)
            return 0;
        result += static_cast<double>(p) * std::pow(16.0, static_cast<double>(n - 1 - i));
    }
    // Sixteen digits or more cannot fit; the routine is only ever given pairs, so a
    // value out of range reads as "not a number" like any other bad digit.
    return toInt32(result).value_or(0);
}

std::optional<qint32> TextToColor(const QString &input)
{
    QString s = input;
    if (s.startsWith(QLatin1Char('#')))
        s.remove(0, 1);
    s = s.toUpper();
    double result = 0;
    int k = 0;
    for (qsizetype i = 0; i < s.size(); i += 2) {
        const qint32 v = HexToLong(s.mid(i, 2));
        result += static_cast<double>(v) * std::pow(256.0, k);
        ++k;
    }
    return toInt32(result);
}

Rgb ColorToRGB(qint32 c)
{
    return splitColor(c);
}

std::optional<Rgb> TextToRGB(const QString &s)
{
    const auto c = TextToColor(s);
    if (!c)
        return std::nullopt;
    return ColorToRGB(*c);
}

} // namespace quorvel
