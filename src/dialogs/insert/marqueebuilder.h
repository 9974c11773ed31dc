#pragma once

#include "insertpieces.h"

#include <QString>

#include <optional>

// The scrolling text that the marquee dialog inserts.
namespace quorvel {

enum class MarqueeDirection { Left, Right };          // Option1 "يسار", "يمين"
enum class MarqueeAlign { Left, Center, Right };      // Option3 "يسار", "وسط", "يمين"
enum class MarqueeStyle { Scroll, Slide, Alternate }; // Option2 "مرور", "انزلاق", "تعاقب"

struct MarqueeInput {
    QString text{};                                      // Text1
    MarqueeDirection direction = MarqueeDirection::Left; // Option1
    QString delay = QStringLiteral("90");                // Text2, as typed
    QString amount = QStringLiteral("10");               // Text3, as typed
    MarqueeStyle style = MarqueeStyle::Scroll;           // Option2
    MarqueeAlign align = MarqueeAlign::Left;             // Option3
    qint32 background = 0xFFFFFF;                        // backgroundcolor, translated colour integer
    bool continuous = false;                             // Check3 "باستمرار"
    QString repetitions = QStringLiteral("0");           // Text6, as typed
};

inline constexpr auto kMsgNoMarqueeText = " يجب أن تدخل النص";

// An empty text box.
std::optional<InputProblem> checkMarquee(const MarqueeInput &input);

// The behavior value of a style: the HTML names a browser understands.
QString marqueeBehavior(MarqueeStyle style);

// ` loop="n"` when the marquee is not continuous and the repetitions box holds a whole
// number n above 0; otherwise empty, and the marquee runs without end.
QString marqueeLoop(const MarqueeInput &input);

// <Marquee align=".." behavior=".." bgcolor="#RRGGBB" direction=".." scrollamount=".."
// scrolldelay=".."{loop}>text</Marquee>
QString buildMarquee(const MarqueeInput &input);

} // namespace quorvel
