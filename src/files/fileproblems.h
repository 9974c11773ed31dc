#pragma once

#include <QString>

// Plain Arabic reasons for a page file that could not be read or written, found by
// looking at the file and its folder after the failure.
namespace quorvel {

QString describeReadFailure(const QString &path, qint64 errorNumber);
QString describeWriteFailure(const QString &path);

// Makes an existing file writable again (a read-only page is saved all the same).
// A missing file is no error.
void clearReadOnly(const QString &path);

} // namespace quorvel
