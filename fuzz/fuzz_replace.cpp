// The raw-HTML dialog's Replace and script marking on any texts: Replace gives what a
// plain left-to-right search without regard to case gives, and after marking every
// "<script" of the text has its full stop before it.

#include "fuzzcheck.h"
#include "rawhtml.h"

#include <QString>

namespace {

bool sameIgnoringCase(QStringView a, QStringView b)
{
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i).toCaseFolded() != b.at(i).toCaseFolded())
            return false;
    return true;
}

QString plainReplace(const QString &text, const QString &with, const QString &what)
{
    if (what.isEmpty())
        return text;
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (i + what.size() <= text.size() && sameIgnoringCase(QStringView(text).mid(i, what.size()), what)) {
            out += with;
            i += what.size();
        } else {
            out += text.at(i++);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    // Two length bytes cut the rest, read as UTF-16, into the text, the new and the old piece.
    const QString all(reinterpret_cast<const QChar *>(data + 2), qsizetype((size - 2) / 2));
    const qsizetype oldLength = qMin<qsizetype>(data[0] % 8, all.size());
    const qsizetype newLength = qMin<qsizetype>(data[1] % 8, all.size() - oldLength);
    const QString oldPiece = all.left(oldLength);
    const QString newPiece = all.mid(oldLength, newLength);
    const QString text = all.mid(oldLength + newLength);
    // The dialog's texts are text: a half of a surrogate pair on its own is no character,
    // and the search (rightly) never finds one inside a pair, which the plain one would.
    if (!oldPiece.isValidUtf16() || !text.isValidUtf16())
        return 0;

    fuzz::check(quorvel::forms::Replace(text, newPiece, oldPiece) == plainReplace(text, newPiece, oldPiece),
                "Replace finds what a plain search finds");

    const QString marked = quorvel::forms::markScripts(text);
    for (qsizetype at = marked.indexOf(QLatin1String("<script"), 0, Qt::CaseInsensitive); at >= 0;
         at = marked.indexOf(QLatin1String("<script"), at + 1, Qt::CaseInsensitive))
        fuzz::check(at > 0 && marked.at(at - 1) == u'.', "every script marked");
    return 0;
}
