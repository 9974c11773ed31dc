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

bool readPathLogLines(const QString &folder, QStringList *lines)
{
    lines->clear();
    QFile file(pathLogFileOf(folder));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The system's own encoding here is UTF-8.
    const QString text = QString::fromUtf8(file.readAll());
    QStringList all = text.split(QLatin1Char('\n'));
    // A final line end does not start a fourth, empty line.
    if (!all.isEmpty() && all.back().isEmpty())
        all.removeLast();
    for (QString &line : all) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines->append(line);
        if (lines->size() == 3)
            break;
    }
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
    lines.resize(3);
    return PageFolderSettings{lines.at(0), lines.at(1), lines.at(2)};
}

} // namespace quorvel
