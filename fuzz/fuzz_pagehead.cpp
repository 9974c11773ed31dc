// Page properties' head rewrite on any page text and title: the edits lie inside the text,
// in ascending order and apart, and carried out they give the rewritten page.

#include "fuzzcheck.h"
#include "pagehead.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the encoding and the title's length; the rest, read as UTF-16,
    // is the title and then the page.
    const auto encoding = (data[0] & 1) ? quorvel::PageEncoding::English : quorvel::PageEncoding::Arabic;
    const QString all(reinterpret_cast<const QChar *>(data + 1), qsizetype((size - 1) / 2));
    const qsizetype titleLength = qMin<qsizetype>(data[0] >> 1, all.size());
    const QString title = all.left(titleLength);
    const QString page = all.mid(titleLength);

    const QList<quorvel::TextEdit> edits = quorvel::pageHeadEdits(page, title, encoding);
    qsizetype end = 0;
    for (const quorvel::TextEdit &edit : edits) {
        fuzz::check(edit.start >= end, "edits ascending and apart");
        fuzz::check(edit.length >= 0 && edit.start + edit.length <= page.size(), "edits inside the text");
        end = edit.start + edit.length;
    }
    const QString once = quorvel::applyTextEdits(page, edits);
    fuzz::check(once == quorvel::rewritePageHead(page, title, encoding), "the edits make the rewrite");
    return 0;
}
