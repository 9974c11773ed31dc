// The design view's own commands on the real engine: tables, positioning and z-order,
// details.
#include "dhtmledit.h"
#include "surfacetestsupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

namespace {

QString page(const QString &body, const QString &dir = QStringLiteral("rtl"))
{
    return QStringLiteral("<!DOCTYPE html><html dir=\"%1\"><head><meta charset=\"utf-8\">"
                          "<style>body{margin:0}</style></head><body>%2</body></html>")
        .arg(dir, body);
}

const QString k2x2 = QStringLiteral(
    "<table border=1><tr><td>A1</td><td>B1</td></tr><tr><td>A2</td><td>B2</td></tr></table>");

} // namespace

class TestSurfaceCommands : public QObject
{
    Q_OBJECT

    DHTMLEdit *m_surface = nullptr;

    // QVERIFY inside this helper returns only from the helper. A failed load marks the test as
    // failed, but the calling test goes on with whatever page is shown.
    void load(const QString &html) { QVERIFY(loadIntoSurface(m_surface, html)); }

    // Selects from the start of `from` to the end of `to` (a caret before `from` when
    // `to` is empty).
    void select(const QString &from, const QString &to = QString())
    {
        // The failure message names the text that could not be found, so a bad data row can be
        // told from a failed selection.
        QVERIFY2(selectBetween(m_surface, from, to), qPrintable(from));
    }

    // The first table as text: rows separated by "|", cells by ",", an empty cell as
    // "_", spans as "+c2" and "+r2"; "" when the page has no table.
    QString shape()
    {
        // A result that is not a JSON object means there is no table, and the shape is then the
        // empty string that the delete rows and delete columns expectations rely on.
        const QJsonValue grid = DHTMLEditTestAccess::call(*m_surface, "tableGrid", {0});
        if (!grid.isObject())
            return QString();
        QStringList rows;
        for (const QJsonValue &row : grid.toObject().value("rows").toArray()) {
            QStringList cells;
            for (const QJsonValue &v : row.toArray()) {
                const QJsonObject cell = v.toObject();
                QString text = cell.value("text").toString().remove(QChar(0xa0)).trimmed();
                if (text.isEmpty())
                    text = "_";
                // Only spans above 1 are written. A cell with colSpan 3 reads "A+c3", and a plain
                // cell gets no suffix.
                if (cell.value("colSpan").toInt() > 1)
                    text += "+c" + QString::number(cell.value("colSpan").toInt());
                if (cell.value("rowSpan").toInt() > 1)
                    text += "+r" + QString::number(cell.value("rowSpan").toInt());
                cells << text;
            }
            // A row with no cells joins to "", so merging all four cells of k2x2 gives
            // "A1B1A2B2+c2+r2|" with nothing after the bar.
            rows << cells.join(',');
        }
        return rows.join('|');
    }

    QJsonObject cellNamed(const QString &text)
    {
        const QJsonValue grid = DHTMLEditTestAccess::call(*m_surface, "tableGrid", {0});
        for (const QJsonValue &row : grid.toObject().value("rows").toArray())
            for (const QJsonValue &v : row.toArray())
                if (v.toObject().value("text").toString() == text)
                    return v.toObject();
        return {};
    }

