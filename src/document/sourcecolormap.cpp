/*
 * Keeps a text's colours as runs per line. assign() records only where each line starts and the
 * first range that reaches into it, and runs() builds a line's runs from the stored ranges the
 * first time that line is asked for. replace() rewrites the lines an edit touches. It keeps the
 * colours before the edit on the first line and after it on the last, gives inserted text the
 * colour at the caret, and swaps the new lines in. Lines made by replace() already hold their
 * runs, so they never read the stored ranges again.
 */
#include "sourcecolormap.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr char16_t ParagraphSeparator = 0x2029;

// Where the line that starts at `from` ends: the next "\n" or U+2029, or the text's end.
class LineBreaks
{
public:
    explicit LineBreaks(QStringView text)
        : m_text(text)
    {
    }

    // Each cached break is reused while it still lies at or after `from`, so scanning lines in
    // order searches each character about once. For "a\nb", next(0) gives 1, and next(2) finds no
    // further "\n" and gives the size, 3.
    qsizetype next(qsizetype from)
    {
        if (m_newline < from)
            m_newline = find(u'\n', from);
        if (m_separator < from)
            m_separator = find(ParagraphSeparator, from);
        return std::min(m_newline, m_separator);
    }

private:
    qsizetype find(char16_t c, qsizetype from) const
    {
        const qsizetype at = m_text.indexOf(QChar(c), from);
        // A missing character counts as the text's end, so min() in next() still picks the real
        // break.
        return at < 0 ? m_text.size() : at;
    }

    QStringView m_text;
    // -1 lies before any `from`, which forces the first call to search.
    qsizetype m_newline = -1;
    qsizetype m_separator = -1;
};

} // namespace

void SourceColorMap::appendRun(std::vector<SourceColorRun> &runs, int start, int length, SourceColorRole role)
{
    // Empty pieces are dropped, so runs are never empty.
    if (length <= 0)
        return;
    // A piece that continues the last run in the same role extends it: {0,3,Tag} followed by
    // (3,2,Tag) becomes {0,5,Tag}.
    if (!runs.empty() && runs.back().role == role && runs.back().end() == start) {
        runs.back().length += length;
        return;
    }
    runs.push_back({start, length, role});
}

void SourceColorMap::copyRuns(std::vector<SourceColorRun> &out, const std::vector<SourceColorRun> &in,
                              int begin, int end, int shift)
{
    for (const SourceColorRun &run : in) {
        // Clips each run to [begin, end); a run wholly outside gives from >= to and is skipped.
        const int from = std::max(run.start, begin);
        const int to = std::min(run.end(), end);
        if (from < to)
            appendRun(out, from + shift, to - from, run.role);
    }
}

void SourceColorMap::assign(QStringView text, std::vector<SourceColorRange> ranges)
{
    std::vector<int> lengths;
    LineBreaks breaks(text);
    // An empty text still yields one line of length 0, and a text ending in a break yields a final
    // empty line: "a\n" gives {1, 0}.
    for (qsizetype lineStart = 0;;) {
        const qsizetype lineEnd = breaks.next(lineStart);
        lengths.push_back(int(lineEnd - lineStart));
        if (lineEnd >= text.size())
            break;
        lineStart = lineEnd + 1;
    }
    assign(lengths, std::move(ranges));
}

void SourceColorMap::assign(const std::vector<int> &lineLengths, std::vector<SourceColorRange> ranges)
{
    m_lines.clear();
    m_lines.reserve(lineLengths.size());
    m_ranges = std::move(ranges);
    size_t r = 0;
    qsizetype lineStart = 0;
    for (int length : lineLengths) {
        // Ranges are sorted, so r only moves forward from line to line; the +1 below steps over
        // the line break.
        while (r < m_ranges.size() && m_ranges[r].end() <= lineStart)
            ++r;
        Line line;
        line.origin = lineStart;
        line.length = length;
        line.firstRange = int(r);
        m_lines.push_back(std::move(line));
        lineStart += length + 1;
    }
}

