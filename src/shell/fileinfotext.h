#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The texts of the file information window.
namespace quorvel::shell {

// n / 1024 in hundredths, rounded half to even: 128 bytes (0.125) give 12.
qint64 kilobyteHundredths(qint64 bytes);

// n, " بايت (", n / 1024 to two decimals (half to even) in the locale's decimal sign
// without trailing zeros, " كيلو بايت)": 1536 gives "1536 بايت (1.5 كيلو بايت)".
QString fileSizeText(qint64 bytes, const QLocale &locale = QLocale());

// The modification time in the locale's short date and time; empty when unknown.
QString fileTimeText(const QDateTime &modified, const QLocale &locale = QLocale());

} // namespace quorvel::shell
