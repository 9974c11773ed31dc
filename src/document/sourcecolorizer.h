#pragma once

#include <QStringView>
#include <QtGlobal>

#include <vector>

namespace quorvel {

// What a coloured piece of HTML source is; the value is the index of its colour in the
// document window's four source colours.
enum class SourceColorRole : quint8 {
    Tag = 0,            // a tag from "<" to ">", outside its attributes
    AttributeName = 1,  // an attribute's name, the blanks after it and its "="
    AttributeValue = 2, // the blanks after "=" and the value (digits or a quoted text)
    Declaration = 3,    // a tag that begins "<!": comment, document type declaration
};

// One coloured piece: characters [start, start + length) of the text.
struct SourceColorRange
{
    qsizetype start = 0;
    qint32 length = 0;
    SourceColorRole role = SourceColorRole::Tag;

    qsizetype end() const { return start + length; }
    friend bool operator==(const SourceColorRange &, const SourceColorRange &) = default;
};

// Finds the coloured pieces of HTML source in one forward pass.
//
// A tag runs from a "<" to the first ">" that follows the character after it; that
// character may be anything but a line break. A tag whose second character is "!" is a
// declaration. Attributes are looked for only when the run of characters after the
// second one (up to the first blank or ">") ends in a blank: an attribute is a run of
// Latin letters, digits or underscores, blanks, "=", blanks, and then either digits or a
// double-quoted text of at least one character. Everything else inside a tag is tag
// colour; text outside tags gets no range. These are exactly the matches, searched from
// left to right and never overlapping, of the expressions
//     <(.)[^> ]*( ){0,1}[^>]*>        over the text, and
//     (\w+ *=) *(\d+|"[^"]+")          over each tag whose group 2 is a blank,
// without running a regular-expression engine.
//
// The ranges come out sorted, never overlapping and never empty; the pieces of one tag
// are adjacent. The scan can be done in slices (run() with a budget) so that a caller can
// show progress between them; the text must stay alive and unchanged meanwhile.
class SourceColorizer
{
public:
    explicit SourceColorizer(QStringView text);

    // Scans on from where the last call stopped until at least `budget` more characters
    // are behind it (a tag that has begun is always finished), appending the pieces found
    // to `out`. Returns false once the whole text has been scanned.
    bool run(qsizetype budget, std::vector<SourceColorRange> &out);

    bool atEnd() const { return m_state == State::Finished; }
    // Characters scanned so far, for progress: 0 to size().
    qsizetype position() const { return m_state == State::Finished ? m_text.size() : m_pos; }
    qsizetype size() const { return m_text.size(); }

    // The whole text at once.
    static std::vector<SourceColorRange> colorize(QStringView text);

private:
    enum class State {
        SeekingTag,   // between tags: looking for the next "<"
        Finished,     // no further tag can start: either the text ended or no ">" is left
    };

    // Colours the tag [open, close], close being its ">", whose name run ended in a blank.
    void colorAttributes(qsizetype open, qsizetype close, std::vector<SourceColorRange> &out) const;

    QStringView m_text;
    qsizetype m_pos = 0;
    State m_state = State::SeekingTag;
};

} // namespace quorvel
