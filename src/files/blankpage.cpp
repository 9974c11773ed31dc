/*
 * Builds the new-page template on the first call and returns the same cached text afterward. The
 * lines are joined with CR LF after each one, the last included, and each empty QString becomes a
 * blank line.
 */
#include "blankpage.h"

#include <QStringList>

namespace quorvel {

QString blankPageTemplate()
{
    // A function-local static, so the lambda runs once, on the first call.
    static const QString text = [] {
        const QStringList lines = {
            QStringLiteral("<html>"),
            QString(),
            QStringLiteral("<head>"),
            QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"ar-sa\">"),
            QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">"),
            QStringLiteral("<meta name=\"GENERATOR\" content=\"Zelvani3\">"),
            QStringLiteral("<meta name=\"ProgId\" content=\"Zelvani3\">"),
            QString(),
            QStringLiteral("<title>جديد</title>"),
            QStringLiteral("</head>"),
            QString(),
            // The blank at the end of this line is part of the template.
            QStringLiteral("<body aLink=#ff0000 background=\"\" bgColor=#ffffff link=#0000ff text=#000000 "),
            QStringLiteral("vLink=#800080 dir=rtl>"),
            QString(),
            QStringLiteral("</body>"),
            QString(),
            QStringLiteral("</html>"),
        };
        QString joined;
        for (const QString &line : lines)
            joined += line + QStringLiteral("\r\n");
        return joined;
    }();
    return text;
}

} // namespace quorvel
