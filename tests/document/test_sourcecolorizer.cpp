/*
 * Checks SourceColorizer, which turns HTML source text into sorted ranges, each with a start, a
 * length and one of four roles. Expected results are written as paints, one letter per character.
 * Each paint is compared both with the colourizer's ranges and with reference::paint, a separate
 * painter built from expressions that gives one value per character. The tests cover hand-picked
 * edge cases, exact range boundaries, scanning in budgeted slices, every prefix of a fixture page,
 * and random strings, and every result must also pass checkShape.
 */
#include "sourcecolorizer.h"
#include "sourcecolorreference.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace quorvel;

namespace {

// The colouring as one letter per character: T tag, N attribute name, V attribute value,
// D declaration, '.' uncoloured.
QString paintOf(qsizetype size, const std::vector<SourceColorRange> &ranges)
{
    // The role's integer value indexes this array, so the letters follow the order in which the
    // roles are declared.
    static const char letters[] = {'T', 'N', 'V', 'D'};
    // Every character starts as '.'. checkShape rules out overlaps, so the order in which ranges
    // are painted does not matter.
    QString paint(size, u'.');
    for (const SourceColorRange &r : ranges) {
        for (qsizetype i = r.start; i < r.end(); ++i)
            paint[i] = QLatin1Char(letters[int(r.role)]);
    }
    return paint;
}

// The reference painter gives one integer per character, and a negative value means uncoloured.
QString paintOf(const std::vector<int> &colours)
{
    static const char letters[] = {'T', 'N', 'V', 'D'};
    QString paint;
    for (int c : colours)
        paint += c < 0 ? u'.' : QChar(QLatin1Char(letters[c]));
    return paint;
}

// Sorted, non-empty, inside the text, and never overlapping.
QString checkShape(qsizetype size, const std::vector<SourceColorRange> &ranges)
{
    // last is where the previous range ended. A start before it means an overlap or a range out of
    // order, and the first range may start at 0.
    qsizetype last = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
        const SourceColorRange &r = ranges[i];
        if (r.length <= 0)
            return QStringLiteral("empty range %1").arg(i);
        if (r.start < last)
            return QStringLiteral("range %1 overlaps or is out of order").arg(i);
        if (r.end() > size)
            return QStringLiteral("range %1 ends past the text").arg(i);
        last = r.end();
    }
    return {};
}

