/*
 * Builds random HTML pages for the reliability tests from one seeded QRandomGenerator. page()
 * appends paragraphs, each a fragment of depth four, until the body reaches the requested size,
 * then wraps it with pageAround in an rtl page declared as windows-1256. fragment() recurses into
 * tables, lists, inline and block tags and bottoms out in words, comments and line breaks, with
 * words() and attributes() drawing from fixed lists. Every function draws from the same generator
 * in a fixed order, so a seed fixes the page, and changing any list or the order of draws changes
 * the pages made for existing seeds.
 */
#pragma once

// Pages and fragments made from a seed, for the tests that throw whole pages at the
// program: nested tables, attributes of every kind, comments, Arabic and Latin text, lists
// and forms. The same seed always gives the same page.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace randompages {

// Draws an index in [0, size); the list must hold at least one entry.
inline QString pick(QRandomGenerator &rng, const QStringList &list)
{
    return list.at(int(rng.bounded(quint32(list.size()))));
}

inline QString words(QRandomGenerator &rng)
{
    static const QStringList vocabulary{
        QStringLiteral("سلام"), QStringLiteral("صفحة"), QStringLiteral("جدول"), QStringLiteral("عربي"),
        QStringLiteral("مرحبا"), QStringLiteral("كتاب"), QStringLiteral("ﻻ"), QStringLiteral("ی"),
        QStringLiteral("page"), QStringLiteral("2024"), QStringLiteral("&amp;"), QStringLiteral("&nbsp;"),
        QStringLiteral("&#1740;"), QStringLiteral("&lt;b&gt;"), QStringLiteral("«نص»"), QStringLiteral("٣٤٥")};
    QStringList out;
    // One to six words per call.
    const int n = 1 + int(rng.bounded(6));
    for (int i = 0; i < n; ++i)
        out << pick(rng, vocabulary);
    return out.join(u' ');
}

inline QString attributes(QRandomGenerator &rng)
{
    static const QStringList names{QStringLiteral("align"), QStringLiteral("bgcolor"), QStringLiteral("class"),
                                   QStringLiteral("id"), QStringLiteral("style"), QStringLiteral("title"),
                                   QStringLiteral("dir"), QStringLiteral("width"), QStringLiteral("data-x"),
                                   QStringLiteral("lang"), QStringLiteral("onclick"), QStringLiteral("border")};
    static const QStringList values{QStringLiteral("\"center\""), QStringLiteral("#FF00aa"), QStringLiteral("'rtl'"),
                                    QStringLiteral("\"color: red; font-family: Tahoma\""), QStringLiteral("100%"),
                                    QStringLiteral("\"عنوان &quot;مقتبس&quot;\""), QStringLiteral("'a > b'"),
                                    QStringLiteral("\"alert(1)\""), QStringLiteral("3"), QString()};
    // Each name gets its loop index as a suffix, so names in one tag never repeat, e.g. "
    // align0=\"center\" id1". The empty QString value yields an attribute with no value.
    QString out;
    // Zero to three attributes.
    const int n = int(rng.bounded(4));
    for (int i = 0; i < n; ++i) {
        out += u' ' + pick(rng, names) + QString::number(i);
        const QString value = pick(rng, values);
        if (!value.isEmpty())
            out += u'=' + value;
    }
    return out;
}

