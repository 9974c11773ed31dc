/*
 * Checks a map that holds per-line coloured runs (start, length, role) built from a colourizer's
 * runs over the whole text. Each test draws the map as one letter per character and compares it
 * with the expected drawing. The cases cover splitting at '\n' and U+2029 and merging touching
 * runs of one role. They also cover how replace moves colours when characters are removed and new
 * lines are inserted, which lines are marked dirty, and that an edit outside the text fails and
 * empties the map.
 */
#include "sourcecolormap.h"

#include <QTest>

using namespace quorvel;

namespace {

// The map as one letter per character (T tag, N name, V value, D declaration, '.' none),
// lines joined by "|".
QString paintOf(const SourceColorMap &map)
{
    // Indexed by the run's role as an int, so the order must follow the roles: tag, name, value,
    // declaration.
    static const char letters[] = {'T', 'N', 'V', 'D'};
    QStringList lines;
    for (int line = 0; line < map.lineCount(); ++line) {
        // Every character starts uncoloured, and each run then overwrites its span.
        QString paint(map.lineLength(line), u'.');
        for (const SourceColorRun &run : map.runs(line)) {
            for (int i = run.start; i < run.end(); ++i)
                paint[i] = QLatin1Char(letters[int(run.role)]);
        }
        lines << paint;
    }
    // An empty text still has one line, so it draws as the empty string.
    return lines.join(u'|');
}

SourceColorMap colored(const QString &text)
{
    SourceColorMap map;
    // Colorize gives runs over the whole text, and assign cuts them into lines.
    map.assign(text, SourceColorizer::colorize(text));
    return map;
}

} // namespace

class TestSourceColorMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void assign_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("paint");
        QTest::newRow("empty text has one empty line") << "" << "";
        QTest::newRow("one line") << "<p>x</p>" << "TTT.TTTT";
        QTest::newRow("tag over a line break") << "<img\nsrc=1>" << "TTTT|TTTTTT";
        QTest::newRow("value over a line break") << "<a t=\"x\ny\">" << "TTTNNVV|VVT";
        QTest::newRow("paragraph separator ends a line")
            << QStringLiteral("<p>\u2029<b>") << "TTT|TTT";
        QTest::newRow("trailing line break") << "<p>\n" << "TTT|";
        QTest::newRow("neighbouring tags join") << "<b><i>" << "TTTTTT";
    }
    void assign()
    {
        QFETCH(QString, text);
        QFETCH(QString, paint);
        const SourceColorMap map = colored(text);
        QCOMPARE(paintOf(map), paint);
        // There is one line per separator plus one, so "<p>\n" has two lines, the last of them
        // empty.
        QCOMPARE(map.lineCount(), int(text.count(u'\n') + text.count(QChar(0x2029)) + 1));
        // Joined runs: never two touching runs of one colour.
        for (int line = 0; line < map.lineCount(); ++line) {
            const auto &runs = map.runs(line);
            // Two runs touch when one ends where the next starts. That is allowed only when their
            // roles differ.
            for (size_t i = 1; i < runs.size(); ++i)
                QVERIFY(runs[i - 1].end() < runs[i].start || runs[i - 1].role != runs[i].role);
        }
    }

    // Edits keep colours on their characters; inserted text takes the colour at the caret.
    void replace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("removed");
        // Gives the length of each inserted line. n entries insert n-1 line breaks, and {0}
        // inserts nothing.
        QTest::addColumn<QList<int>>("inserted");
        QTest::addColumn<QString>("paint");

        QTest::newRow("typing inside text") << "<p>ab</p>" << 0 << 4 << 0 << QList<int>{1}
                                            << "TTT...TTTT";
        // Column 3 follows the tag's '>', so the two new characters become T: "TTT" + "TT" + ".."
        // + "TTTT".
        QTest::newRow("typing right after a tag takes its colour")
            << "<p>ab</p>" << 0 << 3 << 0 << QList<int>{2} << "TTTTT..TTTT";
        QTest::newRow("typing inside a value") << "<a t=\"x\">" << 0 << 7 << 0 << QList<int>{1}
                                               << "TTTNNVVVVT";
        // At column 0 there is no character before the caret, so the first character's T is used.
        QTest::newRow("typing at the start of a line takes the first character's colour")
            << "<p>\n<b>" << 1 << 0 << 0 << QList<int>{1} << "TTT|TTTT";
        QTest::newRow("typing at the start of the text") << "x<p>" << 0 << 0 << 0 << QList<int>{1}
                                                         << "..TTT";
        QTest::newRow("typing into an empty line") << "<p>\n" << 1 << 0 << 0 << QList<int>{2}
                                                   << "TTT|..";
        QTest::newRow("removing characters") << "<p>abc</p>" << 0 << 3 << 2 << QList<int>{0}
                                             << "TTT.TTTT";
        QTest::newRow("removing a tag") << "a<p>b" << 0 << 1 << 3 << QList<int>{0} << "..";
        // {0, 0} inserts only a break at column 7, so the value is split: "TTTNNVV" and "VT".
        QTest::newRow("line break inside a value") << "<a t=\"x\">" << 0 << 7 << 0
                                                   << QList<int>{0, 0} << "TTTNNVV|VT";
        QTest::newRow("joining two lines") << "<p>\n<b>" << 0 << 3 << 1 << QList<int>{0}
                                           << "TTTTTT";
        // The line breaks count as removed characters: removing 3 at column 4 takes "\nb\n",
        // leaving "<p>a", one new character and "c<i>".
        QTest::newRow("replacing across lines") << "<p>a\nb\nc<i>" << 0 << 4 << 3
                                                << QList<int>{1} << "TTT...TTT";
        QTest::newRow("inserting several lines after a tag")
            << "<p></p>" << 0 << 3 << 0 << QList<int>{1, 1, 1} << "TTTT|T|TTTTT";
        QTest::newRow("inserting several lines in text")
            << "<p>ab</p>" << 0 << 4 << 0 << QList<int>{1, 0, 2} << "TTT..||...TTTT";
        // The text is 7 characters with its break, so everything goes and a single empty line
        // remains.
        QTest::newRow("removing everything") << "<p>\n<b>" << 0 << 0 << 7 << QList<int>{0} << "";
    }
    void replace()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, removed);
        QFETCH(QList<int>, inserted);
        QFETCH(QString, paint);
        SourceColorMap map = colored(text);
        QVERIFY(map.replace(line, column, removed, std::vector<int>(inserted.begin(), inserted.end())));
        QCOMPARE(paintOf(map), paint);
    }

    // Only the lines an edit touched need their colours handed over again.
    void dirtyLines()
    {
        SourceColorMap map = colored(QStringLiteral("<p>\n<b>\n<i>"));
        for (int line = 0; line < map.lineCount(); ++line) {
            QVERIFY(map.isDirty(line));
            map.markClean(line);
        }
        QVERIFY(map.replace(1, 1, 0, {0, 0}));
        QCOMPARE(map.lineCount(), 4);
        QCOMPARE(QList<bool>({map.isDirty(0), map.isDirty(1), map.isDirty(2), map.isDirty(3)}),
                 QList<bool>({false, true, true, false}));
    }

    // An edit the map cannot place drops every colour rather than colouring wrongly.
    void editsThatDoNotFit_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("removed");
        QTest::newRow("line past the end") << 2 << 0 << 0;
        QTest::newRow("column past the line") << 0 << 4 << 0;
        QTest::newRow("removal past the end") << 1 << 0 << 4;
        QTest::newRow("negative line") << -1 << 0 << 0;
    }
    void editsThatDoNotFit()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, removed);
        SourceColorMap map = colored(QStringLiteral("<p>\n<b>"));
        QVERIFY(!map.replace(line, column, removed, {1}));
        QVERIFY(map.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSourceColorMap)
#include "test_sourceview_colormap.moc"
