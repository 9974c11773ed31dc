#include "history.h"

#include "settingsstore.h"

#include <QFileInfo>
#include <QSet>

#include <limits>

namespace quorvel {

namespace {

const QString kSection = QStringLiteral("history");
const QString kCount = QStringLiteral("historycount");

QString slotKey(int slot)
{
    return QStringLiteral("file") + QString::number(slot);
}

// A count that is not a whole number, or is negative, counts as none.
qint64 storedCount()
{
    bool ok = false;
    const qint64 c = GetSettingValue(kSection, kCount, 0).trimmed().toLongLong(&ok);
    return ok && c > 0 ? c : 0;
}

} // namespace

int historySlotFor(qint64 count)
{
    // C++'s remainder keeps the sign: a negative count still names a slot of the ring.
    const qint64 r = count % kHistorySlots;
    return int(r < 0 ? r + kHistorySlots : r) + 1;
}

void AddToHistory(const QString &path)
{
    const qint64 c = storedCount();
    SaveSettingValue(kSection, slotKey(historySlotFor(c)), path);
    // A count edited up to the largest number wraps to one that keeps the ring's order
    // and its full length instead of overflowing.
    const qint64 next = c < std::numeric_limits<qint64>::max() ? c + 1 : c % kHistorySlots + 1 + kHistorySlots;
    SaveSettingValue(kSection, kCount, next);
}

QStringList recentPages(int maxCount)
{
    const qint64 c = storedCount();
    const qint64 filled = qMin<qint64>(c, kHistorySlots);
    QStringList pages;
    QSet<QString> seen;
    for (qint64 i = 0; i < filled; ++i) {
        // Walk the ring backwards from the newest slot.
        const int slot = historySlotFor(c - 1 - i);
        const QString path = GetSettingValue(kSection, slotKey(slot));
        if (path.isEmpty() || seen.contains(path))
            continue;
        seen.insert(path);
        if (!QFileInfo(path).isFile())
            continue;
        pages.append(path);
        if (maxCount > 0 && pages.size() == maxCount)
            break;
    }
    return pages;
}

} // namespace quorvel
