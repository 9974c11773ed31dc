// The source colouring on any text: its pieces lie inside the text, in order, never
// empty and never overlapping, and scanning in slices finds the same pieces as one pass.

#include "fuzzcheck.h"
#include "sourcecolorizer.h"

#include <QString>

using quorvel::SourceColorizer;
using quorvel::SourceColorRange;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the slice size; the rest is the text as UTF-16, so that lone
    // surrogates, line and paragraph separators and NUL all occur.
    const qsizetype budget = 1 + data[0] % 64;
    const QString text(reinterpret_cast<const QChar *>(data + 1), qsizetype((size - 1) / 2));

    const std::vector<SourceColorRange> whole = SourceColorizer::colorize(text);
    qsizetype end = 0;
    for (const SourceColorRange &range : whole) {
        fuzz::check(range.length > 0, "no empty piece");
        fuzz::check(range.start >= end, "pieces in order, never overlapping");
        fuzz::check(range.end() <= text.size(), "pieces inside the text");
        fuzz::check(unsigned(range.role) <= 3, "one of the four colours");
        end = range.end();
    }

    SourceColorizer sliced(text);
    std::vector<SourceColorRange> pieces;
    qsizetype last = -1;
    int rounds = 0;
    while (sliced.run(budget, pieces)) {
        fuzz::check(sliced.position() > last, "each slice moves on");
        last = sliced.position();
        fuzz::check(++rounds <= text.size() + 1, "the scan ends");
    }
    fuzz::check(sliced.atEnd() && sliced.position() == text.size(), "the whole text scanned");
    fuzz::check(pieces == whole, "slices find what one pass finds");
    return 0;
}