const std::vector<SourceColorRun> &SourceColorMap::runs(int line) const
{
    const Line &l = m_lines[size_t(line)];
    if (!l.made) {
        const qsizetype lineEnd = l.origin + l.length;
        // A range over a break is cut to this line's part: range [3,9) with a line at origin 5 and
        // length 2 gives the run (0,2).
        for (size_t r = size_t(l.firstRange); r < m_ranges.size() && m_ranges[r].start < lineEnd; ++r) {
            const qsizetype from = std::max(m_ranges[r].start, l.origin);
            const qsizetype to = std::min(m_ranges[r].end(), lineEnd);
            appendRun(l.runs, int(from - l.origin), int(to - from), m_ranges[r].role);
        }
        l.made = true;
    }
    return l.runs;
}

std::optional<SourceColorRole> SourceColorMap::roleAt(int line, int column) const
{
    for (const SourceColorRun &run : runs(line)) {
        // Runs are sorted, so the search stops at the first run past the column.
        if (column < run.start)
            break;
        if (column < run.end())
            return run.role;
    }
    return std::nullopt;
}

bool SourceColorMap::replace(int line, int column, qsizetype removed, const std::vector<int> &insertedLines)
{
    const int count = lineCount();
    // A bad edit drops all colours rather than leave them out of step with the text.
    if (line < 0 || line >= count || column < 0 || column > lineLength(line) || removed < 0
        || insertedLines.empty()) {
        clear();
        return false;
    }

    // Where the removed characters end: lastLine, lastColumn.
    int lastLine = line;
    int lastColumn = column;
    qsizetype left = removed;
    while (left > 0) {
        const int rest = lineLength(lastLine) - lastColumn;
        if (left <= rest) {
            lastColumn += int(left);
            break;
        }
        left -= rest + 1; // the rest of the line and its line break
        ++lastLine;
        lastColumn = 0;
        if (lastLine >= count) {
            clear();
            return false;
        }
    }

    // The colour at the caret, which the inserted text takes.
    std::optional<SourceColorRole> caret;
    if (column > 0)
        caret = roleAt(line, column - 1);
    else if (lastColumn < lineLength(lastLine))
        caret = roleAt(lastLine, lastColumn);

    auto appendInserted = [&](Line &to, int start, int length) {
        if (caret)
            appendRun(to.runs, start, length, *caret);
    };

    const std::vector<SourceColorRun> &firstRuns = runs(line);
    const std::vector<SourceColorRun> &lastRuns = runs(lastLine);
    const int lastLength = lineLength(lastLine);
    const int suffix = lastLength - lastColumn;
    const size_t pieces = insertedLines.size();
    std::vector<Line> replacement(pieces);
    // Their runs are built here; dirty keeps its default, true, so the view hands them over again.
    for (Line &l : replacement)
        l.made = true;

    Line &head = replacement.front();
    copyRuns(head.runs, firstRuns, 0, column, 0);
    appendInserted(head, column, insertedLines.front());
    head.length = column + insertedLines.front();
    for (size_t i = 1; i < pieces; ++i) {
        Line &middle = replacement[i];
        middle.length = insertedLines[i];
        appendInserted(middle, 0, insertedLines[i]);
    }
    Line &tail = replacement.back();
    // The kept suffix moves so that it starts right after the inserted text. With one piece,
    // column 2 and 3 inserted, a run at lastColumn 4 gets a shift of 1 and lands at 5.
    copyRuns(tail.runs, lastRuns, lastColumn, lastLength, tail.length - lastColumn);
    tail.length += suffix;

    const auto begin = m_lines.begin() + line;
    const auto end = m_lines.begin() + lastLine + 1;
    const qsizetype taken = end - begin;
    const auto given = qsizetype(pieces);
    // Overwrite what is shared, then insert or erase the difference.
    std::move(replacement.begin(), replacement.begin() + std::min(taken, given), begin);
    if (given > taken)
        m_lines.insert(begin + taken, std::make_move_iterator(replacement.begin() + taken),
                       std::make_move_iterator(replacement.end()));
    else if (taken > given)
        m_lines.erase(begin + given, end);
    return true;
}

} // namespace quorvel