QString fixturePage()
{
    // The fixture directory comes from a macro joined to the file name by string-literal
    // concatenation.
    QFile f(QStringLiteral(QUORVEL_SOURCE_FIXTURES "/page.htm"));
    // A missing file gives an empty text, which the callers reject with QVERIFY.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestSourceColorizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("paint");

        QTest::newRow("empty text") << "" << "";
        QTest::newRow("text without tags") << "plain text" << "..........";
        QTest::newRow("paragraph tag") << "<p>" << "TTT";
        QTest::newRow("closing tag") << "</p>" << "TTTT";
        QTest::newRow("quoted value") << "<a href=\"x.htm\">" << "TTTNNNNNVVVVVVVT";
        // Here the attribute name takes the blanks and the equals sign, "width =", and the value
        // takes the blank before the digits, " 50".
        QTest::newRow("blanks around equals") << "<td width = 50>" << "TTTTNNNNNNNVVVT";
        // Values that are neither double-quoted nor digits leave the whole tag in tag colour,
        // names included.
        QTest::newRow("unquoted values that are not digits")
            << "<body bgColor=#ffffff dir=rtl>" << "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTT";
        QTest::newRow("comment") << "<!-- note -->" << "DDDDDDDDDDDDD";
        // A comment ends at the first '>', even inside the comment, and the rest is plain text.
        QTest::newRow("comment with > inside") << "<!-- a > b -->" << "DDDDDDDD......";
        QTest::newRow("doctype") << "<!DOCTYPE html>" << "DDDDDDDDDDDDDDD";
        // Only a blank starts an attribute. A line break (here) or a tab (below) after the tag
        // name leaves the whole tag in tag colour.
        QTest::newRow("line break after tag name")
            << "<img\nsrc=\"a.gif\">" << "TTTTTTTTTTTTTTTTT";
        QTest::newRow("line break then a blank later in the tag")
            << "<img\nx src=\"a\">" << "TTTTTTTNNNNVVVT";
        QTest::newRow("tab after tag name") << "<a\thref=\"x\">" << "TTTTTTTTTTTT";
        QTest::newRow("arabic text between tags")
            << QStringLiteral("<p>مرحبا بكم</p>") << "TTT.........TTTT";
        QTest::newRow("arabic attribute value")
            << QStringLiteral("<a title=\"عنوان\">") << "TTTNNNNNNVVVVVVVT";
        QTest::newRow("arabic name is not a word")
            << QStringLiteral("<a اسم=5>") << "TTTTTTTTT";
        QTest::newRow("single quotes stay tag colour") << "<a href='x'>" << "TTTTTTTTTTTT";
        QTest::newRow("empty quoted value stays tag colour") << "<a title=\"\">" << "TTTTTTTTTTTT";
        QTest::newRow("digits then other characters") << "<td width=50%>" << "TTTTNNNNNNVVTT";
        // The digits "12" end at 'b', and "b=" starts a new name at once with no blank between.
        QTest::newRow("attributes joined without blanks") << "<x a=12b=3>" << "TTTNNVVNNVT";
        QTest::newRow("several attributes")
            << "<font size=3 color=\"red\">" << "TTTTTTNNNNNVTNNNNNNVVVVVT";
        QTest::newRow("upper case") << "<P ALIGN=5>" << "TTTNNNNNNVT";
        QTest::newRow("underscore and digits in a name") << "<a d_1=7>" << "TTTNNNNVT";
        // The tag ends at the first '>', even inside quotes. The trailing "b\">" has no '<' before
        // it, so it stays uncoloured.
        QTest::newRow("quoted value cut by >") << "<a title=\"a>b\">" << "TTTTTTTTTTTT...";
        QTest::newRow("quote left open, later attribute")
            << "<a b=\"x c=5>" << "TTTTTTTTNNVT";
        QTest::newRow("quoted value over a line break")
            << "<a title=\"x\ny\">" << "TTTNNNNNNVVVVVT";
        QTest::newRow("digits up to the closing bracket") << "<td width=50>" << "TTTTNNNNNNVVT";
        // The blank before "b=2" lets "a=1" right after '<' count as an attribute. The next row
        // shows that without any blank there are none.
        QTest::newRow("attribute in the tag name") << "<a=1 b=2>" << "TNNVTNNVT";
        QTest::newRow("no blank after the name: no attributes") << "<a=1>" << "TTTTT";
        QTest::newRow("blank as second character") << "< p=1>" << "TTTTTT";
        QTest::newRow("two blanks after <") << "<  p=1>" << "TTTNNVT";
        // A line break or carriage return right after '<' means no tag starts there.
        QTest::newRow("line break after <") << "<\np>" << "....";
        QTest::newRow("carriage return after <") << "<\rp>" << "....";
        QTest::newRow("line break after <, then a tag") << "<\n<p>" << "..TTT";
        // A '>' right after '<' does not close the tag, which runs on to the next '>'.
        QTest::newRow("> as second character") << "<>a>" << "TTTT";
        QTest::newRow("<> at the end") << "a<>" << "...";
        QTest::newRow("< as second character") << "<<b>" << "TTTT";
        QTest::newRow("unclosed tag") << "x <p" << "....";
        QTest::newRow("lone <") << "<" << ".";
        QTest::newRow("< at the end after a tag") << "<b>x<" << "TTT..";
        QTest::newRow("two tags side by side") << "<b><i>" << "TTTTTT";
        QTest::newRow("text after the last >") << "<b>x>y" << "TTT...";
        QTest::newRow("blank between the tag name and equals") << "<a =5>" << "TNNNVT";
        QTest::newRow("equals without a name") << "<a -=5>" << "TTTTTTT";
        QTest::newRow("blank before equals, none after") << "<a x =\"v\">" << "TTTNNNVVVT";
    }
    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QString, paint);
        // This guards the table itself: each paint must have exactly one letter per character of
        // its text.
        QCOMPARE(paint.size(), text.size()); // the table itself
        const std::vector<SourceColorRange> ranges = SourceColorizer::colorize(text);
        QCOMPARE(checkShape(text.size(), ranges), QString());
        QCOMPARE(paintOf(text.size(), ranges), paint);
        QCOMPARE(paintOf(reference::paint(text)), paint);
    }

    // The pieces of one tag are separate, adjacent ranges, so that a caller can colour each.
    void exactRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<SourceColorRange>>("ranges");
        using R = SourceColorRole;
        // Ranges are start, length and role. "href=" is 5 long at 3, and the value at 8 is 7 long
        // because it includes both quotes.
        QTest::newRow("quoted value")
            << "<a href=\"x.htm\">"
            << std::vector<SourceColorRange>{{0, 3, R::Tag}, {3, 5, R::AttributeName},
                                             {8, 7, R::AttributeValue}, {15, 1, R::Tag}};
        // The "x" between the tags gets no range, so the closing tag's range starts at 4 right
        // after it.
        QTest::newRow("two tags")
            << "<p>x</p>" << std::vector<SourceColorRange>{{0, 3, R::Tag}, {4, 4, R::Tag}};
        QTest::newRow("value right before >")
            << "<td width=5>"
            << std::vector<SourceColorRange>{{0, 4, R::Tag}, {4, 6, R::AttributeName},
                                             {10, 1, R::AttributeValue}, {11, 1, R::Tag}};
        QTest::newRow("empty") << "" << std::vector<SourceColorRange>{};
    }
    void exactRanges()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<SourceColorRange>, ranges);
        QCOMPARE(SourceColorizer::colorize(text), ranges);
    }

    // Scanning in slices, as the view does to show progress, finds the same ranges.
    void slices_data()
    {
        // The budget passed to each run call. Even one character per call must reach the end and
        // give the same ranges.
        QTest::addColumn<qsizetype>("budget");
        QTest::newRow("one character") << qsizetype(1);
        QTest::newRow("seven") << qsizetype(7);
        QTest::newRow("a kilobyte") << qsizetype(1024);
    }
    void slices()
    {
        QFETCH(qsizetype, budget);
        const QString page = fixturePage();
        QVERIFY(!page.isEmpty());
        SourceColorizer scanner(page);
        std::vector<SourceColorRange> sliced;
        qsizetype lastPosition = -1;
        while (scanner.run(budget, sliced)) {
            // Position must rise on every call that reports more to do, so the loop cannot spin
            // without progress.
            QVERIFY(scanner.position() > lastPosition);
            lastPosition = scanner.position();
        }
        QVERIFY(scanner.atEnd());
        QCOMPARE(scanner.position(), page.size());
        // The slices joined together must equal a single pass, so no range is split or repeated
        // where one slice meets the next.
        QCOMPARE(sliced, SourceColorizer::colorize(page));
    }

    // A real page and every truncation of it agree with the expression engine.
    void fixtureAndTruncations()
    {
        const QString page = fixturePage();
        QVERIFY(!page.isEmpty());
        // Every prefix from empty to whole, so cuts fall inside tags, quotes and comments and test
        // text that stops half way.
        for (qsizetype cut = 0; cut <= page.size(); cut += 1) {
            const QString text = page.left(cut);
            const std::vector<SourceColorRange> ranges = SourceColorizer::colorize(text);
            const QString shape = checkShape(text.size(), ranges);
            if (!shape.isEmpty())
                QFAIL(qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(shape)));
            if (paintOf(text.size(), ranges) != paintOf(reference::paint(text)))
                QFAIL(qPrintable(QStringLiteral("differs from the expressions when cut at %1").arg(cut)));
        }
    }

    // Random markup from the characters that matter agrees with the expression engine.
    void randomMarkup()
    {
        // Characters listed twice come up twice as often in the random text.
        static const char16_t alphabet[] = {u'<', u'<', u'>', u'>', u'!', u' ', u' ', u'=',
                                            u'"', u'"', u'\'', u'\n', u'\r', u'\t', u'a',
                                            u'B', u'_', u'1', u'9', u'#', u'-', u'%',
                                            0x0628, 0x2028};
        // A fixed seed repeats the same strings on every run, so a failure can be reproduced from
        // its printed text.
        QRandomGenerator rng(20261213);
        for (int round = 0; round < 20000; ++round) {
            const int length = int(rng.bounded(48));
            QString text;
            for (int i = 0; i < length; ++i)
                text += QChar(alphabet[rng.bounded(int(std::size(alphabet)))]);
            const std::vector<SourceColorRange> ranges = SourceColorizer::colorize(text);
            const QString shape = checkShape(text.size(), ranges);
            if (!shape.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 for %2").arg(shape, text.toHtmlEscaped())));
            const QString ours = paintOf(text.size(), ranges);
            const QString theirs = paintOf(reference::paint(text));
            if (ours != theirs) {
                // Line breaks print as '|' and carriage returns as '~', so the text lines up with
                // the two paints in the message.
                QFAIL(qPrintable(QStringLiteral("text [%1]\nours   %2\nregex  %3")
                                     .arg(QString(text).replace(u'\n', u'|').replace(u'\r', u'~'),
                                          ours, theirs)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSourceColorizer)
#include "test_sourcecolorizer.moc"
