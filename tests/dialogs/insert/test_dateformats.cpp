/*
 * Checks the date and time entries offered for insertion against one fixed moment rendered in
 * English and Arabic locales. FormatsD and FormatsT map an entry index to its pattern,
 * DateTimeEntries renders the listed entries, and insertText joins a chosen date and time,
 * optionally wrapped in markers that carry the patterns. Entry 0 on either list means nothing is
 * chosen, and out-of-range indexes give an empty pattern.
 */
#include "datebuilder.h"

#include <QTest>

using namespace quorvel;

namespace {

// A fixed Monday afternoon: 14:05:09 makes the twelve- and twenty-four-hour forms differ, and a
// one-digit month and day test the zero padding.
const QDateTime kMay12 = QDateTime(QDate(2003, 5, 12), QTime(14, 5, 9));
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
// Supplies the day and month names and the AM/PM designator; the checked numbers stay in Latin
// digits.
const QLocale kArabic(QLocale::Arabic, QLocale::Egypt);

} // namespace

class TestDateFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<bool>("isDate");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // Entry 0 on each list has an empty pattern and an empty shown line.
        QTest::newRow("date 0") << true << 0 << QString() << QString();
        QTest::newRow("date 1") << true << 1 << QStringLiteral("mmmm dd, yyyy") << QStringLiteral("May 12, 2003");
        QTest::newRow("date 2") << true << 2 << QStringLiteral("dddd, mmmm dd, yyyy")
                                << QStringLiteral("Monday, May 12, 2003");
        QTest::newRow("date 3") << true << 3 << QStringLiteral("dd mmm, yyyy") << QStringLiteral("12 May, 2003");
        QTest::newRow("date 4") << true << 4 << QStringLiteral("dddd, dd mmm yyyy")
                                << QStringLiteral("Monday, 12 May 2003");
        QTest::newRow("date 5") << true << 5 << QStringLiteral("dd-mm-yyyy") << QStringLiteral("12-05-2003");
        QTest::newRow("date 6") << true << 6 << QStringLiteral("ddd dd-mm-yyyy") << QStringLiteral("Mon 12-05-2003");
        QTest::newRow("date 7") << true << 7 << QStringLiteral("yyyy-mm-dd") << QStringLiteral("2003-05-12");
        QTest::newRow("date 8") << true << 8 << QStringLiteral("mmmm yyyy") << QStringLiteral("May 2003");
        QTest::newRow("time 0") << false << 0 << QString() << QString();
        QTest::newRow("time 1") << false << 1 << QStringLiteral("hh:nn AMPM") << QStringLiteral("02:05 PM");
        QTest::newRow("time 2") << false << 2 << QStringLiteral("hh:nn:ss AMPM") << QStringLiteral("02:05:09 PM");
        QTest::newRow("time 3") << false << 3 << QStringLiteral("hh:nn") << QStringLiteral("14:05");
        QTest::newRow("time 4") << false << 4 << QStringLiteral("hh:nn:ss") << QStringLiteral("14:05:09");
    }
    void entries()
    {
        QFETCH(bool, isDate);
        QFETCH(int, entry);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        const DateTimeEntries lists(kMay12, kEnglish);
        QCOMPARE(isDate ? FormatsD(entry) : FormatsT(entry), format);
        // The shown line is the fixed moment rendered with that entry's pattern, for example
        // "dd-mm-yyyy" giving "12-05-2003".
        QCOMPARE(isDate ? lists.dates().at(entry) : lists.times().at(entry), shown);
    }

    void listSizes()
    {
        const DateTimeEntries lists(kMay12, kEnglish);
        QCOMPARE(lists.dates().size(), 9);
        QCOMPARE(lists.times().size(), 5);
        // Nine date entries mean index 9 is past the end, and -1 is below the start; both give an
        // empty pattern.
        QCOMPARE(FormatsD(9), QString());
        QCOMPARE(FormatsT(-1), QString());
    }

    void twelveHours_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("twelve");
        QTest::addColumn<QString>("twentyFour");
        // Hour 0 reads as 12 AM in the twelve-hour form and noon reads as 12 PM; the
        // twenty-four-hour form keeps 00 and 12.
        QTest::newRow("midnight") << QTime(0, 5) << QStringLiteral("12:05 AM") << QStringLiteral("00:05");
        QTest::newRow("morning") << QTime(9, 30) << QStringLiteral("09:30 AM") << QStringLiteral("09:30");
        QTest::newRow("noon") << QTime(12, 0) << QStringLiteral("12:00 PM") << QStringLiteral("12:00");
        QTest::newRow("last minute") << QTime(23, 59) << QStringLiteral("11:59 PM") << QStringLiteral("23:59");
    }
    void twelveHours()
    {
        QFETCH(QTime, time);
        QFETCH(QString, twelve);
        QFETCH(QString, twentyFour);
        const QDateTime moment(QDate(2003, 5, 12), time);
        QCOMPARE(formatDateTime(QStringLiteral("hh:nn AMPM"), moment, kEnglish), twelve);
        QCOMPARE(formatDateTime(QStringLiteral("hh:nn"), moment, kEnglish), twentyFour);
    }

    void insertText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("date");
        QTest::addColumn<int>("time");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing chosen, marked")
            << kEnglish << 0 << 0 << true << QStringLiteral("<!-- TAVEKDATE  //--><!-- ENDTAVEKDATE //-->");
        QTest::newRow("nothing chosen, unmarked") << kEnglish << 0 << 0 << false << QString();
        QTest::newRow("entries 5 and 3")
            << kEnglish << 5 << 3 << true
            << QStringLiteral("<!-- TAVEKDATE dd-mm-yyyy hh:nn//-->12-05-2003 14:05<!-- ENDTAVEKDATE //-->");
        QTest::newRow("entry 8 alone, marked")
            << kEnglish << 8 << 0 << true
            << QStringLiteral("<!-- TAVEKDATE mmmm yyyy //-->May 2003<!-- ENDTAVEKDATE //-->");
        QTest::newRow("entry 3 alone, unmarked") << kEnglish << 0 << 3 << false << QStringLiteral("14:05");
        QTest::newRow("entries 2 and 1, Arabic names and designator")
            << kArabic << 2 << 1 << false << QStringLiteral("الاثنين, مايو 12, 2003 02:05 م");
        QTest::newRow("entries 6 and 2, Arabic, marked")
            << kArabic << 6 << 2 << true
            << QStringLiteral("<!-- TAVEKDATE ddd dd-mm-yyyy hh:nn:ss AMPM//-->الاثنين 12-05-2003 02:05:09 م"
                              "<!-- ENDTAVEKDATE //-->");
    }
    void insertText()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, date);
        QFETCH(int, time);
        QFETCH(bool, update);
        QFETCH(QString, expected);
        const DateTimeEntries lists(kMay12, locale);
        QCOMPARE(lists.insertText(date, time, update), expected);
    }
};

QTEST_GUILESS_MAIN(TestDateFormats)
#include "test_dateformats.moc"
