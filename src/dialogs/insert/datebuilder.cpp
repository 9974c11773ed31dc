/*
 * Turns the date dialog's entry indexes into text, using a fixed format string per entry, a small
 * code-by-code formatter and the optional marker that records both formats. DateTimeEntries
 * formats every entry once from one moment, so the lists, the preview and the inserted text all
 * show the same time. insertText then wraps the preview in the marker, using the formats looked up
 * again by index.
 */
#include "datebuilder.h"

#include <array>

namespace quorvel {

namespace {

// Index 0 is the empty "none" entry. The array sizes tie these tables to kDateEntryCount and
// kTimeEntryCount.
const std::array<const char *, kDateEntryCount> kDateFormats = {
    "", "mmmm dd, yyyy", "dddd, mmmm dd, yyyy", "dd mmm, yyyy", "dddd, dd mmm yyyy",
    "dd-mm-yyyy", "ddd dd-mm-yyyy", "yyyy-mm-dd", "mmmm yyyy",
};

const std::array<const char *, kTimeEntryCount> kTimeFormats = {
    "", "hh:nn AMPM", "hh:nn:ss AMPM", "hh:nn", "hh:nn:ss",
};

// The width is a minimum: digits(7, 2) gives "07", and digits(12345, 4) gives "12345".
QString digits(int value, int width)
{
    // arg() without %L writes the digits 0 to 9 whatever the locale.
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The longest code starting at `at`, or an empty view when there is none.
QStringView codeAt(QStringView format, qsizetype at)
{
    // Longer codes come before their prefixes, so "dddd" is not read as "dd" twice. A lone "d",
    // "m" or "y" matches nothing and is copied as text.
    static const char *const codes[] = {"AMPM", "dddd", "ddd", "dd", "mmmm", "mmm", "mm",
                                        "yyyy", "hh", "nn", "ss"};
    const QStringView rest = format.mid(at);
    for (const char *code : codes) {
        const QLatin1StringView c(code);
        if (rest.startsWith(c))
            return rest.left(c.size());
    }
    return {};
}

} // namespace

QString FormatsD(int index)
{
    // A negative or too-large index gives an empty format, which formats to empty text.
    return index > 0 && index < kDateEntryCount ? QString::fromLatin1(kDateFormats[index]) : QString();
}

QString FormatsT(int index)
{
    return index > 0 && index < kTimeEntryCount ? QString::fromLatin1(kTimeFormats[index]) : QString();
}

QString formatDateTime(const QString &format, const QDateTime &moment, const QLocale &locale)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    // The whole format is searched, so "AMPM" anywhere in it switches every "hh" to the 12-hour
    // count.
    const bool twelveHours = format.contains(QLatin1String("AMPM"));
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QStringView code = codeAt(format, i);
        if (code.isEmpty()) {
            out += format.at(i++);
            continue;
        }
        i += code.size();
        if (code == u"AMPM") {
            // Hours 0 to 11 take the locale's morning text, and 12 to 23 take its afternoon text.
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
        } else if (code == u"dddd") {
            out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
        } else if (code == u"ddd") {
            out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
        } else if (code == u"dd") {
            out += digits(date.day(), 2);
        } else if (code == u"mmmm") {
            out += locale.monthName(date.month(), QLocale::LongFormat);
        } else if (code == u"mmm") {
            out += locale.monthName(date.month(), QLocale::ShortFormat);
        } else if (code == u"mm") {
            out += digits(date.month(), 2);
        } else if (code == u"yyyy") {
            out += digits(date.year(), 4);
        } else if (code == u"hh") {
            // Maps 0..23 to 1..12. Hour 0 gives (0+11)%12+1 = 12, hour 12 gives 12, and hour 13
            // gives 1.
            const int hour = twelveHours ? (time.hour() + 11) % 12 + 1 : time.hour();
            out += digits(hour, 2);
        } else if (code == u"nn") {
            out += digits(time.minute(), 2);
        } else if (code == u"ss") {
            out += digits(time.second(), 2);
        }
    }
    return out;
}

QString datePreview(const QString &dateEntry, const QString &timeEntry)
{
    // Trimming drops the joining space when one side is empty: ("", "10:05") gives "10:05", and
    // two empty entries give an empty string.
    return (dateEntry + QLatin1Char(' ') + timeEntry).trimmed();
}

QString GetUpdateCode(const QString &dateFormat, const QString &timeFormat, const QString &text)
{
    // The formats are written as given, so two empty formats produce "<!-- TAVEKDATE  //-->" with
    // two spaces.
    return QStringLiteral("<!-- TAVEKDATE ") + dateFormat + QLatin1Char(' ') + timeFormat
        + QStringLiteral("//-->") + text + QStringLiteral("<!-- ENDTAVEKDATE //-->");
}

DateTimeEntries::DateTimeEntries(const QDateTime &moment, const QLocale &locale)
{
    // Entry 0 is kept empty so that list positions equal format indexes.
    m_dates << QString();
    for (int i = 1; i < kDateEntryCount; ++i)
        m_dates << formatDateTime(FormatsD(i), moment, locale);
    m_times << QString();
    for (int i = 1; i < kTimeEntryCount; ++i)
        m_times << formatDateTime(FormatsT(i), moment, locale);
}

QString DateTimeEntries::preview(int dateEntry, int timeEntry) const
{
    // value() gives an empty string for an index outside the list, such as -1 from a combo box
    // with no current item.
    return datePreview(m_dates.value(dateEntry), m_times.value(timeEntry));
}

QString DateTimeEntries::insertText(int dateEntry, int timeEntry, bool update) const
{
    const QString text = preview(dateEntry, timeEntry);
    // The formats come from the indexes, not from the shown text, so the marker records codes such
    // as "hh:nn AMPM".
    return update ? GetUpdateCode(FormatsD(dateEntry), FormatsT(timeEntry), text) : text;
}

} // namespace quorvel