    // The order of the elements with one-letter ids in the stacking, back to front, as
    // "below-text|above-text", from the z-index each has in the page.
    QString stacking()
    {
        // Reads the stacking from the serialized HTML, that is, from the inline z-index each block
        // carries, not from what the engine draws.
        const QString html = m_surface->DocumentHTML();
        // Only a div whose id is a single word character, directly followed by its style
        // attribute, is seen. zOrder writes its blocks in exactly that form.
        static const QRegularExpression div(
            QStringLiteral("<div id=\"(\\w)\" style=\"([^\"]*)\""));
        static const QRegularExpression z(QStringLiteral("z-index:\\s*(-?\\d+)"));
        QList<QPair<int, QString>> below, above;
        // order counts the matched blocks in document order and breaks ties between blocks with
        // the same z-index.
        int order = 0;
        for (auto it = div.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const auto zm = z.match(m.captured(2));
            // A block without a z-index counts as 0, that is, above the text. The sort key is
            // z-index * 100 + order. For a at -1, b at 0 and c at 0, the keys are -100, 1 and 2,
            // giving "a|bc". This holds while there are fewer than 100 blocks.
            const int zi = zm.hasMatch() ? zm.captured(1).toInt() : 0;
            (zi < 0 ? below : above) << qMakePair(zi * 100 + order++, m.captured(1));
        }
        std::sort(below.begin(), below.end());
        std::sort(above.begin(), above.end());
        QString out;
        for (const auto &p : below)
            out += p.second;
        // The bar always appears, so a page with nothing below the text starts with "|", as in
        // "|bca".
        out += '|';
        for (const auto &p : above)
            out += p.second;
        return out;
    }

private Q_SLOTS:
    // A single surface serves every test. Each test loads its own page and turns snapping and
    // details back off itself. The surface is shown at 800x600 so the page lays out and the mouse
    // and elementFromPoint points fall inside the view.
    void initTestCase()
    {
        m_surface = new DHTMLEdit;
        m_surface->resize(800, 600);
        m_surface->show();
        load(page(QString()));
    }
    // The surface has no parent, so it is deleted here by hand.
    void cleanupTestCase() { delete m_surface; }

