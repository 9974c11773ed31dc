/*
 * Turns a file's size and modification time into the texts of the file information window,
 * rounding the kilobyte figure in integers.
 */
#include "fileinfotext.h"

namespace quorvel::shell {

qint64 kilobyteHundredths(qint64 bytes)
{
    // Exact in integers: a double would put some halves on the wrong side.
    const qint64 scaled = bytes * 100;
    qint64 whole = scaled / 1024;
    const qint64 rest = scaled % 1024;
    // A rest above half of 1024 rounds up, and an exact half rounds to the even whole: 128 bytes
    // give 12800, 12 rest 512, and stay 12, while 384 bytes give 37 rest 512 and become 38.
    if (rest * 2 > 1024 || (rest * 2 == 1024 && whole % 2 != 0))
        ++whole;
    return whole;
}

QString fileSizeText(qint64 bytes, const QLocale &locale)
{
    const qint64 hundredths = kilobyteHundredths(bytes);
    QString kilobytes = QString::number(hundredths / 100);
    const qint64 fraction = hundredths % 100;
    if (fraction != 0) {
        // The fraction is padded to two digits before one trailing zero is cut: 1536 bytes give
        // 150 hundredths, "50", then "5", so "1.5"; a fraction of 5 stays "05".
        QString digits = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
        if (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        kilobytes += locale.decimalPoint() + digits;
    }
    return QString::number(bytes) + QStringLiteral(" بايت (") + kilobytes + QStringLiteral(" كيلو بايت)");
}

QString fileTimeText(const QDateTime &modified, const QLocale &locale)
{
    // An unknown time gives an empty text instead of a formatted one.
    if (!modified.isValid())
        return QString();
    return locale.toString(modified, QLocale::ShortFormat);
}

} // namespace quorvel::shell
