/*
 * Reads and writes the three-line path.log record of a page folder. writePathLog joins the three
 * settings with CR LF and passes the UTF-8 bytes to writeFileAtomically. readPathLog goes through
 * readPathLogLines, which opens the file and splits its bytes with parsePathLogLines, then pads
 * the result to three lines so that missing lines come back empty.
 */
#include "pathlog.h"

#include "pagecodec.h"
#include "paths.h"

#include <QFile>

namespace quorvel {

QString imagesFolderPathFor(const QString &pageFolder, const QString &imagesFolderName)
{
    return joinPath(pageFolder, imagesFolderName);
}

QString pathLogFileOf(const QString &folder)
{
    return joinPath(folder, QLatin1String(kPathLogName));
}

QStringList parsePathLogLines(QByteArrayView bytes)
{
    // The system's own encoding here is UTF-8.
    const QString text = QString::fromUtf8(bytes);
    QStringList lines;
    qsizetype start = 0;
    // The loop stops after three lines, so anything past the third line is never split. For
    // example, "a\r\nb\nc\rd" gives "a", "b", "c", and "d" is dropped.
    for (qsizetype i = 0; i < text.size() && lines.size() < 3; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        // A CR directly followed by LF is a single line end; skipping the LF keeps it from ending
        // an empty line of its own.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end becomes a line. When the text ends with a line end, start
    // equals the size and no empty line is added.
    if (lines.size() < 3 && start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool readPathLogLines(const QString &folder, QStringList *lines)
{
    // The list is cleared first so that a false return leaves it empty.
    lines->clear();
    QFile file(pathLogFileOf(folder));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *lines = parsePathLogLines(file.readAll());
    return true;
}

bool writePathLog(const QString &folder, const PageFolderSettings &s, QString *error)
{
    const QString text = s.pageFolder + QStringLiteral("\r\n") + s.imagesFolderPath
        + QStringLiteral("\r\n") + s.imagesFolderName + QStringLiteral("\r\n");
    return writeFileAtomically(pathLogFileOf(folder), text.toUtf8(), error);
}

std::optional<PageFolderSettings> readPathLog(const QString &folder)
{
    QStringList lines;
    if (!readPathLogLines(folder, &lines))
        return std::nullopt;
    // resize pads a short list with empty strings, so the three at() calls stay in range; an empty
    // file gives three empty settings.
    lines.resize(3);
    return PageFolderSettings{lines.at(0), lines.at(1), lines.at(2)};
}

} // namespace quorvel
