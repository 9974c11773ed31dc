/*
 * Turns a design-view element into status-bar text, and turns a link's href into a URL along with
 * a decision whether to open it. hoverTextOf picks its text by the upper-cased tag name and wraps
 * values from the page in isolates. clearsHoverOnLeave lists the tags whose leaving clears that
 * text. linkTarget keeps addresses that have a scheme and resolves the others against the page's
 * file. mayOpenLink then admits only http, https and ftp with a host, mailto with a path, and
 * existing local files.
 */
#include "hoverinfo.h"

#include "bidiisolate.h"
#include "colorconv.h"

#include <QFileInfo>
#include <QStringList>

namespace quorvel {

namespace {

QString inputType(const HtmlElement &input)
{
    // As the element reports its type: lower case, "text" when the page gives none.
    const QString type = input.attribute(QStringLiteral("type")).trimmed().toLower();
    return type.isEmpty() ? QStringLiteral("text") : type;
}

bool hasScheme(const QString &href)
{
    // "c:" would be a drive, not a scheme; schemes have at least two characters.
    const int colon = href.indexOf(QLatin1Char(':'));
    // This one test rejects three cases: no colon (-1), a leading colon (0) and a single character
    // before the colon (1). For example, "c:/a.htm" has its colon at 1, so it is not a scheme and
    // is resolved as a local path.
    if (colon < 2)
        return false;
    // Only ASCII letters and digits, '+', '-' and '.' may come before the colon. "my page:1" fails
    // at the space.
    for (int i = 0; i < colon; ++i) {
        const QChar c = href.at(i);
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('+') && c != QLatin1Char('-')
            && c != QLatin1Char('.'))
            return false;
    }
    // A scheme must start with a letter, so "1ab:x" is treated as a relative address.
    return href.at(0).isLetter();
}

} // namespace

HoverText hoverTextOf(const HtmlElement &element)
{
    // The tag is upper-cased first, so "a" and "A" take the same branch.
    const QString tag = element.tagName.toUpper();
    if (tag == QLatin1String("A")) {
        return {true, QStringLiteral("رابط إلى : ") + leftToRightIsolate(element.attribute(QStringLiteral("href")))
                          + QStringLiteral("        انقر نقرا مزدوجا لفتحه")};
    }
    if (tag == QLatin1String("IMG"))
        return {true, QStringLiteral("الصورة=''") + leftToRightIsolate(element.attribute(QStringLiteral("src")))
                          + QStringLiteral("''")};
    if (tag == QLatin1String("INPUT")) {
        return {true, QStringLiteral("النوع =") + leftToRightIsolate(inputType(element))
                          + QStringLiteral("  القيمة =") + firstStrongIsolate(element.attribute(QStringLiteral("value")))
                          + QStringLiteral("  Name =") + firstStrongIsolate(element.attribute(QStringLiteral("name")))};
    }
    if (tag == QLatin1String("TD")) {
        // A colour text that does not fit a colour integer shows nothing, like any
        // failing step of these handlers.
        const std::optional<Rgb> rgb = TextToRGB(element.attribute(QStringLiteral("bgcolor")));
        // A failed conversion returns a default HoverText (shown false), which leaves the status
        // bar unchanged.
        if (!rgb)
            return {};
        return {true, QStringLiteral("النص= ") + firstStrongIsolate(element.innerText)
                          + QStringLiteral("       لون الخلفية (R: ")
                          + QString::number(rgb->red) + QStringLiteral(")") + QStringLiteral(" (G: ")
                          + QString::number(rgb->green) + QStringLiteral(")") + QStringLiteral(" (B: ")
                          + QString::number(rgb->blue) + QStringLiteral(")")};
    }
    if (tag == QLatin1String("FONT"))
        return {true, QStringLiteral("الخط")};
    if (tag == QLatin1String("HR"))
        return {true, QStringLiteral("خط أفقي")};
    if (tag == QLatin1String("TABLE"))
        return {true, QStringLiteral("جدول")};
    // SPAN is shown with empty text, so it blanks the status bar. Unlisted tags instead return
    // shown false and leave it as it is.
    if (tag == QLatin1String("SPAN"))
        return {true, QString()};
    return {};
}

bool clearsHoverOnLeave(const QString &tagName)
{
    static const QStringList kinds = {QStringLiteral("A"),    QStringLiteral("IMG"),  QStringLiteral("INPUT"),
                                      QStringLiteral("TD"),   QStringLiteral("FONT"), QStringLiteral("HR"),
                                      QStringLiteral("TABLE"), QStringLiteral("SPAN"), QStringLiteral("BODY")};
    // BODY is listed here although hoverTextOf gives it no text. The comparison is upper-cased
    // like hoverTextOf.
    return kinds.contains(tagName.toUpper());
}

QUrl linkTarget(const QString &href, const QString &pagePath)
{
    const QString address = href.trimmed();
    // An empty or blank href gives an empty QUrl, which mayOpenLink rejects.
    if (address.isEmpty())
        return {};
    if (hasScheme(address))
        return QUrl(address);
    QString local = address;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QUrl::fromLocalFile(pagePath).resolved(QUrl(local));
}

bool mayOpenLink(const QUrl &target)
{
    if (!target.isValid() || target.isEmpty())
        return false;
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"))
        return !target.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !target.path().isEmpty();
    // Only a regular file that exists passes; a directory or a missing file does not.
    if (scheme == QLatin1String("file"))
        return QFileInfo(target.toLocalFile()).isFile();
    return false;
}

} // namespace quorvel
