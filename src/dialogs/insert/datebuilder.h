#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The date and time that the date dialog inserts, and the marker that records its formats
// in the page: <!-- TAVEKDATE {date format} {time format}//-->text<!-- ENDTAVEKDATE //-->
namespace quorvel {

// The format strings of the list entries, entry 0 ("none") being empty, as are entries
// beyond the lists. Dates 1 to 8: "mmmm dd, yyyy" ... "mmmm yyyy"; times 1 to 4:
// "hh:nn AMPM", "hh:nn:ss AMPM", "hh:nn", "hh:nn:ss".
QString FormatsD(int index);
QString FormatsT(int index);
inline constexpr int kDateEntryCount = 9; // with entry 0
inline constexpr int kTimeEntryCount = 5;

// A moment written with a format: "dd", "mm", "yyyy", "hh", "nn", "ss" as numbers with
// the digits 0 to 9; "ddd"/"dddd" and "mmm"/"mmmm" the short and full weekday and month
// names of the locale (Gregorian calendar); "AMPM" the locale's morning or afternoon
// designator, and then "hh" counts 1 to 12 instead of 0 to 23. Other characters are
// copied.
QString formatDateTime(const QString &format, const QDateTime &moment, const QLocale &locale);

// The displayed date and time, trimmed: "date time", one side alone, or empty.
QString datePreview(const QString &dateEntry, const QString &timeEntry);

// The text wrapped in the marker of its two formats.
QString GetUpdateCode(const QString &dateFormat, const QString &timeFormat, const QString &text);

// The two lists of the dialog, filled once with the moment it opened.
class DateTimeEntries
{
public:
    DateTimeEntries(const QDateTime &moment, const QLocale &locale);

    const QStringList &dates() const { return m_dates; } // entry 0 empty
    const QStringList &times() const { return m_times; } // entry 0 empty

    QString preview(int dateEntry, int timeEntry) const;
    // The preview, wrapped in the marker when `update` (chUpd) is ticked.
    QString insertText(int dateEntry, int timeEntry, bool update) const;

private:
    QStringList m_dates;
    QStringList m_times;
};

} // namespace quorvel
