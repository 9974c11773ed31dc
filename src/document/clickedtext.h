#pragma once

#include <QString>

// Where the source view finds the element last clicked in the design view: its text,
// trimmed, found in any letter case. It is selected only where it stands in exactly that
// case; otherwise the caret goes before the first match, or to the top.
namespace quorvel {

struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

TextSpan findClickedText(const QString &source, const QString &clickedText);

} // namespace quorvel
