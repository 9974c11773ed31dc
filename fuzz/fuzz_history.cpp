// The history over a settings file with hostile values (huge or negative counts, odd
// types, NUL bytes, broken sections): the ring's slots stay in 1..100, the recent pages
// are existing files, each once, no more than asked, and a page can still be recorded.

#include "fuzzcheck.h"
#include "history.h"
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 9)
        return 0;
    qint64 count = 0;
    std::memcpy(&count, data, sizeof count);
    const int slot = quorvel::historySlotFor(count);
    fuzz::check(slot >= 1 && slot <= quorvel::kHistorySlots, "a slot of the ring");

    static QTemporaryDir dir;
    static int round = 0;
    // A new file each round: the settings object caches what it read of a file.
    const QString ini = dir.filePath(QStringLiteral("Zelvani%1.ini").arg(++round));
    {
        QFile file(ini);
        fuzz::check(file.open(QIODevice::WriteOnly), "settings file written");
        file.write(QByteArray("[history]\n"));
        file.write(reinterpret_cast<const char *>(data + 9), qint64(size - 9));
    }
    quorvel::setSettingsFilePath(ini);

    const int maxCount = data[8] % 12;
    const QStringList pages = quorvel::recentPages(maxCount);
    fuzz::check(maxCount == 0 || pages.size() <= maxCount, "no more than asked");
    fuzz::check(pages.size() <= quorvel::kHistorySlots, "no more than the ring holds");
    fuzz::check(QSet<QString>(pages.begin(), pages.end()).size() == pages.size(), "each page once");
    for (const QString &page : pages)
        fuzz::check(QFileInfo(page).isFile(), "existing files only");

    const QString self = QFileInfo(ini).absoluteFilePath();
    quorvel::AddToHistory(self);
    const QStringList after = quorvel::recentPages(1);
    fuzz::check(after == QStringList{self}, "the page just recorded comes first");
    QFile::remove(ini);
    return 0;
}