    // Each table command on a small table: the resulting grid, and undo giving the
    // table back exactly.
    void tableCommands_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        // Expected shape before any command: "A+c2|B1,B2".
        const QString colspan = QStringLiteral(
            "<table border=1><tr><td colspan=2>A</td></tr><tr><td>B1</td><td>B2</td></tr></table>");
        // Expected shape before any command: "A+r2,B1|B2".
        const QString rowspan = QStringLiteral(
            "<table border=1><tr><td rowspan=2>A</td><td>B1</td></tr><tr><td>B2</td></tr></table>");
        // Each row gives the page body, the selection (from and to, where an empty "to" means a
        // caret before "from"), the command, and the shape it must leave.
        QTest::newRow("insert row below") << k2x2 << "A1" << "" << "INSERTROW" << "A1,B1|_,_|A2,B2";
        QTest::newRow("insert row in last row") << k2x2 << "B2" << "" << "INSERTROW" << "A1,B1|A2,B2|_,_";
        QTest::newRow("insert column after") << k2x2 << "A1" << "" << "INSERTCOL" << "A1,_,B1|A2,_,B2";
        QTest::newRow("insert column at the end") << k2x2 << "B2" << "" << "INSERTCOL" << "A1,B1,_|A2,B2,_";
        // With the caret under the spanning cell, the new column widens A to colspan 3 instead of
        // adding a cell to the first row.
        QTest::newRow("insert column beside colspan 2") << colspan << "B1" << "" << "INSERTCOL" << "A+c3|B1,_,B2";
        QTest::newRow("insert column after colspan 2") << colspan << "A" << "" << "INSERTCOL" << "A+c2,_|B1,B2,_";
        QTest::newRow("insert row under colspan 2") << colspan << "A" << "" << "INSERTROW" << "A+c2|_+c2|B1,B2";
        // A row inserted below B1 passes through A's rowspan. A grows to span three rows, and the
        // new row gets a single cell.
        QTest::newRow("insert row through rowspan") << rowspan << "B1" << "" << "INSERTROW" << "A+r3,B1|_|B2";
        // A column added beside a cell spanning two rows spans two rows as well, so the second row
        // keeps its one cell.
        QTest::newRow("insert column beside rowspan") << rowspan << "A" << "" << "INSERTCOL" << "A+r2,_+r2,B1|B2";
        QTest::newRow("delete row") << k2x2 << "A2" << "" << "DELETEROWS" << "A1,B1";
        // A selection over every row deletes the whole table, so the shape is "".
        QTest::newRow("delete rows of a selection") << k2x2 << "A1" << "B2" << "DELETEROWS" << "";
        // Deleting the second row shrinks A's rowspan back to 1.
        QTest::newRow("delete row under rowspan") << rowspan << "B2" << "" << "DELETEROWS" << "A,B1";
        // Deleting the row where A's span starts keeps A in the row that remains, next to B2.
        QTest::newRow("delete row where rowspan starts") << rowspan << "B1" << "" << "DELETEROWS" << "A,B2";
        // Deleting the only row removes the table.
        QTest::newRow("delete the last row") << "<table><tr><td>X</td><td>Y</td></tr></table>" << "Y" << ""
                                             << "DELETEROWS" << "";
        QTest::newRow("delete column") << k2x2 << "B1" << "" << "DELETECOLS" << "A1|A2";
        // Deleting the column of B2 narrows the spanning A to a plain cell.
        QTest::newRow("delete column under colspan") << colspan << "B2" << "" << "DELETECOLS" << "A|B1";
        QTest::newRow("delete the last column") << "<table><tr><td>X</td></tr><tr><td>Y</td></tr></table>" << "Y"
                                                << "" << "DELETECOLS" << "";
        // Merged text joins the cells' texts in reading order: "A1" with "B1" gives "A1B1".
        QTest::newRow("merge across") << k2x2 << "A1" << "B1" << "MERGECELLS" << "A1B1+c2|A2,B2";
        QTest::newRow("merge down") << k2x2 << "A1" << "A2" << "MERGECELLS" << "A1A2+r2,B1|B2";
        // Merging all four cells empties the second row, hence the trailing "|".
        QTest::newRow("merge all four") << k2x2 << "A1" << "B2" << "MERGECELLS" << "A1B1A2B2+c2+r2|";
        QTest::newRow("split colspan") << colspan << "A" << "" << "SPLITCELL" << "A,_|B1,B2";
        QTest::newRow("split rowspan") << rowspan << "A" << "" << "SPLITCELL" << "A,B1|_,B2";
        // Splitting a plain cell adds a cell after it and widens B2 below to colspan 2, so both
        // rows still cover three columns.
        QTest::newRow("split a plain cell") << k2x2 << "B1" << "" << "SPLITCELL" << "A1,B1,_|A2,B2+c2";
    }
    void tableCommands()
    {
        QFETCH(QString, body);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, command);
        QFETCH(QString, expected);
        load(page(body));
        const QString before = m_surface->DocumentHTML();
        select(from, to);
        // The command must report Enabled at this selection before it runs. QueryStatus returns an
        // int, so the enum is cast for QCOMPARE.
        QCOMPARE(m_surface->QueryStatus(command), int(DHTMLEdit::Enabled));
        m_surface->ExecCommand(command);
        QCOMPARE(shape(), expected);
        // The caret stays in a cell of the table, or where the table was.
        if (expected.isEmpty())
            QVERIFY(!m_surface->DocumentHTML().contains("<table", Qt::CaseInsensitive));
        else
            QCOMPARE(m_surface->GetActiveElement().tagName, QStringLiteral("TD"));
        // Undo must restore the serialized page byte for byte, not just the same shape.
        m_surface->ExecCommand("UNDO");
        QCOMPARE(m_surface->DocumentHTML(), before);
        // Redo must rebuild the same grid from the undo history.
        m_surface->ExecCommand("REDO");
        QCOMPARE(shape(), expected);
    }

    // Merging two cells and splitting the result gives two cells again.
    void mergeThenSplit()
    {
        load(page(k2x2));
        select("A1", "B1");
        m_surface->ExecCommand("MERGECELLS");
        // Merge result: one cell spanning two columns above A2 and B2.
        QCOMPARE(shape(), "A1B1+c2|A2,B2");
        QCOMPARE(m_surface->QueryStatus("SPLITCELL"), int(DHTMLEdit::Enabled));
        m_surface->ExecCommand("SPLITCELL");
        // The split leaves the joined text in the first cell and an empty cell beside it.
        QCOMPARE(shape(), "A1B1,_|A2,B2");
    }

    // In a right-to-left table a column inserted after the current one stands on its
    // left; in a left-to-right table on its right.
    void newColumnOnTheReadingSide_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::newRow("rtl") << "rtl";
        QTest::newRow("ltr") << "ltr";
    }
    void newColumnOnTheReadingSide()
    {
        QFETCH(QString, dir);
        // The page direction comes from the data row. The table itself has no dir, so it follows
        // the page.
        load(page(QStringLiteral("<table border=1><tr><td>أ</td><td>ب</td></tr></table>"), dir));
        select("أ");
        m_surface->ExecCommand("INSERTCOL");
        QCOMPARE(shape(), QStringLiteral("أ,_,ب"));
        // "left" is the horizontal position tableGrid reports for a cell. In rtl the first cell is
        // rightmost, so the lefts fall from current to added to next. In ltr they rise.
        const double current = cellNamed("أ").value("left").toDouble();
        // The inserted cell holds a lone no-break space, and cellNamed matches raw text.
        const double added = cellNamed(QStringLiteral("\u00a0")).value("left").toDouble();
        const double next = cellNamed("ب").value("left").toDouble();
        if (dir == "rtl")
            QVERIFY(current > added && added > next);
        else
            QVERIFY(current < added && added < next);
        // The caret stays in the cell it was in.
        QCOMPARE(m_surface->GetActiveElement().innerText.trimmed(), QStringLiteral("أ"));
    }

    // Where each table command is available.
    void tableStatus_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Expected QueryStatus values as ints, one for each entry of the commands list in
        // tableStatus, in the same order.
        QTest::addColumn<QList<int>>("statuses"); // in the order of the commands below
        // INSERTROW INSERTCOL DELETEROWS DELETECOLS MERGECELLS SPLITCELL INSERTTABLE
        QTest::newRow("outside tables") << "before" << "" << QList<int>{1, 1, 1, 1, 1, 1, 3};
        QTest::newRow("caret in a cell") << "A1" << "" << QList<int>{3, 3, 3, 3, 1, 3, 3};
        QTest::newRow("two cells") << "A1" << "B1" << QList<int>{3, 3, 3, 3, 3, 1, 3};
        // A selection that starts in text outside the table and ends in a cell expects the same
        // values as the outside-tables row.
        QTest::newRow("from text into a cell") << "before" << "A1" << QList<int>{1, 1, 1, 1, 1, 1, 3};
    }
    void tableStatus()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, statuses);
        // The paragraph before the table lets "before" place the caret outside any table.
        load(page("<p>before</p>" + k2x2));
        select(from, to);
        const QStringList commands{"INSERTROW", "INSERTCOL", "DELETEROWS", "DELETECOLS",
                                   "MERGECELLS", "SPLITCELL", "INSERTTABLE"};
        // QVERIFY2 names the command whose status differs.
        for (int i = 0; i < commands.size(); ++i)
            QVERIFY2(m_surface->QueryStatus(commands[i]) == statuses[i], qPrintable(commands[i]));
    }

    // INSERTTABLE at the caret: never inside a paragraph, which it replaces when emptied
    // or splits at the caret; the caret goes into the first cell.
    void insertTable_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected"); // the body with the table as "T"
        // Selecting the paragraph's whole text replaces that paragraph, leaving only the table in
        // the body.
        QTest::newRow("over the whole text") << "before" << "before" << "T";
        QTest::newRow("caret at the start") << "before" << "" << "T<p>before</p>";
        // A caret before "fore" splits "before" into "be" and "fore", with the table between the
        // two paragraphs.
        QTest::newRow("caret inside") << "fore" << "" << "<p>be</p>T<p>fore</p>";
    }
    void insertTable()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        load(page("<p>before</p>"));
        select(from, to);
        // Three rows of two columns. The TableAttrs text ends up as attributes of the table,
        // checked in serialized form at the next check on the HTML.
        QVariantMap params{{"NumRows", 3}, {"NumCols", 2}, {"TableAttrs", "border=0 width=\"50%\""}};
        // DontPromptUser runs the command straight from params without a dialog.
        m_surface->ExecCommand("INSERTTABLE", DHTMLEdit::DontPromptUser, params);
        QCOMPARE(shape(), "_,_|_,_|_,_");
        const QString html = m_surface->DocumentHTML();
        QVERIFY(html.contains("<table border=\"0\" width=\"50%\">"));
        // The offset 6 is the length of "<body>", so the slice starts right after the tag. This
        // relies on the body tag carrying no attributes.
        QString body = html.mid(html.indexOf("<body>") + 6);
        body = body.left(body.indexOf("</body>"));
        // [\s\S]* also crosses line breaks, so the whole table, however it is serialized,
        // collapses to "T".
        body.replace(QRegularExpression("<table[\\s\\S]*</table>"), "T");
        QCOMPARE(body, expected);
        QCOMPARE(m_surface->GetActiveElement().tagName, QStringLiteral("TD"));
    }

    // MAKE_ABSOLUTE takes the paragraph out of the flow where it stands, latches, and
    // puts it back.
    void makeAbsoluteToggles()
    {
        // The spacer is 100px tall and x is 50px tall, so the point (40, 125) lies inside x,
        // between y = 100 and 150.
        load(page("<div style=\"height:100px\">spacer</div><div id=\"x\" style=\"height:50px\">block</div><p>text</p>"));
        const QString before = m_surface->DocumentHTML();
        select("block");
        QCOMPARE(m_surface->QueryStatus("MAKE_ABSOLUTE"), int(DHTMLEdit::Enabled));
        // Hit-testing at (40, 125) before and after the toggle shows that x stays where it stood
        // in the flow.
        QCOMPARE(m_surface->elementFromPoint({40, 125}).attribute("id"), QStringLiteral("x"));
        m_surface->ExecCommand("MAKE_ABSOLUTE");
        // After the first toggle the status reads Latched, and that is what lets the same command
        // switch it back off.
        QCOMPARE(m_surface->QueryStatus("MAKE_ABSOLUTE"), int(DHTMLEdit::Latched));
        QVERIFY(m_surface->DocumentHTML().contains("position: absolute"));
        QCOMPARE(m_surface->elementFromPoint({40, 125}).attribute("id"), QStringLiteral("x"));
        m_surface->ExecCommand("MAKE_ABSOLUTE");
        QCOMPARE(m_surface->QueryStatus("MAKE_ABSOLUTE"), int(DHTMLEdit::Enabled));
        // Turning it off removes every position property from the style, not just the value.
        QVERIFY(!m_surface->DocumentHTML().contains("position"));
        // Each toggle is its own undo step. The first undo brings back the absolute state, and the
        // second brings back the original page.
        m_surface->ExecCommand("UNDO");
        QCOMPARE(m_surface->QueryStatus("MAKE_ABSOLUTE"), int(DHTMLEdit::Latched));
        m_surface->ExecCommand("UNDO");
        QCOMPARE(m_surface->DocumentHTML(), before);
    }

    void makeAbsoluteStatus_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("status");
        // Each row compares the status as an int, as QueryStatus returns it.
        QTest::newRow("paragraph") << "<p>word</p>" << "word" << 3;
        // Text sitting directly in a cell expects a different status from the same text wrapped in
        // a paragraph inside a cell.
        QTest::newRow("text directly in a cell") << "<table><tr><td>word</td></tr></table>" << "word" << 1;
        QTest::newRow("paragraph in a cell") << "<table><tr><td><p>word</p></td></tr></table>" << "word" << 3;
        // The caret is inside bold text within an already absolute block.
        QTest::newRow("inside an absolute block")
            << "<div style=\"position:absolute;left:0;top:0\"><b>word</b></div>" << "word" << 7;
    }
    void makeAbsoluteStatus()
    {
        QFETCH(QString, body);
        QFETCH(QString, at);
        QFETCH(int, status);
        load(page(body));
        select(at);
        QCOMPARE(m_surface->QueryStatus("MAKE_ABSOLUTE"), status);
    }

    // Three positioned blocks a, b, c at the same place, stacked in that order.
    void zOrder_data()
    {
        // Comma-separated extra style for a, b and c in turn. An empty part adds nothing.
        QTest::addColumn<QString>("styles"); // extra style of a, b, c
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        // Three empty styles: all blocks have no z-index, so they stack in document order "|abc".
        const QString plain = ",,";
        QTest::newRow("front") << plain << "a" << "BRING_TO_FRONT" << "|bca";
        QTest::newRow("forward") << plain << "a" << "BRING_FORWARD" << "|bac";
        // The front block stays in front, so the order is unchanged.
        QTest::newRow("forward of the front one") << plain << "c" << "BRING_FORWARD" << "|abc";
        QTest::newRow("backward") << plain << "c" << "SEND_BACKWARD" << "|acb";
        QTest::newRow("back") << plain << "c" << "SEND_TO_BACK" << "|cab";
        QTest::newRow("below text") << plain << "b" << "SEND_BELOW_TEXT" << "b|ac";
        // Here a starts at z-index -1, i.e. "a|bc". Bringing it above the text puts it back at the
        // back of the above-text blocks.
        QTest::newRow("above text") << "z-index:-1,," << "a" << "BRING_ABOVE_TEXT" << "|abc";
        // Bringing b to the front reorders only the above-text blocks, so a stays below the text.
        QTest::newRow("front stays above text") << "z-index:-1,," << "b" << "BRING_TO_FRONT" << "a|cb";
        QTest::newRow("back stays above text") << "z-index:-1,," << "c" << "SEND_TO_BACK" << "a|cb";
    }
    void zOrder()
    {
        QFETCH(QString, styles);
        QFETCH(QString, block);
        QFETCH(QString, command);
        QFETCH(QString, expected);
        // QString::split on ",," gives three empty parts. extra.value(i) also yields "" for a
        // missing part.
        const QStringList extra = styles.split(',');
        QString body;
        for (int i = 0; i < 3; ++i) {
            // The ids come out as 'a', 'b' and 'c' by adding i to 'a'.
            const QString id(QChar('a' + i));
            // All three blocks share one 100px square at 0,0 with an opaque background, so only
            // the topmost one is hit at any point. Each block's text is its id three times, e.g.
            // "bbb", so the selection can find it.
            body += QStringLiteral("<div id=\"%1\" style=\"position:absolute;left:0;top:0;width:100px;height:100px;"
                                   "background:white;%2\">%3%3%3</div>")
                        .arg(id, extra.value(i), id);
        }
        load(page(body + "<p>text</p>"));
        // Selecting the block's own text, e.g. "aaa", puts the selection inside that block.
        select(block + block + block);
        QCOMPARE(m_surface->QueryStatus(command), int(DHTMLEdit::Enabled));
        m_surface->ExecCommand(command);
        QCOMPARE(stacking(), expected);
        // What the engine draws on top is the last one above the text.
        const QString top = expected.section('|', 1).right(1);
        // (50, 50) lies inside all three squares, so the engine's hit test must return the front
        // block.
        QCOMPARE(m_surface->elementFromPoint({50, 50}).attribute("id"), top);
    }

    // A plain paragraph is not positioned, so each z-order command must report Disabled there.
    void zOrderNeedsAPositionedObject()
    {
        load(page("<p>text</p>"));
        select("text");
        for (const char *command : {"BRING_TO_FRONT", "BRING_FORWARD", "SEND_BACKWARD", "SEND_TO_BACK",
                                    "BRING_ABOVE_TEXT", "SEND_BELOW_TEXT"})
            QVERIFY2(m_surface->QueryStatus(command) == DHTMLEdit::Disabled, command);
    }

    // Moving a positioned block; with SnapToGrid its position snaps to the grid.
    void moveSnapsToGrid_data()
    {
        QTest::addColumn<bool>("snap");
        QTest::addColumn<QString>("style");
        // moveElementTo is asked for 23,47. Without snapping, the style keeps those values
        // exactly.
        QTest::newRow("free") << false << "left: 23px; top: 47px;";
        // With snapping, the same request lands on 20,50.
        QTest::newRow("snapped") << true << "left: 20px; top: 50px;";
    }
    void moveSnapsToGrid()
    {
        QFETCH(bool, snap);
        QFETCH(QString, style);
        load(page("<div id=\"m\" style=\"position: absolute; left: 0px; top: 0px;\">move</div>"));
        const QString before = m_surface->DocumentHTML();
        // Snapping is switched on before the page is read again, so the check below sees any grid
        // it added to the page.
        m_surface->setSnapToGrid(snap);
        // The grid shown while snapping is not part of the page.
        QCOMPARE(m_surface->DocumentHTML(), before);
        select("move");
        const HtmlElement block = m_surface->GetActiveElement();
        // The element handle travels to the page as a JSON number, hence the cast to double.
        QVERIFY(DHTMLEditTestAccess::call(*m_surface, "moveElementTo", {double(block.handle), 23, 47}).toBool());
        // Snapping is turned off before the check, so a failed check still leaves it off for later
        // tests.
        m_surface->setSnapToGrid(false);
        QVERIFY2(m_surface->DocumentHTML().contains(style), qPrintable(m_surface->DocumentHTML()));
    }

    // Dragging a positioned block by its edge with the mouse moves it, as one undo step;
    // with SnapToGrid the new position lies on the grid.
    void dragWithTheMouse_data()
    {
        QTest::addColumn<bool>("snap");
        QTest::addColumn<QString>("style");
        QTest::newRow("free") << false << "left: 133px; top: 130px;";
        QTest::newRow("snapped") << true << "left: 130px; top: 130px;";
    }
    void dragWithTheMouse()
    {
        QFETCH(bool, snap);
        QFETCH(QString, style);
        // The block spans 100 to 200 horizontally and 100 to 150 vertically, below a paragraph.
        load(page("<p>text</p><div id=\"m\" style=\"position: absolute; left: 100px; top: 100px; "
                  "width: 100px; height: 50px;\">move</div>"));
        const QString before = m_surface->DocumentHTML();
        m_surface->setSnapToGrid(snap);
        // Mouse and key events go to the web view's focus proxy, the widget that receives input.
        QWidget *input = m_surface->findChild<QWebEngineView *>()->focusProxy();
        QVERIFY(input);
        // The press at (102, 120) falls 2px inside the block's left edge. The test waits until
        // this selects the block as a control before dragging.
        QTest::mousePress(input, Qt::LeftButton, {}, QPoint(102, 120));
        QTRY_COMPARE(m_surface->selectionType(), QStringLiteral("Control"));
        // buttons holds LeftButton while button is NoButton, so the engine reads each move as a
        // drag with the button held.
        QMouseEvent move(QEvent::MouseMove, QPointF(120, 140), input->mapToGlobal(QPointF(120, 140)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(input, &move);
        QMouseEvent last(QEvent::MouseMove, QPointF(135, 150), input->mapToGlobal(QPointF(135, 150)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(input, &last);
        // From (102, 120) to (135, 150) the pointer moves 33 right and 30 down, so the block goes
        // from 100,100 to 133,130. With snapping it lands on 130,130.
        QTest::mouseRelease(input, Qt::LeftButton, {}, QPoint(135, 150));
        // The engine applies the move asynchronously, so the check retries until the style
        // appears.
        QTRY_VERIFY2(m_surface->DocumentHTML().contains(style), qPrintable(m_surface->DocumentHTML()));
        m_surface->setSnapToGrid(false);
        QCOMPARE(m_surface->GetActiveElement().attribute("id"), QStringLiteral("m"));
        // A single undo restoring the original page shows the whole drag was recorded as one step.
        m_surface->ExecCommand("UNDO");
        QCOMPARE(m_surface->DocumentHTML(), before);
    }

    // The arrow keys move a selected positioned block: a pixel, or a grid step.
    void arrowKeysMove_data()
    {
        QTest::addColumn<bool>("snap");
        QTest::addColumn<QString>("style");
        // Left once and down twice from 100,100 move the block 1px each, to 99,102.
        QTest::newRow("free") << false << "left: 99px; top: 102px;";
        // With snapping, each key moves a grid step: left gives 90, and two downs give 120.
        QTest::newRow("snapped") << true << "left: 90px; top: 120px;";
    }
    void arrowKeysMove()
    {
        QFETCH(bool, snap);
        QFETCH(QString, style);
        load(page("<div id=\"m\" style=\"position: absolute; left: 100px; top: 100px; width: 50px; "
                  "height: 50px;\">move</div>"));
        m_surface->setSnapToGrid(snap);
        // The handle from elementById is passed back to selectControl unchanged, as the JSON value
        // it came as.
        QVERIFY(DHTMLEditTestAccess::call(*m_surface, "selectControl",
                                      {DHTMLEditTestAccess::call(*m_surface, "elementById", {"m"}).toObject().value("handle")})
                    .toBool());
        QWidget *input = m_surface->findChild<QWebEngineView *>()->focusProxy();
        // The view needs focus for the key clicks to reach the page.
        input->setFocus();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down})
            QTest::keyClick(input, key);
        QTRY_VERIFY2(m_surface->DocumentHTML().contains(style), qPrintable(m_surface->DocumentHTML()));
        m_surface->setSnapToGrid(false);
        // The block is still selected as a control after the moves, so more arrow keys would keep
        // moving it.
        QCOMPARE(m_surface->selectionType(), QStringLiteral("Control"));
    }

    // Details switched on before a page loads show on that page.
    void detailsFollowLoading()
    {
        // Details are turned on while the previous page is still loaded, so the new page must pick
        // the setting up during loading.
        m_surface->setShowDetails(true);
        load(page("<p>a<!--kept-->b</p>"));
        // shownDetails reports whether details are on and the text of each comment that got a
        // marker.
        const QJsonObject shown = DHTMLEditTestAccess::call(*m_surface, "shownDetails").toObject();
        // Details are switched off before the checks, so a failing check does not leave them on
        // for later tests.
        m_surface->setShowDetails(false);
        QCOMPARE(shown.value("on").toBool(), true);
        QCOMPARE(shown.value("comments").toArray(), QJsonArray{"kept"});
    }

    // ShowDetails shows markers for what is invisible and changes nothing in the page.
    void showDetailsLeavesThePage()
    {
        load(page("<table><tr><td>cell</td></tr></table><!-- note one --><form><input></form>"
                  "<a name=\"top\"></a><div style=\"position:absolute;left:0;top:200px\">pos</div>"
                  "<p>a<!--note two-->b</p>"));
        const QString before = m_surface->DocumentHTML();
        m_surface->setShowDetails(true);
        QJsonObject shown = DHTMLEditTestAccess::call(*m_surface, "shownDetails").toObject();
        QCOMPARE(shown.value("on").toBool(), true);
        // Comment text is reported exactly as written, spaces included.
        QCOMPARE(shown.value("comments").toArray(), (QJsonArray{" note one ", "note two"}));
        QCOMPARE(m_surface->DocumentHTML(), before);

        // A comment pasted while details are shown gets its marker; undo takes both away.
        select("b");
        // Pasting over "b" adds a third comment, which must get its marker while details are
        // shown.
        QVERIFY(m_surface->pasteHTML("<!--three-->x"));
        shown = DHTMLEditTestAccess::call(*m_surface, "shownDetails").toObject();
        QCOMPARE(shown.value("comments").toArray().size(), 3);
        // One undo removes both the pasted content and its marker, so the count goes back to 2.
        m_surface->ExecCommand("UNDO");
        QCOMPARE(m_surface->DocumentHTML(), before);
        shown = DHTMLEditTestAccess::call(*m_surface, "shownDetails").toObject();
        QCOMPARE(shown.value("comments").toArray().size(), 2);

        // Switching details off removes every marker, and the serialized page still equals the
        // original.
        m_surface->setShowDetails(false);
        shown = DHTMLEditTestAccess::call(*m_surface, "shownDetails").toObject();
        QCOMPARE(shown.value("on").toBool(), false);
        QVERIFY(shown.value("comments").toArray().isEmpty());
        QCOMPARE(m_surface->DocumentHTML(), before);
    }
};

int main(int argc, char **argv)
{
    // QtWebEngine needs shared OpenGL contexts, and the attribute must be set before the
    // QApplication exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The test object is run directly, so this file builds its own executable.
    TestSurfaceCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_surfacecommands.moc"
