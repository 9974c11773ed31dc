#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The head of a page as page properties rewrites it in the source text: the title and the
// meta tags that declare the page's language, code page and generator. Only those tags are
// touched; everything else in the page stays exactly as it was.
namespace quorvel {

// The two encodings page properties offers: "عربي" and "انجليزي".
enum class PageEncoding { Arabic, English };

QByteArray charsetOf(PageEncoding encoding); // windows-1256, windows-1252
// English for a page declaring windows-1252, Arabic for anything else.
PageEncoding encodingOfCharset(const QByteArray &charset);

// The four meta lines with CR LF, then one more CR LF.
QString metaBlock(PageEncoding encoding);

// A title as page text: "&" and "<" as references, so that it reads back as typed.
QString titleAsText(const QString &title);

// One replacement in a text: `length` characters from `start` give way to `text`.
struct TextEdit {
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
    friend bool operator==(const TextEdit &, const TextEdit &) = default;
};

// The edits that give the page its new title and meta block, in ascending order of start,
// none overlapping (an insertion comes before a removal at the same place):
// - the text of the first <title> element in the head is replaced; without one, a title
//   that is not empty is inserted after the <head> tag, an empty one changes nothing;
// - the meta tags of the block (Content-Language, Content-Type, GENERATOR, ProgId and a
//   <meta charset>) are removed with their line ends and the block stands where the first
//   of them stood, or after the <head> tag when there is none. Other metas stay.
// Comments and the text of scripts and styles are never taken for tags.
QList<TextEdit> pageHeadEdits(const QString &source, const QString &title, PageEncoding encoding);

// The text with the edits (ascending, not overlapping) carried out.
QString applyTextEdits(const QString &source, const QList<TextEdit> &edits);

// applyTextEdits(source, pageHeadEdits(source, title, encoding)).
QString rewritePageHead(const QString &source, const QString &title, PageEncoding encoding);

} // namespace quorvel
