#include "pagehead.h"

#include <QPair>

#include <algorithm>
#include <optional>

namespace quorvel {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A tag as written in the page: where it starts and ends (one past its ">"), its name in
// lower case and its attributes (names in lower case, values as written).
struct Tag {
    qsizetype start = 0;
    qsizetype end = 0;
    bool closing = false;
    QString name;
    QList<QPair<QString, QString>> attributes;

    QString attribute(const QString &lowerName) const
    {
        for (const auto &[attrName, value] : attributes) {
            if (attrName == lowerName)
                return value;
        }
        return QString();
    }
    bool hasAttribute(const QString &lowerName) const
    {
        return std::any_of(attributes.cbegin(), attributes.cend(),
                           [&lowerName](const auto &attr) { return attr.first == lowerName; });
    }
};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool endsName(QChar c)
{
    return c.isSpace() || c == u'>' || c == u'/' || c == u'=';
}

// The tag whose "<" is at pos, read whole: a ">" inside a quoted value does not end it.
// Nothing when the "<" starts no tag. A tag the text leaves open runs to its end.
std::optional<Tag> readTag(const QString &s, qsizetype pos)
{
    const qsizetype n = s.size();
    Tag tag;
    tag.start = pos;
    qsizetype i = pos + 1;
    if (i < n && s[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    if (i >= n || !isAsciiLetter(s[i]))
        return std::nullopt;
    const qsizetype nameStart = i;
    while (i < n && !endsName(s[i]))
        ++i;
    tag.name = s.mid(nameStart, i - nameStart).toLower();
    for (;;) {
        while (i < n && (s[i].isSpace() || s[i] == u'/'))
            ++i;
        if (i >= n) {
            tag.end = n;
            return tag;
        }
        if (s[i] == u'>') {
            tag.end = i + 1;
            return tag;
        }
        const qsizetype attrStart = i++; // a name may begin with "=" or a quote
        while (i < n && !endsName(s[i]))
            ++i;
        const QString attrName = s.mid(attrStart, i - attrStart).toLower();
        QString value;
        qsizetype j = i;
        while (j < n && s[j].isSpace())
            ++j;
        if (j < n && s[j] == u'=') {
            i = j + 1;
            while (i < n && s[i].isSpace())
                ++i;
            if (i < n && (s[i] == u'"' || s[i] == u'\'')) {
                const QChar quote = s[i];
                const qsizetype close = s.indexOf(quote, i + 1);
                const qsizetype valueEnd = close < 0 ? n : close;
                value = s.mid(i + 1, valueEnd - i - 1);
                i = close < 0 ? n : close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !s[i].isSpace() && s[i] != u'>')
                    ++i;
                value = s.mid(valueStart, i - valueStart);
            }
        }
        tag.attributes.append({attrName, value});
    }
}

// The meta tags page properties writes itself, and a <meta charset>, which would
// contradict the block.
bool isBlockMeta(const Tag &tag)
{
    const QString equiv = tag.attribute(QStringLiteral("http-equiv")).trimmed().toLower();
    const QString name = tag.attribute(QStringLiteral("name")).trimmed().toLower();
    return equiv == u"content-language" || equiv == u"content-type" || name == u"generator"
           || name == u"progid" || tag.hasAttribute(QStringLiteral("charset"));
}

qsizetype lineEndLengthAt(const QString &s, qsizetype pos)
{
    if (pos < s.size() && s[pos] == u'\n')
        return 1;
    if (pos + 1 < s.size() && s[pos] == u'\r' && s[pos + 1] == u'\n')
        return 2;
    return 0;
}

// What the head of a page holds, read up to </head> or <body>.
struct HeadScan {
    qsizetype headTagEnd = -1;     // one past the ">" of <head>
    qsizetype titleStart = -1;     // the title's text: from one past <title ...>
    qsizetype titleEnd = -1;       // to the "<" of </title>
    QList<Tag> blockMetas;
};

HeadScan scanHead(const QString &s)
{
    HeadScan scan;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while ((i = s.indexOf(u'<', i)) >= 0) {
        if (s.mid(i, 4) == u"<!--") {
            const qsizetype close = s.indexOf(QStringLiteral("-->"), i + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        if (i + 1 < n && (s[i + 1] == u'!' || s[i + 1] == u'?')) { // doctype, processing
            const qsizetype close = s.indexOf(u'>', i);
            i = close < 0 ? n : close + 1;
            continue;
        }
        const std::optional<Tag> tag = readTag(s, i);
        if (!tag) {
            ++i;
            continue;
        }
        if (tag->closing ? tag->name == u"head" : tag->name == u"body")
            break;
        i = tag->end;
        if (tag->closing)
            continue;
        if (tag->name == u"head") {
            if (scan.headTagEnd < 0)
                scan.headTagEnd = tag->end;
        } else if (tag->name == u"meta") {
            if (isBlockMeta(*tag))
                scan.blockMetas.append(*tag);
        } else if (tag->name == u"title" || tag->name == u"script" || tag->name == u"style") {
            // Their text is not markup: it runs to their end tag.
            const qsizetype close = s.indexOf(QStringLiteral("</") + tag->name, tag->end, Qt::CaseInsensitive);
            if (tag->name == u"title" && scan.titleStart < 0 && close >= 0) {
                scan.titleStart = tag->end;
                scan.titleEnd = close;
            }
            if (close >= 0)
                i = close;
        }
    }
    return scan;
}

} // namespace

QByteArray charsetOf(PageEncoding encoding)
{
    return encoding == PageEncoding::English ? QByteArrayLiteral("windows-1252") : QByteArrayLiteral("windows-1256");
}

PageEncoding encodingOfCharset(const QByteArray &charset)
{
    return charset.trimmed().toLower() == "windows-1252" ? PageEncoding::English : PageEncoding::Arabic;
}

QString metaBlock(PageEncoding encoding)
{
    return QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"ar-sa\">") + kCrLf
           + QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=")
           + QString::fromLatin1(charsetOf(encoding)) + QStringLiteral("\">") + kCrLf
           + QStringLiteral("<meta name=\"GENERATOR\" content=\"Zelvani3\">") + kCrLf
           + QStringLiteral("<meta name=\"ProgId\" content=\"Zelvani3\">") + kCrLf + kCrLf;
}

QString titleAsText(const QString &title)
{
    QString text = title;
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    return text;
}

QList<TextEdit> pageHeadEdits(const QString &source, const QString &title, PageEncoding encoding)
{
    const HeadScan scan = scanHead(source);
    const QString block = metaBlock(encoding);
    const QString titleText = titleAsText(title);
    const bool titleAtHead = scan.titleStart < 0 && !title.isEmpty();
    const bool metasAtHead = scan.blockMetas.isEmpty();
    const qsizetype headPos = std::max<qsizetype>(scan.headTagEnd, 0);

    QList<TextEdit> edits;
    if (titleAtHead || metasAtHead) {
        const QString titleElement = QStringLiteral("<TITLE>") + titleText + QStringLiteral("</TITLE>");
        TextEdit atHead{headPos, 0, QString()};
        if (!metasAtHead) {
            atHead.text = kCrLf + titleElement;
        } else if (titleAtHead) {
            atHead.text = kCrLf + block + titleElement;
        } else {
            // The block takes the place of the line end after the head tag, which it ends
            // with itself.
            atHead.text = kCrLf + block;
            atHead.length = lineEndLengthAt(source, headPos);
        }
        edits.append(atHead);
    }
    if (scan.titleStart >= 0)
        edits.append({scan.titleStart, scan.titleEnd - scan.titleStart, titleText});
    for (qsizetype k = 0; k < scan.blockMetas.size(); ++k) {
        const Tag &meta = scan.blockMetas.at(k);
        qsizetype end = meta.end + lineEndLengthAt(source, meta.end);
        // The block ends with an empty line of its own: an empty line after the last
        // of the old tags goes, so that the head does not grow at every rewrite.
        if (k == scan.blockMetas.size() - 1 && end > meta.end)
            end += lineEndLengthAt(source, end);
        edits.append({meta.start, end - meta.start, k == 0 ? block : QString()});
    }
    std::stable_sort(edits.begin(), edits.end(),
                     [](const TextEdit &a, const TextEdit &b) { return a.start < b.start; });
    return edits;
}

QString applyTextEdits(const QString &source, const QList<TextEdit> &edits)
{
    qsizetype grown = 0;
    for (const TextEdit &edit : edits)
        grown += edit.text.size() - edit.length;
    QString result;
    result.reserve(source.size() + std::max<qsizetype>(grown, 0));
    qsizetype from = 0;
    for (const TextEdit &edit : edits) {
        result.append(QStringView(source).mid(from, edit.start - from));
        result.append(edit.text);
        from = edit.start + edit.length;
    }
    result.append(QStringView(source).mid(from));
    return result;
}

QString rewritePageHead(const QString &source, const QString &title, PageEncoding encoding)
{
    return applyTextEdits(source, pageHeadEdits(source, title, encoding));
}

} // namespace quorvel