// A piece of body markup, at most depth levels deep.
inline QString fragment(QRandomGenerator &rng, int depth)
{
    // At depth zero or below only kinds 0 to 2 are drawn, which make no further fragments and so
    // end the recursion. Above that, kinds 3 to 8 are chosen explicitly and 9 falls to the default
    // block case.
    const quint32 kind = depth <= 0 ? rng.bounded(3u) : rng.bounded(10u);
    switch (kind) {
    case 0:
        return words(rng);
    case 1: {
        // Only what windows-1256 holds: a comment has no character references, so a
        // character outside the code page cannot be written into one.
        static const QStringList inComments{QStringLiteral("سلام"), QStringLiteral("تعليق"),
                                            QStringLiteral("note"), QStringLiteral("2024")};
        return QStringLiteral("<!-- ") + pick(rng, inComments) + u' ' + pick(rng, inComments)
            + QStringLiteral(" -->");
    }
    case 2:
        return QStringLiteral("<br>");
    case 3: {
        QString table = QStringLiteral("<table") + attributes(rng) + u'>';
        // One to three rows and one to three columns, with each cell a fragment one level
        // shallower.
        const int rows = 1 + int(rng.bounded(3));
        const int cols = 1 + int(rng.bounded(3));
        for (int r = 0; r < rows; ++r) {
            table += QStringLiteral("<tr>");
            for (int c = 0; c < cols; ++c)
                table += QStringLiteral("<td") + attributes(rng) + u'>' + fragment(rng, depth - 1) + QStringLiteral("</td>");
            table += QStringLiteral("</tr>");
        }
        return table + QStringLiteral("</table>");
    }
    case 4:
        return QStringLiteral("<ul") + attributes(rng) + QStringLiteral("><li>") + fragment(rng, depth - 1)
            + QStringLiteral("</li><li>") + words(rng) + QStringLiteral("</li></ul>");
    case 5: {
        static const QStringList inlines{QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"),
                                         QStringLiteral("font"), QStringLiteral("span"), QStringLiteral("em")};
        const QString tag = pick(rng, inlines);
        return u'<' + tag + attributes(rng) + u'>' + fragment(rng, depth - 1) + QStringLiteral("</") + tag + u'>';
    }
    case 6:
        // Links point at page0.htm to page99.htm.
        return QStringLiteral("<a href=\"page") + QString::number(rng.bounded(100u)) + QStringLiteral(".htm\"")
            + attributes(rng) + u'>' + words(rng) + QStringLiteral("</a>");
    case 7:
        return QStringLiteral("<img src=\"images/pic") + QString::number(rng.bounded(10u))
            + QStringLiteral(".gif\" alt=\"") + words(rng) + u'"' + attributes(rng) + u'>';
    case 8:
        // Controls without a form element: a form start tag closes an open paragraph, and
        // the parser builds such trees differently the second time.
        return QStringLiteral("<input type=\"text\" value=\"") + words(rng)
            + QStringLiteral("\"><select><option>") + words(rng) + QStringLiteral("</option></select>");
    default: {
        static const QStringList blocks{QStringLiteral("p"), QStringLiteral("div"), QStringLiteral("h2"),
                                        QStringLiteral("blockquote"), QStringLiteral("center")};
        const QString tag = pick(rng, blocks);
        // A block holds two child fragments, so this case doubles the work at each level it
        // appears.
        return u'<' + tag + attributes(rng) + u'>' + fragment(rng, depth - 1) + u' ' + fragment(rng, depth - 1)
            + QStringLiteral("</") + tag + u'>';
    }
    }
}

inline QString pageAround(const QString &title, const QString &body)
{
    // The meta tag declares windows-1256, which the comment-fragment vocabulary is limited to.
    return QStringLiteral("<html dir=\"rtl\"><head><meta http-equiv=\"Content-Type\" "
                          "content=\"text/html; charset=windows-1256\"><title>")
        + title + QStringLiteral("</title></head><body dir=\"rtl\">") + body + QStringLiteral("</body></html>");
}

// A whole page of about size characters (at least one fragment).
inline QString page(quint32 seed, qsizetype size)
{
    QRandomGenerator rng(seed);
    QString body;
    // The extra room covers the last paragraph, which usually pushes the body past size.
    body.reserve(size + 1024);
    // The do-while adds at least one paragraph even when size is 0 or negative.
    do
        body += QStringLiteral("<p>") + fragment(rng, 4) + QStringLiteral("</p>\n");
    while (body.size() < size);
    // The title carries the seed, e.g. seed 7 gives "صفحة 7", so a failing page can be matched to
    // the seed that made it.
    return pageAround(QStringLiteral("صفحة ") + QString::number(seed), body);
}

} // namespace randompages
