/*
 * Parses and steps table-cell lengths with one shared pattern: digits, then an optional "%" or
 * "px" in any case, with blanks allowed around the parts.
 */
#include "celllength.h"

#include <QRegularExpression>

#include <algorithm>

namespace quorvel::shell {

namespace {

const QRegularExpression &lengthPattern()
{
    // Built once, on first use, and shared by every call after that.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)\\s*(%|px)?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

bool isCellLength(const QString &text)
{
    return lengthPattern().match(text).hasMatch();
}

std::optional<int> cellLengthNumber(const QString &text)
{
    const auto m = lengthPattern().match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = m.captured(1).toLongLong(&ok);
    // Digits too long to fit a 64-bit number fail to convert and count as the largest length.
    if (!ok)
        return kCellLengthMax;
    return int(std::clamp<qlonglong>(n, kCellLengthMin, kCellLengthMax));
}

QString stepCellLength(const QString &text, int delta)
{
    const auto m = lengthPattern().match(text);
    const QString unit = m.hasMatch() ? m.captured(2) : QString();
    const std::optional<int> current = cellLengthNumber(text);
    // A text that is not a length steps to the minimum whatever delta is, and it loses any unit:
    // "abc" up or down gives "1". "0px" is first clamped to 1, so a step up gives "2px".
    const int next = current ? std::clamp(*current + delta, kCellLengthMin, kCellLengthMax)
                             : kCellLengthMin;
    return QString::number(next) + unit;
}

} // namespace quorvel::shell
