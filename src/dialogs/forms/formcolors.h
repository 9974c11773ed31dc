#pragma once

#include <QString>

// The colour texts of the form dialogs and of the menu style. Both give the same digits as
// ColorToText for every 24-bit colour; callers translate a picker's system colour first.
namespace quorvel::forms {

// "#RRGGBB" (upper case) of a colour integer &H00BBGGRR: the line and floating-box colours.
QString ColorToHtml(qint32 color);

// "RRGGBB" without the "#": the menu style's text and background colours.
QString ColorToHex(qint32 color);

} // namespace quorvel::forms
