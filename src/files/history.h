#pragma once

#include <QString>
#include <QStringList>

// The history of opened pages in the settings store: section "history", the number of
// pages opened so far over all runs in "historycount" and the paths in a ring of 100
// slots "file1" .. "file100". The path opened when the count is c goes into slot
// (c mod 100) + 1. Nothing is ever removed.
namespace quorvel {

inline constexpr int kHistorySlots = 100;

// The slot (1 .. 100) that the path opened when the count is c goes into.
int historySlotFor(qint64 count);

// Records path in the next slot and raises the count.
void AddToHistory(const QString &path);

// Pages opened recently, newest first: each path once, paths whose file no longer
// exists left out, at most maxCount of them (0: no limit).
QStringList recentPages(int maxCount = 10);

} // namespace quorvel
