#pragma once

#include "sourcecolorizer.h"

#include <QStringView>

#include <optional>
#include <vector>

namespace quorvel {

// A coloured piece inside one line: characters [start, start + length) of the line.
struct SourceColorRun
{
    int start = 0;
    int length = 0;
    SourceColorRole role = SourceColorRole::Tag;

    int end() const { return start + length; }
    friend bool operator==(const SourceColorRun &, const SourceColorRun &) = default;
};

// The colours of a source text, line by line, kept in step with later edits the way a rich
// text box keeps character colours: the colours stay on the characters they were given to,
// and inserted text takes the colour found at the caret (the colour of the character before
// it; at the start of a line, of the first character after it). Nothing is ever coloured
// again by an edit; only colouring the whole text anew does that.
//
// Each line also carries a "dirty" mark: set when its colours change, cleared by whoever
// takes the colours over (the source view, as each line comes into sight).
class SourceColorMap
{
public:
    // No colours: nothing has been coloured, or the colours were dropped.
    bool isEmpty() const { return m_lines.empty(); }
    void clear()
    {
        m_lines.clear();
        m_ranges.clear();
    }

    // Takes the colours of `text` from ranges sorted and not overlapping (as the colorizer
    // gives them). Lines end at "\n" or U+2029; a range over a line break is split. Only
    // the line boundaries are worked out here; a line's runs are made when first asked for.
    void assign(QStringView text, std::vector<SourceColorRange> ranges);
    // The same for a text whose line lengths (line breaks not counted) are known already.
    void assign(const std::vector<int> &lineLengths, std::vector<SourceColorRange> ranges);

    int lineCount() const { return int(m_lines.size()); }
    int lineLength(int line) const { return m_lines[size_t(line)].length; }
    // Sorted, not overlapping; neighbouring runs of one colour are joined.
    const std::vector<SourceColorRun> &runs(int line) const;
    std::optional<SourceColorRole> roleAt(int line, int column) const;

    // An edit: from `column` of `line`, `removed` characters (a line break counting one)
    // gave way to text whose lines have the lengths `insertedLines` (one entry more than
    // the line breaks inserted; {0} for a pure removal). Returns false, and drops all
    // colours, when the edit does not fit the text the map knows.
    bool replace(int line, int column, qsizetype removed, const std::vector<int> &insertedLines);

    bool isDirty(int line) const { return m_lines[size_t(line)].dirty; }
    void markClean(int line) { m_lines[size_t(line)].dirty = false; }

private:
    struct Line
    {
        qsizetype origin = 0;   // where the line started in the text given to assign()
        int length = 0;
        int firstRange = 0;     // the first of m_ranges that reaches into the line
        bool dirty = true;
        mutable bool made = false; // runs holds the line's colours
        mutable std::vector<SourceColorRun> runs;
    };

    static void appendRun(std::vector<SourceColorRun> &runs, int start, int length, SourceColorRole role);
    // Copies the parts of `in` inside [begin, end) to `out`, moved by `shift`.
    static void copyRuns(std::vector<SourceColorRun> &out, const std::vector<SourceColorRun> &in,
                         int begin, int end, int shift);

    std::vector<SourceColorRange> m_ranges; // as assigned; lines not yet made read them
    std::vector<Line> m_lines;
};

} // namespace quorvel
