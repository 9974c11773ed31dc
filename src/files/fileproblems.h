#pragma once

#include "pagecodec.h"

#include <QString>

// Plain Arabic reasons for a page file that could not be read or written, found by
// looking at the file and its folder after the failure.
namespace quorvel {

QString describeReadFailure(const QString &path, qint64 errorNumber);
QString describeWriteFailure(const QString &path);
// The cause the system gave when it tells the user something (a full disk, a refusal, a
// failing device), else what the file and its folder show.
QString describeWriteFailure(const QString &path, WriteFailure cause);

// Makes an existing file writable again (a read-only page is saved all the same).
// A missing file is no error.
void clearReadOnly(const QString &path);

} // namespace quorvel
