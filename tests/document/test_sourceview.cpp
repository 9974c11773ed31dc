/*
 * Tests SourceView, the source text box, with real shown widgets. Colouring by colourAll or
 * loadColoured fills a per-line SourceColorMap from the colourizer's ranges. Painting then hands
 * those colours to the layouts of the lines in sight, and drawnPaint and heldPaint turn both
 * states into letters to compare. After colouring, edits move the held colours with the text, and
 * new characters take the colour at the caret, with undo following the same rule. Long texts are
 * coloured in slices with a progress bar and stop early if the text changes or the view goes away.
 * The rest covers the selection members, backspace, the clipboard commands and their state signal,
 * exact text, font and left-to-right layout.
 */
#include "sourceview.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

using namespace quorvel;

namespace {

// The four colours in role order: tag, name, value, declaration. drawnPaint turns a colour back
// into its letter through its index in this array.
const std::array<QColor, 4> Colors = SourceView::colorsFromIntegers(SourceView::DefaultSourceColors);

// What the view draws: one letter per character from the formats of the line layouts
// (T blue tag, N red name, V green value, D magenta declaration, '.' default), lines
// joined by "|". Painting first hands the visible lines their colours.
QString drawnPaint(SourceView &view)
{
    // A paint that happens now, which is when the view puts formats on the lines in sight. Lines
    // out of sight have none, as coloursFollowScrolling shows.
    view.viewport()->repaint();
    QStringList lines;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        // A block's length counts its line break, so one less is its number of characters.
        QString paint(block.length() - 1, u'.');
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            const QColor color = range.format.foreground().color();
            const auto at = std::find(Colors.begin(), Colors.end(), color);
            // A colour that is not one of the four becomes '?', so a wrong colour fails the
            // comparison rather than matching by chance.
            const QChar letter = at == Colors.end() ? u'?' : QChar(QLatin1Char("TNVD"[at - Colors.begin()]));
            // A format that runs past the line's characters is cut at the line's end.
            for (int i = range.start; i < range.start + range.length && i < paint.size(); ++i)
                paint[i] = letter;
        }
        lines << paint;
    }
    return lines.join(u'|');
}

// The colours the view holds, in the same letters.
QString heldPaint(const SourceView &view)
{
    const SourceColorMap &map = view.colorMap();
    QStringList lines;
    for (int line = 0; line < map.lineCount(); ++line) {
        // The held map keeps a length and a list of runs for each line, and run positions are
        // relative to the line's start.
        QString paint(map.lineLength(line), u'.');
        for (const SourceColorRun &run : map.runs(line)) {
            for (int i = run.start; i < run.end(); ++i)
                paint[i] = QLatin1Char("TNVD"[int(run.role)]);
        }
        lines << paint;
    }
    return lines.join(u'|');
}

// A view big enough to show a few lines, shown and ready.
struct ShownView
{
    // The view is shown, activated and focused so that painting happens and simulated keys reach
    // it. Whether the window was exposed is kept, and every test checks it first.
    ShownView()
    {
        view.resize(600, 300);
        view.show();
        view.activateWindow();
        view.setFocus();
        exposed = QTest::qWaitForWindowExposed(&view);
    }
    bool exposed = false;
    SourceView view;
};

} // namespace

