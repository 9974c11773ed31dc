#pragma once

// The source colouring done the literal way, with a regular-expression engine: each tag
// match is painted, then each attribute match inside it, character by character, as a
// rich text box would be coloured selection by selection. The tests compare the scanner
// with it; the benchmark uses it as the baseline.

#include <QRegularExpression>
#include <QString>

#include <vector>

namespace quorvel::reference {

// "." of the expressions' syntax does not match a line break; PCRE's dot lets "\r" and the
// Unicode separators through, so the tag pattern spells the class out.
inline const QRegularExpression &tagPattern()
{
    static const QRegularExpression re(
        QStringLiteral("<([^\\n\\r\\x{2028}\\x{2029}])[^> ]*( ){0,1}[^>]*>"));
    return re;
}

inline const QRegularExpression &attributePattern()
{
    static const QRegularExpression re(QStringLiteral("(\\w+ *=) *(\\d+|\"[^\"]+\")"));
    return re;
}

// One colour index per character: -1 uncoloured, else the index into the four colours.
inline std::vector<int> paint(const QString &text)
{
    std::vector<int> colour(size_t(text.size()), -1);
    auto fill = [&](qsizetype from, qsizetype length, int c) {
        for (qsizetype i = from; i < from + length; ++i)
            colour[size_t(i)] = c;
    };
    auto tags = tagPattern().globalMatch(text);
    while (tags.hasNext()) {
        const QRegularExpressionMatch m = tags.next();
        if (m.capturedLength() == 0)
            continue;
        const qsizetype s = m.capturedStart();
        fill(s, m.capturedLength(), 0);
        if (m.captured(1) == QLatin1String("!")) {
            fill(s, m.capturedLength(), 3);
            continue;
        }
        if (m.captured(2) != QLatin1String(" "))
            continue;
        auto attrs = attributePattern().globalMatch(m.captured(0));
        while (attrs.hasNext()) {
            const QRegularExpressionMatch a = attrs.next();
            if (a.capturedLength(2) == 0)
                continue;
            fill(s + a.capturedStart(), a.capturedLength(), 2);
            fill(s + a.capturedStart(), a.capturedLength(1), 1);
        }
    }
    return colour;
}

} // namespace quorvel::reference
