/*
 * Checks the marquee input and turns it into a single Marquee tag. Each enumerator is mapped to
 * its HTML word, and a loop attribute is added only for a positive count.
 */
#include "marqueebuilder.h"

#include "colorconv.h"

namespace quorvel {

namespace {

QString directionValue(MarqueeDirection d)
{
    return d == MarqueeDirection::Right ? QStringLiteral("right") : QStringLiteral("left");
}

QString alignValue(MarqueeAlign a)
{
    switch (a) {
    case MarqueeAlign::Left: return QStringLiteral("left");
    case MarqueeAlign::Center: return QStringLiteral("center");
    case MarqueeAlign::Right: return QStringLiteral("right");
    }
    // Reached only for a value outside the enumerators, which gives an empty attribute.
    return {};
}

} // namespace

std::optional<InputProblem> checkMarquee(const MarqueeInput &input)
{
    if (input.text.isEmpty())
        return InputProblem{QString::fromUtf8(kMsgNoMarqueeText), QStringLiteral("Text1")};
    return std::nullopt;
}

QString marqueeBehavior(MarqueeStyle style)
{
    switch (style) {
    case MarqueeStyle::Scroll: return QStringLiteral("scroll");
    case MarqueeStyle::Slide: return QStringLiteral("slide");
    case MarqueeStyle::Alternate: return QStringLiteral("alternate");
    }
    return {};
}

QString marqueeLoop(const MarqueeInput &input)
{
    // Continuous wins over any typed count.
    if (input.continuous)
        return {};
    bool ok = false;
    // Example: " 3 " trims to 3 and gives loop="3"; "0", "-2", "2.5" or "x" give nothing.
    const int times = input.repetitions.trimmed().toInt(&ok);
    if (!ok || times <= 0)
        return {};
    return QStringLiteral(" loop=\"") + QString::number(times) + QLatin1Char('"');
}

QString buildMarquee(const MarqueeInput &input)
{
    // The typed amount and delay are escaped, while the text itself goes in as typed; the loop
    // part, when present, brings its own leading space.
    return QStringLiteral("<Marquee align=\"") + alignValue(input.align)
        + QStringLiteral("\" behavior=\"") + marqueeBehavior(input.style)
        + QStringLiteral("\" bgcolor=\"") + ColorToText(input.background)
        + QStringLiteral("\" direction=\"") + directionValue(input.direction)
        + QStringLiteral("\" scrollamount=\"") + quotedValue(input.amount)
        + QStringLiteral("\" scrolldelay=\"") + quotedValue(input.delay) + QLatin1Char('"')
        + marqueeLoop(input) + QLatin1Char('>') + input.text + QStringLiteral("</Marquee>");
}

} // namespace quorvel