class TestSourceView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Each test starts with an empty clipboard, so text left by an earlier test cannot change
        // canPaste or what is pasted.
        QGuiApplication::clipboard()->clear();
    }

    void colorsFromIntegers_data()
    {
        QTest::addColumn<qint32>("integer");
        QTest::addColumn<QColor>("color");
        // The lowest byte of the integer is red and the highest is blue. The "bytes in order" row
        // shows this: 0x563412 gives red 0x12, green 0x34 and blue 0x56, so 0xFF0000 is blue.
        QTest::newRow("tag blue") << qint32(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("name red") << qint32(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("value dark green") << qint32(0x008000) << QColor(0, 128, 0);
        QTest::newRow("declaration magenta") << qint32(0xFF00FF) << QColor(255, 0, 255);
        QTest::newRow("bytes in order") << qint32(0x563412) << QColor(0x12, 0x34, 0x56);
    }
    void colorsFromIntegers()
    {
        QFETCH(qint32, integer);
        QFETCH(QColor, color);
        // Only the first of the four colours is checked, and the other three are given as zero.
        QCOMPARE(SourceView::colorsFromIntegers({integer, 0, 0, 0})[0], color);
    }

    // The colours reach the screen: the line layouts carry them in the right colour.
    void colourAllDraws_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("paint");
        QTest::newRow("empty page") << "" << "";
        // Lines are joined by '|'. The Arabic word and the text between the tags stay uncoloured.
        QTest::newRow("tags, attributes, comment and arabic text")
            << QStringLiteral("<!-- c -->\n<a href=\"x.htm\">مرحبا</a>\n<td width = 50>")
            << "DDDDDDDDDD|TTTNNNNNVVVVVVVT.....TTTT|TTTTNNNNNNNVVVT";
        // A tag over a line break is coloured on both lines: "<img" on the first line and all of
        // the second.
        QTest::newRow("tag over a line break") << "<img\nsrc=\"a\">" << "TTTT|TTTTTTTT";
        // A "\r\n" becomes a single break, so the lines are 3, 7 and 4 characters long with
        // nothing for the "\r".
        QTest::newRow("windows line breaks") << "<p>\r\n<b a=1>\r\nx<i>" << "TTT|TTTNNVT|.TTT";
        QTest::newRow("old mac line breaks") << "<p>\r<b a=1>" << "TTT|TTTNNVT";
    }
    // Both ways in: loading and colouring at once, or colouring the text already loaded.
    void colourAllDraws()
    {
        QFETCH(QString, text);
        QFETCH(QString, paint);
        ShownView shown;
        QVERIFY(shown.exposed);
        shown.view.setPlainText(text);
        QVERIFY(shown.view.colourAll(Colors));
        QVERIFY(shown.view.isColoured());
        QCOMPARE(drawnPaint(shown.view), paint);

        ShownView loaded;
        QVERIFY(loaded.exposed);
        // The second view gets its text and its colours from loadColoured in one step, with no
        // earlier setPlainText.
        QVERIFY(loaded.view.loadColoured(text, Colors));
        QCOMPARE(drawnPaint(loaded.view), paint);
    }

    // Colouring again starts from nothing, with the colours given then.
    void colourAllAgain()
    {
        ShownView shown;
        QVERIFY(shown.exposed);
        shown.view.setPlainText(QStringLiteral("<p>x</p>"));
        std::array<QColor, 4> other = Colors;
        // Swapping the tag and value colours makes the tags draw as V. The next call with the
        // usual colours draws T again, so each colourAll replaces the colours held before.
        std::swap(other[0], other[2]);
        QVERIFY(shown.view.colourAll(other));
        QCOMPARE(drawnPaint(shown.view), QStringLiteral("VVV.VVVV"));
        QVERIFY(shown.view.colourAll(Colors));
        QCOMPARE(drawnPaint(shown.view), QStringLiteral("TTT.TTTT"));
    }

    // Typing does not recolour: colours stay on their characters, new text takes the
    // colour at the caret.
    void editsKeepColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("paint");
        QTest::newRow("typing a tag into text stays uncoloured")
            << "<p>ab</p>" << 4 << 0 << "<b>" << "TTT.....TTTT";
        QTest::newRow("typing after a tag takes its colour")
            << "<p>ab</p>" << 3 << 0 << "x" << "TTTT..TTTT";
        QTest::newRow("line break inside a value") << "<a t=\"xy\">" << 7 << 0 << "\n"
                                                   << "TTTNNVV|VVT";
        // Deleting the break at 3 joins the lines, and the joined line keeps each character's
        // colour.
        QTest::newRow("joining lines") << "<p>\n<b>" << 3 << 1 << "" << "TTTTTT";
        QTest::newRow("pasting lines") << "<p></p>" << 3 << 0 << "a\nb" << "TTTT|TTTTT";
        QTest::newRow("replacing across lines") << "<p>a\nb\nc<i>" << 4 << 3 << "z"
                                                << "TTT...TTT";
        // The inserted "\r\n" counts as one break, so the result matches the row that pastes
        // "a\nb".
        QTest::newRow("windows line break counts as one") << "<p></p>" << 3 << 0 << "a\r\nb"
                                                          << "TTTT|TTTTT";
    }
    void editsKeepColours()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, inserted);
        QFETCH(QString, paint);
        ShownView shown;
        QVERIFY(shown.exposed);
        shown.view.setPlainText(text);
        QVERIFY(shown.view.colourAll(Colors));
        // Painting before the edit gives the lines their formats. The edit must then update those
        // formats as well as the held map, which the second comparison checks.
        drawnPaint(shown.view);
        shown.view.setSel(start, length);
        shown.view.replaceSelection(inserted);
        QCOMPARE(heldPaint(shown.view), paint);
        QCOMPARE(drawnPaint(shown.view), paint);
    }

    // Keys typed into the box go the same way, and undo keeps the colours in step.
    void typingAndUndo()
    {
        ShownView shown;
        QVERIFY(shown.exposed);
        shown.view.setPlainText(QStringLiteral("<p>ab</p>\n<b>"));
        QVERIFY(shown.view.colourAll(Colors));
        shown.view.setSel(3, 0);
        // Keys arrive one at a time, and each takes the colour at the caret. After the '>' of
        // "<p>" every typed character is T, and Return moves "ab</p>" to a line of its own.
        QTest::keyClicks(&shown.view, QStringLiteral("x<i>"));
        QTest::keyClick(&shown.view, Qt::Key_Return);
        QCOMPARE(shown.view.sourceText(), QStringLiteral("<p>x<i>\nab</p>\n<b>"));
        QCOMPARE(drawnPaint(shown.view), QStringLiteral("TTTTTTT|..TTTT|TTT"));
        // Undoing every step must bring back both the text and its original colours.
        while (shown.view.document()->isUndoAvailable())
            shown.view.undo();
        QCOMPARE(shown.view.sourceText(), QStringLiteral("<p>ab</p>\n<b>"));
        QCOMPARE(drawnPaint(shown.view), QStringLiteral("TTT..TTTT|TTT"));
    }

    // Random edits on the real box: the held colours always match a plain model of the
    // same rule (removed characters go, inserted ones take the colour at the caret).
    void randomEditsStayInStep()
    {
        ShownView shown;
        QVERIFY(shown.exposed);
        SourceView &view = shown.view;
        view.setPlainText(QStringLiteral("<html dir=\"rtl\">\n<body bgColor=#ffffff>\n<!-- x -->\n"
                                         "<p align=right>نص <b>عريض</b></p>\n<td width = 50>\n</html>"));
        QVERIFY(view.colourAll(Colors));
        // The model holds one letter per character and '|' at each break. Each break is one
        // character of the text, so a model index is a text position.
        QString model = heldPaint(view); // '|' stands for each line break
        static const QString pieces[] = {QStringLiteral("a"), QStringLiteral("\n"),
                                         QStringLiteral("<b>"), QStringLiteral("x\ny"),
                                         QString(), QStringLiteral("ب")};
        QRandomGenerator rng(7);
        for (int round = 0; round < 300; ++round) {
            const int size = int(view.sourceText().size());
            const int start = int(rng.bounded(size + 1));
            // The length is at most 6 and never runs past the end of the text.
            const int length = int(rng.bounded(qMin(size - start, 6) + 1));
            const QString inserted = pieces[rng.bounded(int(std::size(pieces)))];

            // The colour at the caret, by the rule, on the flat model.
            QChar caret = u'.';
            // The caret's colour is that of the character before the edit on the same line.
            // Failing that, it is the character just after the replaced span on the same line, and
            // otherwise none.
            if (start > 0 && model[start - 1] != u'|')
                caret = model[start - 1];
            else if (start + length < model.size() && model[start + length] != u'|')
                caret = model[start + length];
            QString insertedPaint;
            for (QChar c : inserted)
                insertedPaint += c == u'\n' ? QChar(u'|') : caret;
            model.replace(start, length, insertedPaint);

            view.setSel(start, length);
            view.replaceSelection(inserted);
            // The drawn colours are checked every 50 rounds because painting is slow, and the held
            // colours every round.
            if (round % 50 == 0)
                QCOMPARE(drawnPaint(view), model);
            QCOMPARE(heldPaint(view), model);
        }
    }

    // Lines far down get their colours when scrolled into sight, not before.
    void coloursFollowScrolling()
    {
        ShownView shown;
        QVERIFY(shown.exposed);
        SourceView &view = shown.view;
        // 2000 lines of "text <b a=1>", far more than the 300-pixel view shows, so the last lines
        // start out of sight.
        QVERIFY(view.loadColoured(QStringLiteral("text <b a=1>\n").repeated(2000), Colors));
        view.viewport()->repaint();
        // The last block is the empty line after the final break, so previous() is the last line
        // with text.
        const QTextBlock last = view.document()->lastBlock().previous();
        QVERIFY(last.layout()->formats().isEmpty());
        // Putting the caret on that line scrolls it into sight, so the next paint gives it
        // formats.
        view.setSel(last.position(), 0);
        view.viewport()->repaint();
        const auto formats = last.layout()->formats();
        // In "text <b a=1>" the tag "<b " is at 5 for 3, the name "a=" at 8 for 2, the value "1"
        // at 10, and ">" at 11.
        QCOMPARE(formats.size(), 4); // "<b ", "a=", "1", ">"
        QCOMPARE(formats[1].start, 8);
        QCOMPARE(formats[1].length, 2);
        QCOMPARE(formats[1].format.foreground().color(), Colors[1]);
    }

    // Loading a new text (as each entry into the view does) drops the old colours.
    void newTextIsUncoloured()
    {
        ShownView shown;
        QVERIFY(shown.exposed);
        shown.view.setPlainText(QStringLiteral("<p>\n<b>"));
        QVERIFY(shown.view.colourAll(Colors));
        QCOMPARE(drawnPaint(shown.view), QStringLiteral("TTT|TTT"));
        // New text drops the old colours, so it draws with none. After clearColours the view also
        // reports that it is not coloured.
        shown.view.setPlainText(QStringLiteral("<i>\n<u>"));
        QCOMPARE(drawnPaint(shown.view), QStringLiteral("...|..."));
        shown.view.clearColours();
        QVERIFY(!shown.view.isColoured());
    }

    // A large page: the bar moves through real values and ends full; the colours match
    // the scanner's.
    void progressOnLargePage_data()
    {
        QTest::addColumn<bool>("load");
        QTest::newRow("colouring the text loaded") << false;
        QTest::newRow("loading and colouring") << true;
    }
    void progressOnLargePage()
    {
        QFETCH(bool, load);
        ShownView shown;
        QVERIFY(shown.exposed);
        SourceView &view = shown.view;
        // Long lines keep the box's own loading quick; the work goes in slices of a
        // million characters. Windows line breaks: the box keeps one character of each.
        QString line = QStringLiteral("<tr><td width=50 align=\"right\">خلية <b>عريض</b></td></tr>").repeated(40);
        // Each line is 40 copies of a 57-character row plus "\r\n", so 1200 lines come to about
        // 2.7 million characters, which takes more than one slice.
        const QString page = (line + QStringLiteral("\r\n")).repeated(1200);
        QProgressBar bar;
        QList<int> values;
        // Every value the bar takes is recorded. There must be at least four, in rising order, and
        // the bar must end at its maximum.
        connect(&bar, &QProgressBar::valueChanged, this, [&](int v) { values << v; });
        if (load) {
            // Old text and a typed edit leave undo history and a modified document. loadColoured
            // must clear both and put the caret at 0.
            view.setPlainText(QStringLiteral("<old>"));
            view.insertPlainText(QStringLiteral("typed"));
            QVERIFY(view.loadColoured(page, Colors, &bar));
        } else {
            view.setPlainText(page);
            QVERIFY(view.colourAll(Colors, &bar));
        }
        QCOMPARE(bar.value(), bar.maximum());
        QVERIFY2(values.size() >= 4, qPrintable(QString::number(values.size())));
        QVERIFY(std::is_sorted(values.begin(), values.end()));

        QString expectedText = page;
        expectedText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(view.sourceText(), expectedText);
        QVERIFY(!view.document()->isUndoAvailable());
        QVERIFY(!view.document()->isModified());
        QCOMPARE(view.textCursor().position(), 0);

        // The expected map is built from the colourizer's ranges for the whole text. The first,
        // second, middle and last lines must hold the same runs.
        SourceColorMap expected;
        expected.assign(expectedText, SourceColorizer::colorize(expectedText));
        QCOMPARE(view.colorMap().lineCount(), expected.lineCount());
        for (int row : {0, 1, expected.lineCount() / 2, expected.lineCount() - 1})
            QVERIFY(view.colorMap().runs(row) == expected.runs(row));
        QCOMPARE(drawnPaint(view).left(40), QStringLiteral("TTTTTTTTNNNNNNVVTNNNNNNVVVVVVVT.....TTT."));
    }

    // Whatever runs between the slices may change the text or close the view: the
    // colouring stops cleanly.
    void interruptedColouring_data()
    {
        QTest::addColumn<bool>("closeView");
        QTest::newRow("text edited meanwhile") << false;
        QTest::newRow("view closed meanwhile") << true;
    }
    void interruptedColouring()
    {
        QFETCH(bool, closeView);
        auto *view = new SourceView;
        QPointer<SourceView> guard(view);
        // About two million characters, so colouring with a bar goes in slices and events are
        // handled between them, which is where the timer below fires.
        view->setPlainText((QString(2000, u'x') + QStringLiteral("<p>\n")).repeated(1000));
        QProgressBar bar;
        // Between slices the timer either deletes the view or types into it, the two things the
        // colouring must survive.
        QTimer::singleShot(0, view, [view, closeView] {
            if (closeView)
                delete view;
            else
                view->insertPlainText(QStringLiteral("<b>"));
        });
        // colourAll reports false when interrupted. In the close case the QPointer confirms the
        // view is gone, so the test stops there.
        QVERIFY(!view->colourAll(Colors, &bar));
        if (closeView) {
            QVERIFY(guard.isNull());
            return;
        }
        // An interrupted colouring leaves the view uncoloured, and a later full colourAll without
        // a bar succeeds.
        QVERIFY(!view->isColoured());
        QVERIFY(view->colourAll(Colors)); // and it can be coloured afterwards
        delete view;
    }

    // Backspace over a selection removes just the selection.
    void backspace_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("result");
        QTest::newRow("three characters selected") << 2 << 3 << Qt::KeyboardModifiers() << "abfgh";
        // A negative length puts the anchor at 5 and the cursor at 2, giving the same three
        // characters selected backwards.
        QTest::newRow("selected backwards") << 5 << -3 << Qt::KeyboardModifiers() << "abfgh";
        QTest::newRow("with shift") << 2 << 3 << Qt::KeyboardModifiers(Qt::ShiftModifier) << "abfgh";
        QTest::newRow("nothing selected: one character") << 2 << 0 << Qt::KeyboardModifiers() << "acdefgh";
        // With only a caret at the start there is nothing before it to delete.
        QTest::newRow("nothing selected at the start") << 0 << 0 << Qt::KeyboardModifiers() << "abcdefgh";
    }
    void backspace()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, result);
        ShownView shown;
        QVERIFY(shown.exposed);
        shown.view.setPlainText(QStringLiteral("abcdefgh"));
        QTextCursor cursor(shown.view.document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        shown.view.setTextCursor(cursor);
        QTest::keyClick(&shown.view, Qt::Key_Backspace, modifiers);
        QCOMPARE(shown.view.sourceText(), result);
    }

    // Each selection change says whether cut, copy and delete, and paste can act.
    void editState_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("hasSelection");
        QTest::addColumn<bool>("canPaste");
        QTest::newRow("selection, clipboard text") << 3 << "x" << true << true;
        QTest::newRow("selection, empty clipboard") << 3 << "" << true << false;
        QTest::newRow("no selection, clipboard text") << 0 << "x" << false << true;
        QTest::newRow("no selection, empty clipboard") << 0 << "" << false << false;
    }
    void editState()
    {
        QFETCH(int, length);
        QFETCH(QString, clipboard);
        QFETCH(bool, hasSelection);
        QFETCH(bool, canPaste);
        ShownView shown;
        QVERIFY(shown.exposed);
        shown.view.setPlainText(QStringLiteral("<p>abc</p>"));
        if (clipboard.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(clipboard);
        // The spy starts after the clipboard is set, so the signal it catches comes from setSel.
        // Its arguments are whether there is a selection and whether paste can act.
        QSignalSpy spy(&shown.view, &SourceView::editStateChanged);
        shown.view.setSel(3, length);
        QVERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).toBool(), hasSelection);
        QCOMPARE(spy.last().at(1).toBool(), canPaste);
    }

    void editStateFollowsSelectionAndClipboard()
    {
        ShownView shown;
        QVERIFY(shown.exposed);
        shown.view.setPlainText(QStringLiteral("<p>abc</p>"));
        QSignalSpy spy(&shown.view, &SourceView::editStateChanged);
        QTest::keyClick(&shown.view, Qt::Key_Right, Qt::ShiftModifier); // select by keyboard
        QVERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).toBool(), true);
        QTest::keyClick(&shown.view, Qt::Key_Right); // clears the selection
        QCOMPARE(spy.last().at(0).toBool(), false);
        spy.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("t"));
        // The clipboard's change may be reported later, so QTRY waits for the signal.
        QTRY_VERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(1).toBool(), true);
    }

    // The main window's source-view edit commands.
    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("clipboardBefore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<QString>("selection");

        // The text is "<p>a\nbc</p>". Cutting 4 characters from 3 takes "a\nbc", a line break
        // included, and leaves "<p></p>".
        QTest::newRow("cut") << "cut" << 3 << 4 << "old" << "<p></p>" << "a\nbc" << "";
        QTest::newRow("cut without selection keeps the clipboard")
            << "cut" << 3 << 0 << "old" << "<p>a\nbc</p>" << "old" << "";
        QTest::newRow("cut over a line break")
            << "cut" << 2 << 3 << "" << "<pbc</p>" << ">a\n" << "";
        QTest::newRow("copy") << "copy" << 3 << 3 << "old" << "<p>a\nbc</p>" << "a\nb" << "a\nb";
        QTest::newRow("copy without selection keeps the clipboard")
            << "copy" << 3 << 0 << "old" << "<p>a\nbc</p>" << "old" << "";
        QTest::newRow("paste over selection") << "paste" << 3 << 1 << "<b>" << "<p><b>\nbc</p>" << "<b>" << "";
        QTest::newRow("paste at the caret") << "paste" << 0 << 0 << "x\ny" << "x\ny<p>a\nbc</p>"
                                            << "x\ny" << "";
        // An empty clipboard makes paste do nothing, so the selected "a" stays selected.
        QTest::newRow("paste with an empty clipboard keeps the selection")
            << "paste" << 3 << 1 << "" << "<p>a\nbc</p>" << "" << "a";
        QTest::newRow("delete") << "delete" << 3 << 2 << "old" << "<p>bc</p>" << "old" << "";
        QTest::newRow("delete without selection") << "delete" << 3 << 0 << "old" << "<p>a\nbc</p>"
                                                  << "old" << "";
        QTest::newRow("select all") << "selectAll" << 3 << 0 << "" << "<p>a\nbc</p>" << ""
                                    << "<p>a\nbc</p>";
    }
    void commands()
    {
        QFETCH(QString, command);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, clipboardBefore);
        QFETCH(QString, text);
        QFETCH(QString, clipboardAfter);
        QFETCH(QString, selection);
        ShownView shown;
        QVERIFY(shown.exposed);
        SourceView &view = shown.view;
        view.setPlainText(QStringLiteral("<p>a\nbc</p>"));
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (clipboardBefore.isEmpty())
            clipboard->clear();
        else
            clipboard->setText(clipboardBefore);
        view.setSel(start, length);
        if (command == QLatin1String("cut"))
            view.cut();
        else if (command == QLatin1String("copy"))
            view.copy();
        else if (command == QLatin1String("paste"))
            view.paste();
        else if (command == QLatin1String("delete"))
            view.deleteSelection();
        else
            view.selectAll();
        QCOMPARE(view.sourceText(), text);
        QCOMPARE(clipboard->text(), clipboardAfter);
        QCOMPARE(view.selText(), selection);
    }

    // The selection members: start, length and text, with line breaks as "\n".
    void selectionMembers()
    {
        ShownView shown;
        QVERIFY(shown.exposed);
        SourceView &view = shown.view;
        view.setPlainText(QStringLiteral("<p>\nab</p>"));
        view.setSel(2, 4);
        QCOMPARE(view.selStart(), 2);
        QCOMPARE(view.selLength(), 4);
        QCOMPARE(view.selText(), QStringLiteral(">\nab"));
        QCOMPARE(view.lineFromChar(view.selStart()), 0);
        QCOMPARE(view.lineFromChar(5), 1);
        // The text is 10 characters long, so a selection starting at 7 is clamped to 3 characters.
        view.setSel(7, 100); // clamped
        QCOMPARE(view.selStart(), 7);
        QCOMPARE(view.selLength(), 3);
        // A negative start is clamped to 0, and the length of 2 is kept.
        view.setSel(-4, 2);
        QCOMPARE(view.selStart(), 0);
        QCOMPARE(view.selLength(), 2);
        view.setSel(4, 0);
        // With true, the inserted text ends up selected. insertAtCaret then replaces that
        // selection with "x" and leaves only a caret after it.
        view.replaceSelection(QStringLiteral("<b>"), true);
        QCOMPARE(view.sourceText(), QStringLiteral("<p>\n<b>ab</p>"));
        QCOMPARE(view.selStart(), 4);
        QCOMPARE(view.selText(), QStringLiteral("<b>"));
        view.insertAtCaret(QStringLiteral("x"));
        QCOMPARE(view.sourceText(), QStringLiteral("<p>\nxab</p>"));
        QCOMPARE(view.selLength(), 0);
        QCOMPARE(view.selStart(), 5);
    }

    // The text comes back exactly: no-break spaces stay, and a copy offers plain text.
    void textIsKeptExactly()
    {
        ShownView shown;
        QVERIFY(shown.exposed);
        SourceView &view = shown.view;
        // A no-break space and a right-to-left mark. Qt's toPlainText turns no-break spaces into
        // plain spaces, and here sourceText, selText and the copy must keep every character
        // unchanged.
        const QString text = QStringLiteral("<p>a\u00A0b</p>\n<i>\u200Fx</i>");
        view.setPlainText(text);
        QCOMPARE(view.sourceText(), text);
        view.setSel(0, int(text.size()));
        QCOMPARE(view.selText(), text);
        view.copy();
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), text);
        QVERIFY(!data->hasHtml());
    }

    // Markup reads left to right inside the right-to-left program, in Tahoma 9 points.
    void leftToRightInRightToLeftWindow()
    {
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        auto *view = new SourceView(&window);
        window.resize(600, 200);
        view->resize(600, 200);
        window.show();
        // The box stays left to right inside a right-to-left parent.
        QCOMPARE(view->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(view->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(view->font().pointSize(), 9);
        view->setPlainText(QStringLiteral("<p>مرحبا بكم</p>"));
        view->viewport()->repaint();
        QTextCursor cursor(view->document());
        // The x of the caret rectangle for a position. In "<p>مرحبا بكم</p>" the Arabic runs from
        // 3 to 11, and "</p>" from 12 to 15.
        auto xAt = [&](int position) {
            cursor.setPosition(position);
            return view->cursorRect(cursor).x();
        };
        // "<p>" at the left, "</p>" at the right, the Arabic run between them.
        QVERIFY(xAt(0) < xAt(2));
        QVERIFY(xAt(2) < xAt(14));
        QVERIFY(xAt(14) < xAt(16));
        QVERIFY(xAt(0) < view->viewport()->width() / 4);
        // Inside the Arabic run the first letter lies right of the last.
        QVERIFY(xAt(4) > xAt(7));

        // Still so after a large page went in by slices.
        QProgressBar bar;
        // 80000 lines loaded with a bar go in by slices. The document's default direction must
        // still be left to right afterwards.
        QVERIFY(view->loadColoured(QStringLiteral("<p>مرحبا بكم</p>\n").repeated(80000), Colors, &bar));
        QCOMPARE(view->document()->defaultTextOption().textDirection(), Qt::LeftToRight);
        view->viewport()->repaint();
        QVERIFY(xAt(0) < xAt(2));
        QVERIFY(xAt(14) < xAt(16));
    }
};

// A plain main builds a QApplication for the widgets and hands the test object to qExec.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestSourceView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sourceview.moc"
