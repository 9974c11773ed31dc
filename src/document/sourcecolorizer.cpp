#include "sourcecolorizer.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

namespace {

// Character classes of the expressions. "\w" and "\d" are the Latin ones only.
enum : quint8 { Word = 1, Digit = 2 };

constexpr auto classTable = [] {
    std::array<quint8, 128> table{};
    for (int c = 'a'; c <= 'z'; ++c)
        table[size_t(c)] = Word;
    for (int c = 'A'; c <= 'Z'; ++c)
        table[size_t(c)] = Word;
    for (int c = '0'; c <= '9'; ++c)
        table[size_t(c)] = Word | Digit;
    table[size_t('_')] = Word;
    return table;
}();

inline bool isWordChar(char16_t c)
{
    return c < 128 && (classTable[c] & Word);
}

inline bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// What "." does not match.
inline bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// The first of [from, to) that equals a or b, or `to`. Tags and the text between them are
// short, so this is kept inline rather than calling out for every search.
inline qsizetype findEither(const char16_t *s, qsizetype from, qsizetype to, char16_t a, char16_t b)
{
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi16(short(a));
    const __m128i vb = _mm_set1_epi16(short(b));
    for (; i + 8 <= to; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        const __m128i hit = _mm_or_si128(_mm_cmpeq_epi16(chunk, va), _mm_cmpeq_epi16(chunk, vb));
        const int mask = _mm_movemask_epi8(hit);
        if (mask)
            return i + (__builtin_ctz(unsigned(mask)) >> 1);
    }
#endif
    for (; i < to; ++i) {
        if (s[i] == a || s[i] == b)
            return i;
    }
    return to;
}

inline qsizetype find(const char16_t *s, qsizetype from, qsizetype to, char16_t c)
{
    return findEither(s, from, to, c, c);
}

inline void append(std::vector<SourceColorRange> &out, qsizetype from, qsizetype to, SourceColorRole role)
{
    if (to > from)
        out.push_back({from, qint32(to - from), role});
}

} // namespace

SourceColorizer::SourceColorizer(QStringView text)
    : m_text(text)
{
}

std::vector<SourceColorRange> SourceColorizer::colorize(QStringView text)
{
    std::vector<SourceColorRange> out;
    out.reserve(size_t(text.size() / 12)); // about one range in 20 characters of a page
    SourceColorizer scanner(text);
    while (scanner.run(text.size() + 1, out)) {
    }
    return out;
}

bool SourceColorizer::run(qsizetype budget, std::vector<SourceColorRange> &out)
{
    const char16_t *s = m_text.utf16();
    const qsizetype n = m_text.size();
    const qsizetype stop = m_pos + qMax<qsizetype>(budget, 1);
    while (m_state == State::SeekingTag) {
        if (m_pos >= stop)
            return true;
        const qsizetype open = find(s, m_pos, n, u'<');
        if (open + 1 >= n) {
            m_state = State::Finished;
            break;
        }
        // "(.)": the character after "<" is taken whatever it is, unless it breaks the
        // line; then no tag starts here and the search goes on right after the "<".
        const char16_t second = s[open + 1];
        if (isLineBreak(second)) {
            m_pos = open + 1;
            continue;
        }
        // The tag ends at the first ">" after that character. "[^> ]*( ){0,1}": group 2
        // is a blank exactly when a blank comes before that ">". Without a ">", no later
        // "<" can find one either: the scan is over.
        const qsizetype stopAt = findEither(s, open + 2, n, u'>', u' ');
        const bool blank = stopAt < n && s[stopAt] == u' ';
        const qsizetype close = blank ? find(s, stopAt + 1, n, u'>') : stopAt;
        if (close >= n) {
            m_state = State::Finished;
            break;
        }
        if (second == u'!')
            append(out, open, close + 1, SourceColorRole::Declaration);
        else if (blank)
            colorAttributes(open, close, out);
        else
            append(out, open, close + 1, SourceColorRole::Tag);
        m_pos = close + 1;
    }
    return false;
}

void SourceColorizer::colorAttributes(qsizetype open, qsizetype close, std::vector<SourceColorRange> &out) const
{
    // "(\w+ *=) *(\d+|"[^"]+")" over the tag's text, as a machine whose states are the
    // loops below: between attributes, in a name, blanks before "=", blanks after it, the
    // value. When an attempt fails, the characters it passed after the name are blanks,
    // "=" and quotes, none of which can begin a name, and every later start inside the
    // same name fails the same way; so the scan goes on at the character that made it
    // fail. The tag's closing ">" stops every loop.
    const char16_t *s = m_text.utf16();
    qsizetype done = open; // tag colour is due from here
    qsizetype p = open;
    for (;;) {
        // Between attributes.
        while (p < close && !isWordChar(s[p]))
            ++p;
        if (p >= close)
            break;
        // The name, blanks, "=".
        const qsizetype nameStart = p;
        while (isWordChar(s[p]))
            ++p;
        while (s[p] == u' ')
            ++p;
        if (s[p] != u'=')
            continue;
        const qsizetype valueStart = ++p;
        while (s[p] == u' ')
            ++p;
        // The value: digits, or a quoted text of at least one character.
        qsizetype valueEnd = -1;
        if (isDigit(s[p])) {
            while (isDigit(s[p]))
                ++p;
            valueEnd = p;
        } else if (s[p] == u'"' && p + 1 < close && s[p + 1] != u'"') {
            const qsizetype closing = find(s, p + 2, close, u'"');
            if (closing < close)
                valueEnd = p = closing + 1;
        }
        if (valueEnd < 0)
            continue;
        append(out, done, nameStart, SourceColorRole::Tag);
        append(out, nameStart, valueStart, SourceColorRole::AttributeName);
        append(out, valueStart, valueEnd, SourceColorRole::AttributeValue);
        done = valueEnd;
    }
    append(out, done, close + 1, SourceColorRole::Tag);
}

} // namespace quorvel
