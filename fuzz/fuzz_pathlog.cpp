// path.log on any bytes: at most three lines, none keeps a line end.

#include "fuzzcheck.h"
#include "pathlog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines = quorvel::parsePathLogLines(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    fuzz::check(lines.size() <= 3, "at most three lines");
    for (const QString &line : lines) {
        fuzz::check(!line.contains(u'\r'), "no CR left");
        fuzz::check(!line.contains(u'\n'), "no LF left");
    }
    return 0;
}
