/*
 * Builds, without widgets, the HTML that the link and picture dialogs insert and the JSON that the
 * find dialog sends. Every value the user types goes through escapeHtmlText or escapeHtmlAttribute
 * before it is placed in markup.
 */
#include "surfacedialogmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace quorvel {

QString escapeHtmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        // Only &, < and > are replaced; quotes are left as they are, which is enough for element
        // content.
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QString escapeHtmlAttribute(const QString &value)
{
    QString out = escapeHtmlText(value);
    // Quotes are replaced after the text escaping, so the & of each &quot; added here is not
    // escaped again.
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

QString buildLinkHTML(const LinkInput &input)
{
    QString html = QLatin1String("<a href=\"") + escapeHtmlAttribute(input.address) + QLatin1Char('"');
    if (!input.target.isEmpty())
        html += QLatin1String(" target=\"") + escapeHtmlAttribute(input.target) + QLatin1Char('"');
    // Example: address a<b with no text gives <a href="a&lt;b">a&lt;b</a>.
    html += QLatin1Char('>') + escapeHtmlText(input.text.isEmpty() ? input.address : input.text)
        + QLatin1String("</a>");
    return html;
}

QStringList linkTargets()
{
    return {QString(), QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
            QStringLiteral("_top")};
}

QString buildImageHTML(const ImageInput &input)
{
    QString html = QLatin1String("<img src=\"") + escapeHtmlAttribute(input.source) + QLatin1Char('"');
    if (!input.alternative.isEmpty())
        html += QLatin1String(" alt=\"") + escapeHtmlAttribute(input.alternative) + QLatin1Char('"');
    return html + QLatin1Char('>');
}

QString pictureAddress(const QString &pagePath, const QString &pictureFile)
{
    const QString picture = QFileInfo(pictureFile).absoluteFilePath();
    if (!pagePath.isEmpty()) {
        const QDir folder = QFileInfo(pagePath).absoluteDir();
        // Example: page /site/index.htm with picture /site/img/p.png gives img/p.png; picture
        // /other/p.png gives ../other/p.png, which is refused, and the file URL is returned
        // instead.
        const QString relative = folder.relativeFilePath(picture);
        if (!relative.startsWith(QLatin1String("../")) && relative != QLatin1String("..")
            && !QDir::isAbsolutePath(relative))
            return relative;
    }
    return QUrl::fromLocalFile(picture).toString();
}

QJsonObject FindOptions::toJson() const
{
    // The keys are the names the editor script reads.
    return QJsonObject{{QStringLiteral("matchCase"), matchCase},
                       {QStringLiteral("wholeWord"), wholeWord},
                       {QStringLiteral("fromStart"), fromStart}};
}

} // namespace quorvel
