#include "sourcecolorizer.h"

namespace quorvel {

namespace {

// The expressions' character classes. "\w" and "\d" are the Latin ones only.
constexpr bool isWordChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'_';
}

constexpr bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// What "." does not match.
constexpr bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

void append(std::vector<SourceColorRange> &out, qsizetype from, qsizetype to, SourceColorRole role)
{
    if (to > from)
        out.push_back({from, to - from, role});
}

} // namespace

SourceColorizer::SourceColorizer(QStringView text)
    : m_text(text)
{
}

std::vector<SourceColorRange> SourceColorizer::colorize(QStringView text)
{
    std::vector<SourceColorRange> out;
    SourceColorizer scanner(text);
    while (scanner.run(text.size() + 1, out)) {
    }
    return out;
}

bool SourceColorizer::run(qsizetype budget, std::vector<SourceColorRange> &out)
{
    const qsizetype n = m_text.size();
    const qsizetype stop = m_pos + qMax<qsizetype>(budget, 1);
    while (m_state == State::SeekingTag) {
        if (m_pos >= stop)
            return true;
        const qsizetype open = m_text.indexOf(u'<', m_pos);
        if (open < 0 || open + 1 >= n) {
            m_state = State::Finished;
            break;
        }
        // "(.)": the character after "<" is taken whatever it is, unless it breaks the
        // line; then no tag starts here and the search goes on right after the "<".
        if (isLineBreak(m_text[open + 1].unicode())) {
            m_pos = open + 1;
            continue;
        }
        // The tag ends at the first ">" after that character. Without one, no later "<"
        // can find one either: the scan is over.
        const qsizetype close = m_text.indexOf(u'>', open + 2);
        if (close < 0) {
            m_state = State::Finished;
            break;
        }
        colorTag(open, close, out);
        m_pos = close + 1;
    }
    return false;
}

void SourceColorizer::colorTag(qsizetype open, qsizetype close, std::vector<SourceColorRange> &out) const
{
    if (m_text[open + 1] == u'!') {
        append(out, open, close + 1, SourceColorRole::Declaration);
        return;
    }
    // "[^> ]*( ){0,1}": group 2 is a blank exactly when the run after the second
    // character stops at a blank rather than at the closing ">".
    qsizetype nameEnd = open + 2;
    while (nameEnd < close && m_text[nameEnd] != u' ')
        ++nameEnd;
    if (nameEnd < close)
        colorAttributes(open, close, out);
    else
        append(out, open, close + 1, SourceColorRole::Tag);
}

void SourceColorizer::colorAttributes(qsizetype open, qsizetype close, std::vector<SourceColorRange> &out) const
{
    // A state machine over the tag's characters for "(\w+ *=) *(\d+|"[^"]+")". When an
    // attempt fails, the characters it passed after the name are blanks, "=" and quotes,
    // none of which can begin a name, and every later start inside the same name fails the
    // same way; so the scan simply goes on with the character that made it fail.
    enum class Attr {
        Between,      // looking for the first character of a name
        Name,         // in a run of word characters
        BeforeEquals, // blanks after the name
        AfterEquals,  // blanks after "="
        Digits,       // in a numeric value
    };
    Attr state = Attr::Between;
    qsizetype nameStart = 0;
    qsizetype valueStart = 0; // just after "=": the value's colour starts here
    qsizetype done = open;    // tag colour is due from here

    auto finish = [&](qsizetype valueEnd) {
        append(out, done, nameStart, SourceColorRole::Tag);
        append(out, nameStart, valueStart, SourceColorRole::AttributeName);
        append(out, valueStart, valueEnd, SourceColorRole::AttributeValue);
        done = valueEnd;
    };

    qsizetype p = open;
    while (p < close) {
        const char16_t c = m_text[p].unicode();
        switch (state) {
        case Attr::Between:
            if (isWordChar(c)) {
                nameStart = p;
                state = Attr::Name;
            }
            ++p;
            break;
        case Attr::Name:
            if (isWordChar(c)) {
                ++p;
            } else if (c == u' ') {
                state = Attr::BeforeEquals;
                ++p;
            } else if (c == u'=') {
                valueStart = p + 1;
                state = Attr::AfterEquals;
                ++p;
            } else {
                state = Attr::Between;
            }
            break;
        case Attr::BeforeEquals:
            if (c == u' ') {
                ++p;
            } else if (c == u'=') {
                valueStart = p + 1;
                state = Attr::AfterEquals;
                ++p;
            } else {
                state = Attr::Between; // this character may begin the next name
            }
            break;
        case Attr::AfterEquals:
            if (c == u' ') {
                ++p;
            } else if (isDigit(c)) {
                state = Attr::Digits;
                ++p;
            } else if (c == u'"') {
                // A quoted value needs one character that is not a quote and then the
                // closing quote, both before the tag's ">".
                qsizetype closing = -1;
                if (p + 1 < close && m_text[p + 1] != u'"') {
                    closing = m_text.sliced(p + 2, close - (p + 2)).indexOf(u'"');
                    if (closing >= 0)
                        closing += p + 2;
                }
                if (closing >= 0) {
                    finish(closing + 1);
                    p = closing + 1;
                } else {
                    ++p;
                }
                state = Attr::Between;
            } else {
                state = Attr::Between;
            }
            break;
        case Attr::Digits:
            if (isDigit(c)) {
                ++p;
            } else {
                finish(p);
                state = Attr::Between; // a name may start right after the digits
            }
            break;
        }
    }
    if (state == Attr::Digits)
        finish(close); // the digits ran up to the ">"
    append(out, done, close + 1, SourceColorRole::Tag);
}

} // namespace quorvel
