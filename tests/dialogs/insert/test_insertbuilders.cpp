/*
 * Tests the pure functions that build the HTML for the insertion dialogs (tables, links, e-mail
 * links, bookmarks, lists, marquees and symbol references) and the input checks that run before
 * them. Most tests come as a pair of slots. The `_data` slot fills a QTest table with inputs and
 * expected results, and the matching slot fetches each row, calls one builder and compares. The
 * input structs and `std::optional` values are registered as metatypes so that table columns can
 * hold them. Two small helpers make `TableInput` values and cut a built table down to its opening
 * tag line. Nothing here needs widgets, so the test runs without a GUI application.
 */
#include "bookmarkbuilder.h"
#include "emailbuilder.h"
#include "linkbuilder.h"
#include "listbuilder.h"
#include "marqueebuilder.h"
#include "symbolbuilder.h"
#include "tablebuilder.h"

#include <QTest>

#include <optional>

using namespace quorvel;

// QTest columns and QFETCH only accept types known to the meta-type system. An empty
// `std::optional` in a column means a builder or check must give no value.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint32>)
Q_DECLARE_METATYPE(quorvel::SymbolKey)
Q_DECLARE_METATYPE(quorvel::TableInput)
Q_DECLARE_METATYPE(quorvel::AddLinkInput)
Q_DECLARE_METATYPE(quorvel::EmailInput)
Q_DECLARE_METATYPE(quorvel::ListInput)
Q_DECLARE_METATYPE(quorvel::MarqueeInput)
Q_DECLARE_METATYPE(std::optional<quorvel::InputProblem>)

namespace {

// The opening line, with its trailing CRLF, that `buildTable` is expected to write for a
// `TableInput` left at its initial values: centred, border, padding and spacing 1, width 100%, a
// black border and a white dark border and background. The `tableText_data` rows add their
// expected body after it.
const QString kDefaultTag = QStringLiteral(
    "<TABLE Align=\"center\" Border=\"1\" cellpadding=\"1\" width=100% cellspacing=\"1\" "
    "borderColorDark=\"#FFFFFF\" borderColor=\"#000000\" bgColor=\"#FFFFFF\">\r\n");

// Sets only the two counts. Every other field keeps its initial value, so the rows that use this
// helper all share `kDefaultTag`. The counts stay as text because reading typed text is part of
// what `buildTable` does.
TableInput table(const QString &columns, const QString &rows)
{
    TableInput input;
    input.columns = columns;
    input.rows = rows;
    return input;
}

// The opening tag line of a table built from `input` with one row and one column.
QString openingTag(TableInput input)
{
    // One row and one column keep the text short and make sure a body follows, so the first
    // CRLF-delimited section is exactly the tag. The input is taken by value, so this overwrite
    // leaves the caller's copy alone.
    input.columns = input.rows = QStringLiteral("1");
    const std::optional<QString> text = buildTable(input);
    // `section(..., 0, 0)` returns the text before the first CRLF, without the line break. The
    // "(nothing)" marker cannot equal any tag, so a refused input fails the comparison with a
    // readable value.
    return text ? text->section(QStringLiteral("\r\n"), 0, 0) : QStringLiteral("(nothing)");
}

} // namespace

// QtTest runs each private slot in turn, and a slot with a `_data` partner runs once for each row
// of that table.
class TestInsertBuilders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- Table ---

    void tableText_data()
    {
        // An empty optional means `buildTable` must refuse the input. An optional holding an empty
        // string means it must build something, but the text is not compared (see `tableText`).
        QTest::addColumn<TableInput>("input");
        QTest::addColumn<std::optional<QString>>("expected");
        // One empty cell, which each row repeats once per column.
        const QString cell = QStringLiteral("<TD>&nbsp;</TD>\r\n");
        // Two rows of two cells each. Each row opens with "<TR>\r\n", rows are joined by
        // "</TR><TR>" on one line, and the last row ends in "</TR></TABLE>\r\n".
        QTest::newRow("2 x 2 with the initial settings")
            << table(QStringLiteral("2"), QStringLiteral("2"))
            << std::optional<QString>(kDefaultTag + "<TR>\r\n" + cell + cell + "</TR><TR>\r\n" + cell + cell
                                      + "</TR></TABLE>\r\n");
        // Zero rows gives the opening line followed straight by the closing tag, with no TR,
        // whatever the column count.
        QTest::newRow("rows 0: opening line and closing tag")
            << table(QStringLiteral("3"), QStringLiteral("0"))
            << std::optional<QString>(kDefaultTag + "</TABLE>\r\n");
        // A negative row count is treated like zero rather than refused: a value is still
        // returned.
        QTest::newRow("negative rows")
            << table(QStringLiteral("3"), QStringLiteral("-4"))
            << std::optional<QString>(kDefaultTag + "</TABLE>\r\n");
        // Zero columns still gives one cell per row, so the column count is raised to at least one
        // while rows only drop to zero.
        QTest::newRow("columns 0: one cell a row")
            << table(QStringLiteral("0"), QStringLiteral("2"))
            << std::optional<QString>(kDefaultTag + "<TR>\r\n" + cell + "</TR><TR>\r\n" + cell + "</TR></TABLE>\r\n");
        // -7 columns with 1 row gives one row of one cell, the same as zero columns.
        QTest::newRow("negative columns")
            << table(QStringLiteral("-7"), QStringLiteral("1"))
            << std::optional<QString>(kDefaultTag + "<TR>\r\n" + cell + "</TR></TABLE>\r\n");
        // Counts are rounded, not cut off: "1.5" rows becomes 2 rows of the single column.
        QTest::newRow("1.5 rows round to 2")
            << table(QStringLiteral("1"), QStringLiteral("1.5"))
            << std::optional<QString>(kDefaultTag + "<TR>\r\n" + cell + "</TR><TR>\r\n" + cell + "</TR></TABLE>\r\n");
        // Text that is not a number refuses the whole table; it is not read as zero.
        QTest::newRow("letters: nothing") << table(QStringLiteral("abc"), QStringLiteral("2"))
                                          << std::optional<QString>();
        // Empty text is not a number either, so nothing is built.
        QTest::newRow("empty rows: nothing") << table(QStringLiteral("2"), QString()) << std::optional<QString>();
        // 1000 × 100 = 100 000 cells, the largest table still built. The empty expected text only
        // checks that a value exists; `largestTableHasAllItsCells` counts the cells instead of
        // comparing a string this long.
        QTest::newRow("100 000 cells still built")
            << table(QStringLiteral("1000"), QStringLiteral("100")) << std::optional<QString>(QString());
        // 1 × 100 001 is one cell over the limit, so no text.
        QTest::newRow("100 001 cells: nothing")
            << table(QStringLiteral("1"), QStringLiteral("100001")) << std::optional<QString>();
        // Each count fits in 32 bits, but their product of 4 × 10^18 is far past the cell limit,
        // so nothing is built.
        QTest::newRow("huge numbers: nothing")
            << table(QStringLiteral("2000000000"), QStringLiteral("2000000000")) << std::optional<QString>();
        // 3 000 000 000 is larger than the qint32 maximum of 2 147 483 647, so the row count
        // cannot be read and nothing is built.
        QTest::newRow("beyond 32 bits: nothing")
            << table(QStringLiteral("1"), QStringLiteral("3000000000")) << std::optional<QString>();
    }
    // In every row the presence of text must match the expectation. The text itself is compared
    // only when a non-empty string is expected.
    void tableText()
    {
        QFETCH(TableInput, input);
        QFETCH(std::optional<QString>, expected);
        const std::optional<QString> text = buildTable(input);
        QCOMPARE(text.has_value(), expected.has_value());
        // A failed QCOMPARE returns from the slot, so `*text` is only read when presence has
        // matched and a value exists.
        if (expected && !expected->isEmpty())
            QCOMPARE(*text, *expected);
    }

    // Checks the largest allowed table in full: 1000 columns × 100 rows must give exactly 100 000
    // cells and 100 row openings.
    void largestTableHasAllItsCells()
    {
        const std::optional<QString> text = buildTable(table(QStringLiteral("1000"), QStringLiteral("100")));
        // QVERIFY returns from the slot on failure, so the dereferences below never reach an empty
        // optional.
        QVERIFY(text);
        QCOMPARE(text->count(QStringLiteral("<TD>&nbsp;</TD>")), 100000);
        QCOMPARE(text->count(QStringLiteral("<TR>")), 100);
    }

    // `tableCount` turns typed text into a qint32. Surrounding blanks are ignored, fractions are
    // rounded, and anything that is not a finite number within qint32 gives no value.
    void tableCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint32>>("expected");
        QTest::newRow("whole") << QStringLiteral("7") << std::optional<qint32>(7);
        QTest::newRow("blanks around") << QStringLiteral(" 3 ") << std::optional<qint32>(3);
        // Exact halves go to the even neighbour (2.5 → 2, 3.5 → 4, 0.5 → 0, -2.5 → -2). Other
        // fractions go to the nearest whole number (2.6 → 3, 2.4 → 2).
        QTest::newRow("2.5 to even 2") << QStringLiteral("2.5") << std::optional<qint32>(2);
        QTest::newRow("3.5 to even 4") << QStringLiteral("3.5") << std::optional<qint32>(4);
        QTest::newRow("0.5 to 0") << QStringLiteral("0.5") << std::optional<qint32>(0);
        QTest::newRow("-2.5 to -2") << QStringLiteral("-2.5") << std::optional<qint32>(-2);
        QTest::newRow("2.6 up") << QStringLiteral("2.6") << std::optional<qint32>(3);
        QTest::newRow("2.4 down") << QStringLiteral("2.4") << std::optional<qint32>(2);
        // 2147483647 is the qint32 maximum and is still accepted; one more, in the next row, gives
        // no value.
        QTest::newRow("largest") << QStringLiteral("2147483647") << std::optional<qint32>(2147483647);
        QTest::newRow("overflow") << QStringLiteral("2147483648") << std::optional<qint32>();
        QTest::newRow("letters") << QStringLiteral("two") << std::optional<qint32>();
        // A trailing letter refuses the whole text instead of keeping the leading digits.
        QTest::newRow("digits then letters") << QStringLiteral("2a") << std::optional<qint32>();
        QTest::newRow("empty") << QString() << std::optional<qint32>();
        // Spellings that a floating-point parser may read as infinity or not-a-number must still
        // give no count.
        QTest::newRow("infinity") << QStringLiteral("inf") << std::optional<qint32>();
        QTest::newRow("not a number") << QStringLiteral("nan") << std::optional<qint32>();
    }
    // Whole optionals are compared, so presence and value must both match.
    void tableCount()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint32>, expected);
        QCOMPARE(quorvel::tableCount(text), expected);
    }

    // Each row changes only opening-tag attributes. `openingTag` forces a single cell and cuts off
    // the body, so only the tag line is compared.
    void tableOpeningTag_data()
    {
        QTest::addColumn<TableInput>("input");
        QTest::addColumn<QString>("expected");
        // With `widthOn` false the width attribute is left out completely, not written empty.
        TableInput noWidth;
        noWidth.widthOn = false;
        QTest::newRow("no width") << noWidth
                                  << QStringLiteral("<TABLE Align=\"center\" Border=\"1\" cellpadding=\"1\" "
                                                    "cellspacing=\"1\" borderColorDark=\"#FFFFFF\" "
                                                    "borderColor=\"#000000\" bgColor=\"#FFFFFF\">");
        // `widthInPixels` drops the percent sign: "width=640" instead of "width=640%". In both
        // cases the width value is written without quotes.
        TableInput pixels;
        pixels.width = QStringLiteral("640");
        pixels.widthInPixels = true;
        QTest::newRow("640 pixels") << pixels
                                    << QStringLiteral("<TABLE Align=\"center\" Border=\"1\" cellpadding=\"1\" "
                                                      "width=640 cellspacing=\"1\" borderColorDark=\"#FFFFFF\" "
                                                      "borderColor=\"#000000\" bgColor=\"#FFFFFF\">");
        // A transparent border or background writes an empty colour (borderColor="" and
        // bgColor=""), while borderColorDark stays white.
        TableInput transparent;
        transparent.style.borderTransparent = true;
        transparent.style.backgroundTransparent = true;
        QTest::newRow("both transparent")
            << transparent
            << QStringLiteral("<TABLE Align=\"center\" Border=\"1\" cellpadding=\"1\" width=100% "
                              "cellspacing=\"1\" borderColorDark=\"#FFFFFF\" borderColor=\"\" bgColor=\"\">");
        // Text that is none of the combo's items gets a position that `tableAlignValue` maps to an
        // empty string, so Align="" is written.
        TableInput typedAlign;
        typedAlign.style.align = tableAlignValue(tableAlignPosition(QStringLiteral("فوق")));
        QTest::newRow("alignment typed by hand")
            << typedAlign
            << QStringLiteral("<TABLE Align=\"\" Border=\"1\" cellpadding=\"1\" width=100% cellspacing=\"1\" "
                              "borderColorDark=\"#FFFFFF\" borderColor=\"#000000\" bgColor=\"#FFFFFF\">");
        // Values are written as typed, with no check: border "0" and padding "40" go through
        // unchanged.
        TableInput typed;
        typed.style.align = QStringLiteral("right");
        typed.style.border = QStringLiteral("0");
        typed.style.padding = QStringLiteral("40");
        // A double quote in a value becomes "&quot;", so it cannot end the attribute early.
        typed.style.spacing = QStringLiteral("x\"y");
        // The colour is written as #RRGGBB with the low byte first: 0x0000FF gives #FF0000, and
        // 0xFF8000 gives #0080FF.
        typed.style.borderColor = 0x0000FF;   // red
        typed.style.background = 0xFF8000;    // blue 255, green 128
        // Without `widthInPixels` the typed width gets a percent sign: "width=50%".
        typed.width = QStringLiteral("50");
        QTest::newRow("values as typed, colours red first, quote in a value")
            << typed
            << QStringLiteral("<TABLE Align=\"right\" Border=\"0\" cellpadding=\"40\" width=50% "
                              "cellspacing=\"x&quot;y\" borderColorDark=\"#FFFFFF\" borderColor=\"#FF0000\" "
                              "bgColor=\"#0080FF\">");
    }
    // Compares only the first line of a one-cell table built from the row's input.
    void tableOpeningTag()
    {
        QFETCH(TableInput, input);
        QFETCH(QString, expected);
        QCOMPARE(openingTag(input), expected);
    }

    // The table's alignment combo has three items. `tableAlignPosition` gives a text's position
    // among them and `tableAlignValue` maps that position to the HTML value. `combo1` is the text
    // in the box and `combo2` the value expected from it.
    void tableAlignment_data()
    {
        QTest::addColumn<QString>("combo1");
        QTest::addColumn<QString>("combo2");
        QTest::newRow("left") << QStringLiteral("يسار") << QStringLiteral("left");
        QTest::newRow("centre") << QStringLiteral("وسط") << QStringLiteral("center");
        QTest::newRow("right") << QStringLiteral("يمين") << QStringLiteral("right");
        // The box's initial text is not an item, so it maps to an empty value, as do the English
        // value typed by hand and empty text.
        QTest::newRow("initial text is no item") << QStringLiteral("توسيط") << QString();
        QTest::newRow("typed by hand") << QStringLiteral("left") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void tableAlignment()
    {
        QFETCH(QString, combo1);
        QFETCH(QString, combo2);
        // Both functions are chained, so a row passes only if the whole path from box text to HTML
        // value gives the expected result.
        QCOMPARE(tableAlignValue(tableAlignPosition(combo1)), combo2);
    }

    // --- Links, e-mail links, bookmarks ---

    void link_data()
    {
        // An `AddLinkInput` holds, in order, the address, description, target and title.
        QTest::addColumn<AddLinkInput>("input");
        QTest::addColumn<QString>("expected");
        // The title attribute is always written, empty when none is given, and a space comes
        // before the '>' of the opening tag.
        QTest::newRow("game.htm") << AddLinkInput{QStringLiteral("game.htm"), QStringLiteral("Games"),
                                               QStringLiteral("_blank"), QString()}
                                  << QStringLiteral("<a href=\"game.htm\" target=\"_blank\" TITLE=\"\" >Games</a>");
        // Designated initializers leave the target at its initial "_Default", which is written as
        // it is.
        QTest::newRow("target left at _Default")
            << AddLinkInput{.address = QStringLiteral("a.htm"), .description = QStringLiteral("A")}
            << QStringLiteral("<a href=\"a.htm\" target=\"_Default\" TITLE=\"\" >A</a>");
        // The title's quotes become "&quot;". The description is link text and goes in unescaped,
        // markup included. The '&' in the address is kept raw.
        QTest::newRow("quote in the title, markup in the text kept")
            << AddLinkInput{QStringLiteral("x.htm?a=1&b=2"), QStringLiteral("<b>\"bold\"</b>"),
                         QStringLiteral("_self"), QStringLiteral("the \"best\" page")}
            << QStringLiteral("<a href=\"x.htm?a=1&b=2\" target=\"_self\" TITLE=\"the &quot;best&quot; page\" "
                              "><b>\"bold\"</b></a>");
        // Address and target are attribute values too, so a quote in either is escaped.
        QTest::newRow("quotes in address and target")
            << AddLinkInput{QStringLiteral("a\"b.htm"), QStringLiteral("d"), QStringLiteral("\"x"), QString()}
            << QStringLiteral("<a href=\"a&quot;b.htm\" target=\"&quot;x\" TITLE=\"\" >d</a>");
        // CRLF inside the description or the title is kept unchanged.
        QTest::newRow("line breaks kept")
            << AddLinkInput{QStringLiteral("a.htm"), QStringLiteral("one\r\ntwo"), QStringLiteral("Top"),
                         QStringLiteral("t1\r\nt2")}
            << QStringLiteral("<a href=\"a.htm\" target=\"Top\" TITLE=\"t1\r\nt2\" >one\r\ntwo</a>");
    }
    void link()
    {
        QFETCH(AddLinkInput, input);
        QFETCH(QString, expected);
        // Each row has an address and a description, so `checkLink` must report no problem before
        // the built text is compared.
        QVERIFY(!checkLink(input));
        QCOMPARE(buildLink(input), expected);
    }

    // Each row calls a check function in the data slot and stores the `InputProblem` it returns.
    // The test slot then requires a problem with this message and the object name of the widget
    // that should receive focus.
    void inputChecks_data()
    {
        QTest::addColumn<std::optional<InputProblem>>("problem");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // An empty link is reported for its address, so the address is checked before the
        // description.
        QTest::newRow("link without anything")
            << checkLink(AddLinkInput{}) << QStringLiteral(" يجب أن تدخل عنوان الوصلة") << QStringLiteral("Text1");
        QTest::newRow("link without description")
            << checkLink(AddLinkInput{.address = QStringLiteral("a.htm")})
            << QStringLiteral(" يجب أن تدخل وصف للوصلة .. مثال: البرامج") << QStringLiteral("Text2");
        // With only a description, the message is the same one as for an empty link.
        QTest::newRow("link with only a description")
            << checkLink(AddLinkInput{.description = QStringLiteral("d")}) << QStringLiteral(" يجب أن تدخل عنوان الوصلة")
            << QStringLiteral("Text1");
        QTest::newRow("mail without address")
            << checkEmail(EmailInput{.description = QStringLiteral("d")})
            << QStringLiteral(" يجب أن تدخل عنوان البريد الالكتروني") << QStringLiteral("txtEMail");
        QTest::newRow("mail without link name")
            << checkEmail(EmailInput{.address = QStringLiteral("a@b.c")})
            << QStringLiteral(" يجب أن تدخل اسم للوصلة مثل : راسلني") << QStringLiteral("txtDesc");
        // `checkBookmark` takes just the bookmark name, here an empty one.
        QTest::newRow("bookmark without name") << checkBookmark(QString())
                                               << QStringLiteral(" يجب أن تدخل اسم الاشارة المرجعية")
                                               << QStringLiteral("Text1");
        QTest::newRow("marquee without text") << checkMarquee(MarqueeInput{}) << QStringLiteral(" يجب أن تدخل النص")
                                              << QStringLiteral("Text1");
        // `checkSymbols` takes the collected text; empty text is refused.
        QTest::newRow("no symbol") << checkSymbols(QString()) << QStringLiteral(" يجب أن تختار رمز واحد على الأقل")
                                   << QStringLiteral("txtInsert");
    }
    void inputChecks()
    {
        QFETCH(std::optional<InputProblem>, problem);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // A row where the check found no problem fails here, before the two dereferences.
        QVERIFY(problem);
        QCOMPARE(problem->message, message);
        QCOMPARE(problem->focus, focus);
    }

    // The other side of `inputChecks`: filled inputs must give no problem.
    void filledInputsPassTheirChecks()
    {
        QVERIFY(!checkEmail(EmailInput{.address = QStringLiteral("a@b.c"), .description = QStringLiteral("d")}));
        // A single blank counts as a name, so the bookmark check looks only at emptiness, not at
        // trimmed text.
        QVERIFY(!checkBookmark(QStringLiteral(" ")));
        QVERIFY(!checkMarquee(MarqueeInput{.text = QStringLiteral("x")}));
        QVERIFY(!checkSymbols(QStringLiteral("°")));
    }

    // An `EmailInput` holds, in order, the address, link text, whether the subject box is ticked,
    // and the subject.
    void email_data()
    {
        QTest::addColumn<EmailInput>("input");
        QTest::addColumn<QString>("expected");
        // With the box clear, the subject text is not written at all.
        QTest::newRow("without subject")
            << EmailInput{QStringLiteral("me@site.com"), QStringLiteral("راسلني"), false, QStringLiteral("ignored")}
            << QStringLiteral("<A HREF=\"mailto:me@site.com\">راسلني</A>");
        // The subject is appended after "?subject=" as typed, spaces kept.
        QTest::newRow("with subject")
            << EmailInput{QStringLiteral("me@site.com"), QStringLiteral("Mail"), true, QStringLiteral("Hello there")}
            << QStringLiteral("<A HREF=\"mailto:me@site.com?subject=Hello there\">Mail</A>");
        // A ticked box with an empty subject still writes "?subject=".
        QTest::newRow("subject ticked but empty")
            << EmailInput{QStringLiteral("me@site.com"), QStringLiteral("Mail"), true, QString()}
            << QStringLiteral("<A HREF=\"mailto:me@site.com?subject=\">Mail</A>");
        // A quote in the subject is escaped, because the whole mailto address is an attribute
        // value.
        QTest::newRow("quote in the subject")
            << EmailInput{QStringLiteral("me@site.com"), QStringLiteral("M"), true, QStringLiteral("a \"b\"")}
            << QStringLiteral("<A HREF=\"mailto:me@site.com?subject=a &quot;b&quot;\">M</A>");
    }
    void email()
    {
        QFETCH(EmailInput, input);
        QFETCH(QString, expected);
        QCOMPARE(buildEmail(input), expected);
    }

    // A bookmark is an empty named anchor wrapped in a paragraph.
    void bookmark_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("top") << QStringLiteral("top") << QStringLiteral("<p><a name=\"top\"></a></p>");
        // Non-ASCII names are written unchanged.
        QTest::newRow("Arabic") << QStringLiteral("أعلى") << QStringLiteral("<p><a name=\"أعلى\"></a></p>");
        // A quote in the name is escaped as "&quot;".
        QTest::newRow("quote") << QStringLiteral("a\"b") << QStringLiteral("<p><a name=\"a&quot;b\"></a></p>");
    }
    void bookmark()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(buildBookmark(name), expected);
    }

    // --- Lists ---

    void list_data()
    {
        // A `ListInput` holds the items and then whether the list is numbered: numbered gives OL,
        // otherwise UL.
        QTest::addColumn<ListInput>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("numbered a b c")
            << ListInput{{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, true}
            << QStringLiteral("<OL><LI>a</LI><LI>b</LI><LI>c</LI></OL>");
        // A default `ListInput` has no items and is not numbered, which gives an empty UL.
        QTest::newRow("no items") << ListInput{} << QStringLiteral("<UL></UL>");
        QTest::newRow("no items, numbered") << ListInput{{}, true} << QStringLiteral("<OL></OL>");
        // An empty item still gets its own LI pair.
        QTest::newRow("an empty item") << ListInput{{QString()}, false} << QStringLiteral("<UL><LI></LI></UL>");
        // Items are written as typed: markup, '&' and quotes are not escaped.
        QTest::newRow("items as typed")
            << ListInput{{QStringLiteral("<b>x</b> & \"y\"")}, false}
            << QStringLiteral("<UL><LI><b>x</b> & \"y\"</LI></UL>");
    }
    void list()
    {
        QFETCH(ListInput, input);
        QFETCH(QString, expected);
        QCOMPARE(buildList(input), expected);
    }

    // --- Marquee ---

    void marquee_data()
    {
        // The `MarqueeInput` rows build on a default input with only the text set.
        QTest::addColumn<MarqueeInput>("input");
        QTest::addColumn<QString>("expected");
        // With initial settings: align left, behaviour scroll, white background, direction left,
        // amount 10, delay 90, and no loop attribute.
        MarqueeInput welcome;
        welcome.text = QStringLiteral("Welcome");
        QTest::newRow("Welcome with the initial settings")
            << welcome
            << QStringLiteral("<Marquee align=\"left\" behavior=\"scroll\" bgcolor=\"#FFFFFF\" direction=\"left\" "
                              "scrollamount=\"10\" scrolldelay=\"90\">Welcome</Marquee>");
        // Each variant is copied from `welcome`, so it differs from the initial settings only in
        // the fields set here.
        MarqueeInput changed = welcome;
        changed.direction = MarqueeDirection::Right;
        changed.align = MarqueeAlign::Center;
        // 0xFF0000 is written low byte first, as #0000FF.
        changed.background = 0xFF0000; // blue 255
        // An empty delay is written as scrolldelay="" rather than left out.
        changed.delay = QString();
        QTest::newRow("right, centre, blue, empty delay")
            << changed
            << QStringLiteral("<Marquee align=\"center\" behavior=\"scroll\" bgcolor=\"#0000FF\" direction=\"right\" "
                              "scrollamount=\"10\" scrolldelay=\"\">Welcome</Marquee>");
        MarqueeInput slide = welcome;
        slide.style = MarqueeStyle::Slide;
        slide.align = MarqueeAlign::Right;
        // A quote in the scroll amount is escaped. The marquee text, as the next row shows, is
        // not.
        slide.amount = QStringLiteral("5\"");
        QTest::newRow("slide, right aligned, quote in the amount")
            << slide
            << QStringLiteral("<Marquee align=\"right\" behavior=\"slide\" bgcolor=\"#FFFFFF\" direction=\"left\" "
                              "scrollamount=\"5&quot;\" scrolldelay=\"90\">Welcome</Marquee>");
        MarqueeInput alternate = welcome;
        alternate.style = MarqueeStyle::Alternate;
        // A repetition count adds loop="3" after scrolldelay; see `marqueeLoop`.
        alternate.repetitions = QStringLiteral("3");
        alternate.text = QStringLiteral("<b>\"hi\"</b>");
        QTest::newRow("alternate, three times, text as typed")
            << alternate
            << QStringLiteral("<Marquee align=\"left\" behavior=\"alternate\" bgcolor=\"#FFFFFF\" direction=\"left\" "
                              "scrollamount=\"10\" scrolldelay=\"90\" loop=\"3\"><b>\"hi\"</b></Marquee>");
    }
    void marquee()
    {
        QFETCH(MarqueeInput, input);
        QFETCH(QString, expected);
        QCOMPARE(buildMarquee(input), expected);
    }

    // `marqueeLoop` returns the loop attribute with its leading space, or empty text. It is
    // written only when the marquee is not continuous and the count reads as a positive whole
    // number after trimming.
    void marqueeLoop_data()
    {
        QTest::addColumn<bool>("continuous");
        QTest::addColumn<QString>("repetitions");
        QTest::addColumn<QString>("expected");
        // A count of 0 writes no loop attribute.
        QTest::newRow("0 times") << false << QStringLiteral("0") << QString();
        QTest::newRow("5 times") << false << QStringLiteral("5") << QStringLiteral(" loop=\"5\"");
        QTest::newRow("99 times") << false << QStringLiteral("99") << QStringLiteral(" loop=\"99\"");
        QTest::newRow("blanks around") << false << QStringLiteral(" 7 ") << QStringLiteral(" loop=\"7\"");
        // A ticked continuous box suppresses even a valid count.
        QTest::newRow("continuous wins") << true << QStringLiteral("5") << QString();
        // Negative counts, letters and empty text write nothing rather than fail.
        QTest::newRow("negative") << false << QStringLiteral("-2") << QString();
        QTest::newRow("letters") << false << QStringLiteral("x") << QString();
        QTest::newRow("empty") << false << QString() << QString();
    }
    void marqueeLoop()
    {
        QFETCH(bool, continuous);
        QFETCH(QString, repetitions);
        QFETCH(QString, expected);
        MarqueeInput input;
        input.continuous = continuous;
        input.repetitions = repetitions;
        QCOMPARE(quorvel::marqueeLoop(input), expected);
    }

    // --- Symbols ---

    void references_data()
    {
        // `characterReferences` writes every character, ASCII included, as a decimal numeric
        // reference "&#N;".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three collected") << QStringLiteral("°±µ") << QStringLiteral("&#176;&#177;&#181;");
        QTest::newRow("typed Arabic") << QStringLiteral("ب") << QStringLiteral("&#1576;");
        // A surrogate pair is one code point: U+1F600 is written as 128512, not as two references
        // for its halves.
        QTest::newRow("emoji beyond U+FFFF is one reference")
            << QString::fromUcs4(U"a\U0001F600") << QStringLiteral("&#97;&#128512;");
        // An unpaired high surrogate 0xD83D is written as its own value 55357, followed by 'x' as
        // 120.
        QTest::newRow("a lone half keeps its own value")
            << QString(QChar(0xD83D)) + QLatin1Char('x') << QStringLiteral("&#55357;&#120;");
        QTest::newRow("empty") << QString() << QString();
    }
    void references()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(characterReferences(text), expected);
    }

    // Symbol codes run from 33 to 255 in a single-byte code page. Codes up to 126 match ASCII, but
    // 128 is the euro sign and 199 an Arabic letter, so the upper half is not Latin-1.
    void symbolCharacters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("character");
        QTest::newRow("33 !") << 33 << QStringLiteral("!");
        QTest::newRow("126 ~") << 126 << QStringLiteral("~");
        QTest::newRow("128 euro") << 128 << QStringLiteral("€");
        QTest::newRow("176 degree") << 176 << QStringLiteral("°");
        QTest::newRow("199 alef") << 199 << QStringLiteral("ا");
        QTest::newRow("225 lam") << 225 << QStringLiteral("ل");
        QTest::newRow("255 yeh barree") << 255 << QStringLiteral("ے");
    }
    void symbolCharacters()
    {
        QFETCH(int, code);
        QFETCH(QString, character);
        QCOMPARE(symbolCharacter(code), character);
        // `symbolCharacters(start)` lists the characters from `start` upward, so code n sits at
        // index n - `kFirstSymbolCode`. The list and `symbolCharacter` must agree on every code.
        QCOMPARE(quorvel::symbolCharacters(kFirstSymbolCode).at(code - kFirstSymbolCode), character);
    }

    // 223 entries match codes 33 to 255 inclusive (255 - 33 + 1), each a single UTF-16 unit.
    void symbolGridRange()
    {
        const QStringList all = quorvel::symbolCharacters(kFirstSymbolCode);
        QCOMPARE(all.size(), 223);
        for (const QString &c : all)
            QCOMPARE(c.size(), 1);
        // Scrolled down two rows of ten cells: codes 53 to 255.
        QCOMPARE(symbolStartCode(2, 10), 53);
        // `symbolStartCode(2, 10)` is 33 + 2 × 10 = 53. From 53 to 255 there are 203 codes.
        const QStringList scrolled = quorvel::symbolCharacters(symbolStartCode(2, 10));
        QCOMPARE(scrolled.size(), 203);
        QCOMPARE(scrolled.first(), symbolCharacter(53));
        QCOMPARE(scrolled.last(), symbolCharacter(255));
        // The keyboard hint writes "Alt+0" followed by the decimal code.
        QCOMPARE(symbolKeyboardText(176), QStringLiteral("لوحة المفاتيح :Alt+0176"));
    }

    // Hidden rows are the rows needed for 223 cells minus the visible rows, never below zero. With
    // 16 columns, 223 / 16 rounded up is 14 rows, and 14 - 8 visible = 6 hidden. With 10 columns,
    // 23 rows - 20 visible = 3.
    void symbolHiddenRows_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("visibleRows");
        QTest::addColumn<int>("hidden");
        QTest::newRow("16 columns, 8 rows: 14 rows in all") << 16 << 8 << 6;
        QTest::newRow("10 columns: 23 rows") << 10 << 20 << 3;
        QTest::newRow("everything fits") << 223 << 1 << 0;
        QTest::newRow("more room than rows") << 16 << 20 << 0;
        // Zero columns, before a layout exists, gives 0 hidden rows.
        QTest::newRow("no columns yet") << 0 << 8 << 0;
    }
    void symbolHiddenRows()
    {
        QFETCH(int, columns);
        QFETCH(int, visibleRows);
        QFETCH(int, hidden);
        QCOMPARE(quorvel::symbolHiddenRows(columns, visibleRows), hidden);
    }

    // Cell indexes start at 1. A selected index of 0 means nothing is selected.
    void symbolKeys_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<SymbolKey>("key");
        QTest::addColumn<int>("expected");
        // 23 cells in rows of 10: 1-10, 11-20, 21-23.
        QTest::newRow("left on the first cell stays") << 1 << SymbolKey::Left << 1;
        QTest::newRow("left") << 5 << SymbolKey::Left << 4;
        // Left on 11, the first cell of row two, moves to 10 at the end of row one, so Left and
        // Right walk the cells in order across rows.
        QTest::newRow("left wraps to the row above") << 11 << SymbolKey::Left << 10;
        QTest::newRow("right") << 5 << SymbolKey::Right << 6;
        QTest::newRow("right on the last cell stays") << 23 << SymbolKey::Right << 23;
        QTest::newRow("up in the first row stays") << 10 << SymbolKey::Up << 10;
        // Up and Down move by the column count: 11 - 10 = 1 and 3 + 10 = 13. Up from row one stays
        // put.
        QTest::newRow("up") << 11 << SymbolKey::Up << 1;
        QTest::newRow("down") << 3 << SymbolKey::Down << 13;
        // 13 + 10 = 23 is in the short last row. From 14, 14 + 10 = 24 > 23, so the selection
        // stays.
        QTest::newRow("down into the short last row") << 13 << SymbolKey::Down << 23;
        QTest::newRow("down with nothing below stays") << 14 << SymbolKey::Down << 14;
        // With nothing selected, any key selects the first cell.
        QTest::newRow("nothing selected: first cell") << 0 << SymbolKey::Down << 1;
    }
    void symbolKeys()
    {
        QFETCH(int, selected);
        QFETCH(SymbolKey, key);
        QFETCH(int, expected);
        // Every row uses 10 columns and 23 cells.
        QCOMPARE(symbolKeyTarget(selected, key, 10, 23), expected);
    }
};

// The builders need no widgets, so only a core application is created.
QTEST_GUILESS_MAIN(TestInsertBuilders)
#include "test_insertbuilders.moc"
