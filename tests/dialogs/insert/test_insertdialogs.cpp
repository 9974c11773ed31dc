// The insertion dialogs as the user meets them: checks with their messages and focus,
// the text handed to the page, the grid of symbols, the one-instance rule.

#include "documenthost.h"
#include "frmaddlink.h"
#include "frmaddlist.h"
#include "frmbookmark.h"
#include "frmdate.h"
#include "frmemail.h"
#include "frmsymbols.h"
#include "frmtables.h"
#include "frmwizmarquee.h"
#include "insertdialogs.h"
#include "listbuilder.h"
#include "inserthtml.h"
#include "messages.h"
#include "symbolbuilder.h"
#include "symbolgrid.h"

#include <colorconv.h>
#include <tinzel/colorpicker.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace quorvel;

namespace {

// A `DocumentHost` with nothing added, enough to open dialogs. Inserted text is caught by the
// insert hook set in `init`.
struct NoWindowHost : DocumentHost {
};

// Fills the named boxes of a dialog: "Text1=game.htm" sets Text1's text.
void fill(QWidget *dialog, const QStringList &fields)
{
    // Each field is "name=text", split at the first '='; `section(..., 1)` keeps any later '=' in
    // the text. Widget kinds are tried in this order: line edit, plain text edit, check box ("1"
    // ticks it, anything else clears it), radio button (only the name counts, and it is always
    // checked), combo box (its current text). An unknown name fails the test.
    for (const QString &field : fields) {
        const QString name = field.section(QLatin1Char('='), 0, 0);
        const QString text = field.section(QLatin1Char('='), 1);
        if (auto *line = dialog->findChild<QLineEdit *>(name))
            line->setText(text);
        else if (auto *lines = dialog->findChild<QPlainTextEdit *>(name))
            lines->setPlainText(text);
        else if (auto *check = dialog->findChild<QCheckBox *>(name))
            check->setChecked(text == QLatin1String("1"));
        else if (auto *option = dialog->findChild<QRadioButton *>(name))
            option->setChecked(true);
        else if (auto *combo = dialog->findChild<QComboBox *>(name))
            combo->setCurrentText(text);
        else
            QFAIL(qPrintable(QStringLiteral("no box ") + name));
    }
}

// Clicks the push button with this object name. A missing button fails with the name as the
// message.
void click(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(b, button);
    b->click();
}

} // namespace

// Dialogs are opened through `showInsertDialog` as the main window would. Messages and insertions
// go to hooks instead of boxes and a page, so each test reads them from the lists below.
class TestInsertDialogs : public QObject
{
    Q_OBJECT

    NoWindowHost m_host;
    // Each message a dialog asked to show, in order, caught by the message hook.
    QList<Message> m_messages;
    // Each HTML text handed to the insert hook, in order.
    QStringList m_inserted;
    // `selectInSource` for each insertion, in step with `m_inserted`.
    QList<bool> m_keptSelected;

    // Opens a dialog by its name, as the main window's command does.
    QDialog *open(const QString &name)
    {
        // A null dialog, for an unknown name, and a window that never became exposed both give
        // nullptr, so callers check the result with QVERIFY.
        QDialog *dialog = showInsertDialog(name, m_host);
        return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }

private Q_SLOTS:
    // QtTest runs `init` before every test function, so each test starts with empty captures and
    // its own hooks.
    void init()
    {
        m_messages.clear();
        m_inserted.clear();
        m_keptSelected.clear();
        // The hook answers Ok at once, so no modal box blocks the test.
        setMessageHook([this](QWidget *, const Message &message) {
            m_messages << message;
            return QMessageBox::Ok;
        });
        // Records the text and the selection option instead of writing into a page.
        setInsertHook([this](DocumentHost *, const QString &html, InsertOptions options) {
            m_inserted << html;
            m_keptSelected << options.selectInSource;
        });
    }

    // QtTest runs `cleanup` after every test function. Deleting every top-level dialog keeps one
    // test's open dialog from being reused by the next, which matters for the one-instance rule.
    void cleanup()
    {
        // QPointers turn null if a dialog is deleted along with another one, and deleting a null
        // pointer does nothing.
        QList<QPointer<QDialog>> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w))
                open << d;
        qDeleteAll(open);
        // Empty functions remove the hooks once the test ends.
        setMessageHook({});
        setInsertHook({});
    }

    // Each check of the input: its message in a plain box titled "Zelvani", the focus on
    // the box to fill, nothing inserted, the dialog still open.
    void checks_data()
    {
        // Columns: dialog name, fields to fill, insert button, expected message, expected focus
        // widget.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Only the description is filled, so the address check fires.
        QTest::newRow("link without address") << "frmaddlink" << QStringList{"Text2=Games"} << "Command1"
                                              << " يجب أن تدخل عنوان الوصلة" << "Text1";
        QTest::newRow("link without description") << "frmaddlink" << QStringList{"Text1=game.htm"} << "Command1"
                                                  << " يجب أن تدخل وصف للوصلة .. مثال: البرامج" << "Text2";
        QTest::newRow("mail without address") << "frmEMail" << QStringList{"txtDesc=x"} << "Command1"
                                              << " يجب أن تدخل عنوان البريد الالكتروني" << "txtEMail";
        QTest::newRow("mail without link name") << "frmEMail" << QStringList{"txtEMail=a@b.c"} << "Command1"
                                                << " يجب أن تدخل اسم للوصلة مثل : راسلني" << "txtDesc";
        // Nothing is filled. The bookmark and marquee dialogs insert with Command2, the link and
        // mail dialogs with Command1.
        QTest::newRow("bookmark without name") << "frmbookmark" << QStringList{} << "Command2"
                                               << " يجب أن تدخل اسم الاشارة المرجعية" << "Text1";
        // The repetitions-style box Text2 is filled, so only the missing text triggers the check.
        QTest::newRow("marquee without text") << "frmwizMarquee" << QStringList{"Text2=5"} << "Command2"
                                              << " يجب أن تدخل النص" << "Text1";
        // The symbols dialog inserts with cmOK and checks the collected text in txtInsert.
        QTest::newRow("no symbol collected") << "frmSymbols" << QStringList{} << "cmOK"
                                             << " يجب أن تختار رمز واحد على الأقل" << "txtInsert";
    }
    // After the click there must be exactly one message (titled, no icon, only OK), nothing
    // inserted, the dialog still visible, and focus on the named widget.
    void checks()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, fields);
        QFETCH(QString, insert);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QPointer<QDialog> d = open(dialog);
        QVERIFY(d);
        fill(d, fields);
        click(d, qPrintable(insert));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, message);
        QCOMPARE(m_messages.first().title, QStringLiteral("Zelvani"));
        QCOMPARE(m_messages.first().icon, QMessageBox::NoIcon);
        QCOMPARE(m_messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(m_inserted.isEmpty());
        // `d` is a QPointer, so a dialog deleted by the click makes this fail instead of dangling.
        QVERIFY(d && d->isVisible());
        QVERIFY(d->focusWidget());
        QCOMPARE(d->focusWidget()->objectName(), focus);
    }

    // Insert hands the built text over once, and the dialog closes.
    void inserts_data()
    {
        // Columns: dialog name, fields to fill, insert button, expected HTML.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("expected");
        // Combo2 is the target box. The quotes typed in Text3 come out as "&quot;" in the title.
        QTest::newRow("link") << "frmaddlink"
                              << QStringList{"Text1=game.htm", "Text2=Games", "Combo2=_blank", "Text3=the \"best\""}
                              << "Command1" << "<a href=\"game.htm\" target=\"_blank\" TITLE=\"the &quot;best&quot;\" >Games</a>";
        // With Combo2 untouched the target is "_Default". The bare LF typed in the description
        // stays a bare LF.
        QTest::newRow("link with the initial target")
            << "frmaddlink" << QStringList{"Text1=a.htm", "Text2=one\ntwo"} << "Command1"
            << "<a href=\"a.htm\" target=\"_Default\" TITLE=\"\" >one\ntwo</a>";
        // A subject typed with its box clear is not written.
        QTest::newRow("mail, subject clear") << "frmEMail"
                                             << QStringList{"txtEMail=me@x.org", "txtDesc=راسلني", "txtSubject=hi"}
                                             << "Command1" << "<A HREF=\"mailto:me@x.org\">راسلني</A>";
        QTest::newRow("mail, subject ticked")
            << "frmEMail" << QStringList{"txtEMail=me@x.org", "txtDesc=M", "chkSubject=1", "txtSubject=hi"}
            << "Command1" << "<A HREF=\"mailto:me@x.org?subject=hi\">M</A>";
        QTest::newRow("bookmark") << "frmbookmark" << QStringList{"Text1=top"} << "Command2"
                                  << "<p><a name=\"top\"></a></p>";
        // The three radio buttons move alignment, behaviour and direction away from their initial
        // choices, as the expected text shows. "Text2=" empties the delay.
        QTest::newRow("marquee") << "frmwizMarquee"
                                 << QStringList{"Text1=Welcome", "Option1_1", "Option3_1", "Option2_2", "Text2="}
                                 << "Command2"
                                 << "<Marquee align=\"center\" behavior=\"alternate\" bgcolor=\"#FFFFFF\" "
                                    "direction=\"right\" scrollamount=\"10\" scrolldelay=\"\">Welcome</Marquee>";
        // Text6 holds the repetitions: 3 adds loop="3".
        QTest::newRow("marquee three times")
            << "frmwizMarquee" << QStringList{"Text1=W", "Text6=3"} << "Command2"
            << "<Marquee align=\"left\" behavior=\"scroll\" bgcolor=\"#FFFFFF\" direction=\"left\" "
               "scrollamount=\"10\" scrolldelay=\"90\" loop=\"3\">W</Marquee>";
        // Command4 inserts the list. With no items added the result is an empty UL.
        QTest::newRow("list, nothing added") << "frmaddlist" << QStringList{} << "Command4" << "<UL></UL>";
        // Symbols typed straight into txtInsert are converted the same way as collected ones.
        QTest::newRow("symbols typed by hand") << "frmSymbols" << QStringList{"txtInsert=°±µ"} << "cmOK"
                                               << "&#176;&#177;&#181;";
        // With nothing touched, the table has its initial values and one row of one cell.
        QTest::newRow("table, initial values") << "frmTables" << QStringList{} << "Command1"
                                               << "<TABLE Align=\"center\" Border=\"1\" cellpadding=\"1\" width=100% "
                                                  "cellspacing=\"1\" borderColorDark=\"#FFFFFF\" borderColor=\"#000000\" "
                                                  "bgColor=\"#FFFFFF\">\r\n<TR>\r\n<TD>&nbsp;</TD>\r\n</TR></TABLE>\r\n";
        // Option1_0 switches the width to pixels with Text6 as 640; cc1 and Check3 make the border
        // and background transparent; Combo1 picks the left item. Text1 set to 0 still gives one
        // cell.
        QTest::newRow("table, pixels, transparent, left")
            << "frmTables" << QStringList{"Option1_0", "Text6=640", "cc1=1", "Check3=1", "Combo1=يسار", "Text1=0"}
            << "Command1"
            << "<TABLE Align=\"left\" Border=\"1\" cellpadding=\"1\" width=640 cellspacing=\"1\" "
               "borderColorDark=\"#FFFFFF\" borderColor=\"\" bgColor=\"\">\r\n<TR>\r\n<TD>&nbsp;</TD>\r\n</TR></TABLE>\r\n";
        // Alignment text that is not an item writes Align="", and clearing Check1 leaves out the
        // width.
        QTest::newRow("table, alignment typed") << "frmTables" << QStringList{"Combo1=فوق", "Check1=0"} << "Command1"
                                                << "<TABLE Align=\"\" Border=\"1\" cellpadding=\"1\" cellspacing=\"1\" "
                                                   "borderColorDark=\"#FFFFFF\" borderColor=\"#000000\" "
                                                   "bgColor=\"#FFFFFF\">\r\n<TR>\r\n<TD>&nbsp;</TD>\r\n</TR></TABLE>\r\n";
    }
    // Each row must insert its text exactly once with no message. Closing may happen later in the
    // event loop, so QTRY polls until the dialog is gone or hidden.
    void inserts()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, fields);
        QFETCH(QString, insert);
        QFETCH(QString, expected);
        QPointer<QDialog> d = open(dialog);
        QVERIFY(d);
        fill(d, fields);
        click(d, qPrintable(insert));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(m_inserted, QStringList{expected});
        // Only the symbols leave their text selected in the source view.
        QCOMPARE(m_keptSelected, QList<bool>{dialog == QLatin1String("frmSymbols")});
        QTRY_VERIFY(!d || !d->isVisible());
    }

    // Rows as letters (or a table beyond 100 000 cells) insert nothing; the dialog closes.
    void tableNumbersThatAreNone_data()
    {
        // Each row leaves a count that cannot be used.
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("letters") << QStringList{"Text2=abc"};
        QTest::newRow("empty") << QStringList{"Text1="};
        // 1000 × 1000 is 1 000 000 cells, over the 100 000 limit.
        QTest::newRow("too many cells") << QStringList{"Text1=1000", "Text2=1000"};
    }
    // The table dialog closes without inserting and without a message.
    void tableNumbersThatAreNone()
    {
        QFETCH(QStringList, fields);
        QPointer<QDialog> d = open(QStringLiteral("frmTables"));
        fill(d, fields);
        click(d, "Command1");
        QVERIFY(m_inserted.isEmpty());
        QVERIFY(m_messages.isEmpty());
        QTRY_VERIFY(!d || !d->isVisible());
    }

    // The table dialog's initial state, then how its alignment, spin buttons, transparency boxes
    // and Enter key behave.
    void tableInitialValuesAndSteps()
    {
        auto *d = qobject_cast<frmTables *>(open(QStringLiteral("frmTables")));
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("إدراج جدول"));
        QCOMPARE(d->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(d->Combo1->currentText(), QStringLiteral("توسيط"));
        // Combo1 shows its initial text with no item selected (index -1) and holds three items.
        QCOMPARE(d->Combo1->currentIndex(), -1);
        QCOMPARE(d->Combo1->count(), 3);
        QVERIFY(d->Option1_1->isChecked());
        QVERIFY(d->Check1->isChecked());
        // The border picker starts black and the background picker white.
        QCOMPARE(d->ColorPicker3->Color(), 0x000000);
        QCOMPARE(d->ColorPicker4->Color(), 0xFFFFFF);
        // Choosing, then typing: the alignment follows the position, empty for no item.
        d->Combo1->setCurrentIndex(2);
        // Item 2 is the right alignment.
        QCOMPARE(d->input().style.align, QStringLiteral("right"));
        // Text that only resembles an item counts as no item and gives an empty alignment.
        d->Combo1->setEditText(QStringLiteral("يمينا"));
        QCOMPARE(d->input().style.align, QString());
        // Typing an item's exact text counts as choosing that item.
        d->Combo1->setEditText(QStringLiteral("وسط"));
        QCOMPARE(d->input().style.align, QStringLiteral("center"));
        // Spin buttons step by one within their range; the keys of the box do the same.
        auto *up = d->findChild<QWidget *>(QStringLiteral("UpDown1"))->findChild<QAbstractButton *>(QStringLiteral("up"));
        QVERIFY(up);
        // Text1 at 50 does not rise on an up click, so 50 is the top of its range.
        d->Text1->setText(QStringLiteral("50"));
        up->click();
        QCOMPARE(d->Text1->text(), QStringLiteral("50"));
        // Down and Up keys in Text3 step it like its spin buttons: after two Down presses it reads
        // 0, after one Up it reads 1.
        QTest::keyClick(d->Text3, Qt::Key_Down);
        QTest::keyClick(d->Text3, Qt::Key_Down);
        QCOMPARE(d->Text3->text(), QStringLiteral("0"));
        QTest::keyClick(d->Text3, Qt::Key_Up);
        QCOMPARE(d->Text3->text(), QStringLiteral("1"));
        // A transparent colour hides its picker.
        d->cc1->setChecked(true);
        // Ticking cc1 hides ColorPicker3, and clearing it shows the picker again.
        QVERIFY(d->ColorPicker3->isHidden());
        d->cc1->setChecked(false);
        QVERIFY(!d->ColorPicker3->isHidden());
        // Enter in the alignment box is Insert, with the typed text as no alignment.
        d->Combo1->setEditText(QStringLiteral("فوق"));
        // Return in the combo's line edit inserts at once, and the typed text gives Align="".
        QTest::keyClick(d->Combo1->lineEdit(), Qt::Key_Return);
        QCOMPARE(m_inserted.size(), 1);
        QVERIFY2(m_inserted.first().startsWith(QStringLiteral("<TABLE Align=\"\" Border=\"1\"")),
                 qPrintable(m_inserted.first()));
    }

    // A system colour reference in a picker is written as the colour it stands for.
    void systemColourWritesItsRgb()
    {
        // The cast keeps the bit pattern in a signed qint32, the type the pickers take.
        const qint32 windowColour = qint32(0x80000005);
        // The expected text comes from translating the reference to a colour. The next check makes
        // sure translation changes the text, so the test can tell the two apart.
        const QString expected = ColorToText(ColorPicker::TranslateColor(windowColour));
        QVERIFY(expected != ColorToText(windowColour));

        auto *table = qobject_cast<frmTables *>(open(QStringLiteral("frmTables")));
        table->ColorPicker4->setColor(windowColour);
        // `input()` already holds the translated colour, not the reference.
        QVERIFY(table->input().style.background != windowColour);
        click(table, "Command1");
        QCOMPARE(m_inserted.size(), 1);
        QVERIFY2(m_inserted.first().contains(QStringLiteral("bgColor=\"") + expected + QLatin1Char('"')),
                 qPrintable(m_inserted.first()));

        // The marquee's picker goes through the same translation. Text1 is filled so the text
        // check passes, and `m_inserted` grows to two because both dialogs insert in this one
        // test.
        auto *marquee = qobject_cast<frmwizMarquee *>(open(QStringLiteral("frmwizMarquee")));
        marquee->Text1->setText(QStringLiteral("x"));
        marquee->backgroundcolor->setColor(windowColour);
        click(marquee, "Command2");
        QCOMPARE(m_inserted.size(), 2);
        QVERIFY2(m_inserted.last().contains(QStringLiteral("bgcolor=\"") + expected + QLatin1Char('"')),
                 qPrintable(m_inserted.last()));
    }

    // The subject box starts clear with its text box disabled, and the text box is enabled only
    // while it is ticked.
    void mailSubjectFollowsItsBox()
    {
        auto *d = qobject_cast<frmEMail *>(open(QStringLiteral("frmEMail")));
        QVERIFY(!d->chkSubject->isChecked());
        QVERIFY(!d->txtSubject->isEnabled());
        d->chkSubject->setChecked(true);
        QVERIFY(d->txtSubject->isEnabled());
        d->chkSubject->setChecked(false);
        QVERIFY(!d->txtSubject->isEnabled());
    }

    // The list dialog's add, enter, delete and clear behaviour, and how its option buttons choose
    // the list type.
    void listAddDeleteClear()
    {
        auto *d = qobject_cast<frmaddlist *>(open(QStringLiteral("frmaddlist")));
        QVERIFY(d->Option1->isChecked());
        // Command1 adds the box's text as an item, even when it is empty.
        for (const char *item : {"a", ""}) {
            d->TexttoAdd->setText(QString::fromUtf8(item));
            d->Command1->click();
        }
        d->TexttoAdd->setText(QStringLiteral("c"));
        // Return in TexttoAdd adds an item and does not insert the list; the box keeps its text.
        QTest::keyClick(d->TexttoAdd, Qt::Key_Return); // adds, and inserts nothing yet
        QVERIFY(m_inserted.isEmpty());
        QVERIFY(d->isVisible());
        QCOMPARE(d->TexttoAdd->text(), QStringLiteral("c")); // the box keeps its text
        QCOMPARE(d->input().items, (QStringList{"a", "", "c"}));

        // Delete with nothing selected: the message with its icon and title, the list as it was.
        d->Command2->click();
        // Delete (Command2) with no current row shows one information message and leaves all three
        // items.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, QStringLiteral("الرجاء اختيار بند لحذفه"));
        QCOMPARE(m_messages.first().icon, QMessageBox::Information);
        QCOMPARE(m_messages.first().title, QStringLiteral("حذف بند"));
        QCOMPARE(d->List1->count(), 3);

        // Row 1 is the empty item. Deleting it shows no message and leaves "a" and "c".
        d->List1->setCurrentRow(1);
        d->Command2->click();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(d->input().items, (QStringList{"a", "c"}));
        d->Command2->click(); // the selection went with the item
        // The second delete finds no current row, so a second message is shown.
        QCOMPARE(m_messages.size(), 2);

        // Option2 switches to a numbered list, and the items carry over.
        d->Option2->setChecked(true);
        QCOMPARE(buildList(d->input()), QStringLiteral("<OL><LI>a</LI><LI>c</LI></OL>"));
        // Command3 empties the list.
        d->Command3->click();
        QCOMPARE(d->List1->count(), 0);
    }

    // `frmDate` is built directly with a fixed moment and an English locale, so the offered
    // formats do not depend on the clock or the system language.
    void dateListsKeepTheOpeningMoment()
    {
        NoWindowHost host;
        frmDate d(host, QDateTime(QDate(2003, 5, 12), QTime(14, 5, 9)), QLocale(QLocale::English));
        QCOMPARE(d.lstDates->count(), 9);
        QCOMPARE(d.lstTimes->count(), 5);
        QCOMPARE(d.lstDates->currentIndex(), 0);
        QVERIFY(d.chUpd->isChecked());
        // In the initial state, with chUpd ticked, the text is only the pair of TAVEKDATE markers,
        // with an empty format and nothing between them.
        QCOMPARE(d.insertText(), QStringLiteral("<!-- TAVEKDATE  //--><!-- ENDTAVEKDATE //-->"));
        d.lstDates->setCurrentIndex(5);
        d.lstTimes->setCurrentIndex(3);
        // Date entry 5 with time entry 3 puts "dd-mm-yyyy hh:nn" in the opening marker and the
        // opening moment in that format between the markers.
        QCOMPARE(d.insertText(),
                 QStringLiteral("<!-- TAVEKDATE dd-mm-yyyy hh:nn//-->12-05-2003 14:05<!-- ENDTAVEKDATE //-->"));
        // With chUpd clear the markers are dropped. Date entry 0 leaves only the time.
        d.chUpd->setChecked(false);
        d.lstDates->setCurrentIndex(0);
        QCOMPARE(d.insertText(), QStringLiteral("14:05"));
        // cmOK hands the same text to the insert hook.
        d.show();
        click(&d, "cmOK");
        QCOMPARE(m_inserted, QStringList{QStringLiteral("14:05")});
    }

    // The grid: selection by keys stops at its edges; a scroll moves it by one row and
    // keeps the selected position.
    void symbolGrid()
    {
        // The symbols grid: arrow keys stopping at the edges, the magnifier and keyboard hint
        // following the selection, and scrolling that moves the grid one row while keeping the
        // selected position.
        auto *d = qobject_cast<frmSymbols *>(open(QStringLiteral("frmSymbols")));
        SymbolGrid *grid = d->lblSymbols;
        // The column count depends on the grid's layout, so the expected indexes are worked out
        // from it.
        const int columns = grid->columns();
        // The grid starts at code 33 ("!") with all 223 cells. Each cell's accessible description
        // is its keyboard hint.
        QCOMPARE(grid->cellCount(), 223);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("!"));
        QCOMPARE(grid->item(0, 0)->data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("لوحة المفاتيح :Alt+033"));
        // The magnifier stays hidden until something is selected.
        QVERIFY(grid->magnifier()->isHidden());
        // The scroll bar's maximum is the number of hidden rows, which must be above zero here for
        // the scroll part of the test.
        QCOMPARE(d->VScroll1->maximum(), symbolHiddenRows(columns, frmSymbols::kVisibleRows));
        QVERIFY(d->VScroll1->maximum() > 0);

        grid->setFocus();
        // Indexes start at 1. Right with nothing selected picks cell 1; Left and Up at that corner
        // leave it there; Down adds one row of columns.
        QTest::keyClick(grid, Qt::Key_Right); // nothing selected: the first cell
        QCOMPARE(grid->selectedIndex(), 1);
        QTest::keyClick(grid, Qt::Key_Left);
        QCOMPARE(grid->selectedIndex(), 1);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->selectedIndex(), 1);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->selectedIndex(), 1 + columns);
        QVERIFY(grid->magnifier()->isVisible());
        // Cell 1 holds code 33, so cell 1 + columns holds code 33 + columns.
        QCOMPARE(grid->magnifier()->text(), symbolCharacter(33 + columns));
        QCOMPARE(d->lblAsc->text(), symbolKeyboardText(33 + columns));
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->selectedIndex(), 2 + columns);

        // The last cell: Right and Down keep it.
        grid->selectIndex(223);
        // Cell 223 holds code 255, the last one, so Right and Down both stay.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->selectedIndex(), 223);
        QCOMPARE(d->lblAsc->text(), QStringLiteral("لوحة المفاتيح :Alt+0255"));
        // A cell with nothing below it keeps Down.
        const int noCellBelow = 224 - columns;
        // If 223 were a multiple of the column count, the last row would be full and every cell in
        // the row above it would have a cell below.
        QVERIFY(223 % columns != 0); // the last row is short, so that cell is above a gap
        grid->selectIndex(noCellBelow);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->selectedIndex(), noCellBelow);

        // Degree sign: its code page value.
        grid->selectIndex(176 - 32);
        // Cell n holds code n + 32, so cell 176 - 32 = 144 is the degree sign.
        QCOMPARE(d->lblAsc->text(), QStringLiteral("لوحة المفاتيح :Alt+0176"));
        QCOMPARE(grid->magnifier()->text(), QStringLiteral("°"));

        // One scroll step: the grid starts a row later and keeps the selected position.
        grid->selectIndex(3);
        // Scrolling by 1 drops the first row. The grid then starts at code 33 + columns with 223 -
        // columns cells, and index 3 now shows code 35 + columns.
        d->VScroll1->setValue(1);
        QCOMPARE(grid->startCode(), 33 + columns);
        QCOMPARE(grid->cellCount(), 223 - columns);
        QCOMPARE(grid->item(0, 0)->text(), symbolCharacter(33 + columns));
        QCOMPARE(grid->selectedIndex(), 3);
        QCOMPARE(grid->magnifier()->text(), symbolCharacter(35 + columns));
        QCOMPARE(d->lblAsc->text(), symbolKeyboardText(35 + columns));
        // Scrolling leaves the keyboard focus on the grid.
        QVERIFY(grid->hasFocus());
        d->VScroll1->setValue(0);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("!"));

        // Arrow keys the dialog receives move the grid's selection too.
        grid->selectIndex(5);
        // Arrow keys sent to the dialog reach the grid: 5 moves to 4.
        QTest::keyClick(d, Qt::Key_Left);
        QCOMPARE(grid->selectedIndex(), 4);
    }

    void symbolsCollectedFromTheMagnifier()
    {
        // Symbols are collected into txtInsert by double-clicking the magnifier or pressing
        // Return, then converted to references on cmOK.
        auto *d = qobject_cast<frmSymbols *>(open(QStringLiteral("frmSymbols")));
        SymbolGrid *grid = d->lblSymbols;
        // A click on a cell selects it: the magnifier over it, the code page value below.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
        QCOMPARE(grid->selectedIndex(), 3);
        QCOMPARE(d->lblAsc->text(), QStringLiteral("لوحة المفاتيح :Alt+035"));
        QVERIFY(grid->magnifier()->isVisible());
        // The magnifier is placed over the clicked cell.
        QVERIFY(grid->magnifier()->geometry().contains(grid->visualRect(grid->model()->index(0, 2)).center()));
        grid->selectIndex(176 - 32);
        // Each double click on the magnifier appends the selected character: first the degree
        // sign, then code 177.
        QTest::mouseDClick(grid->magnifier(), Qt::LeftButton);
        grid->selectIndex(177 - 32);
        QTest::mouseDClick(grid->magnifier(), Qt::LeftButton);
        grid->setFocus();
        // Right moves to the cell for code 178, and Return appends its character.
        QTest::keyClick(grid, Qt::Key_Right); // the next cell, taken with Enter
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(d->txtInsert->text(), QStringLiteral("°±") + symbolCharacter(178));
        // A character from outside the grid, typed into the box, must still be written as one
        // reference.
        d->txtInsert->setText(d->txtInsert->text() + QString::fromUcs4(U"\U0001F600"));
        click(d, "cmOK");
        // The references are 176 and 177, then the UTF-16 value of code 178's character, then
        // 128512.
        QCOMPARE(m_inserted, QStringList{QStringLiteral("&#176;&#177;&#") + QString::number(symbolCharacter(178).at(0).unicode())
                                         + QStringLiteral(";&#128512;")});
        // The symbols dialog asks for its inserted text to stay selected in the source view.
        QCOMPARE(m_keptSelected, QList<bool>{true});
    }

    // A second opening of an open dialog brings up the same window; once closed, the next
    // opening is a fresh one with the initial values.
    void oneInstance()
    {
        // For every registered name: opening an open dialog returns the same window; closing
        // deletes it, so the QPointer turns null; and a new opening works.
        for (const QString &name : insertDialogNames()) {
            QPointer<QDialog> first = open(name);
            QVERIFY2(first, qPrintable(name));
            QCOMPARE(first->objectName(), name);
            QCOMPARE(open(name), first.data());
            first->close();
            QTRY_VERIFY2(!first, qPrintable(name));
            QDialog *second = open(name);
            QVERIFY(second);
            second->close();
        }
        // A name that is not registered gives no dialog.
        QVERIFY(!showInsertDialog(QStringLiteral("frmNothing"), m_host));
    }

    void freshDialogStartsFromInitialValues()
    {
        // Text typed into a dialog that is then closed must not come back: the new dialog has an
        // empty Text1 and the initial "_Default" target.
        auto *d = qobject_cast<frmaddlink *>(open(QStringLiteral("frmaddlink")));
        d->Text1->setText(QStringLiteral("x"));
        d->close();
        QTRY_VERIFY(!QApplication::topLevelWidgets().contains(d));
        d = qobject_cast<frmaddlink *>(open(QStringLiteral("frmaddlink")));
        QCOMPARE(d->Text1->text(), QString());
        QCOMPARE(d->Combo2->currentText(), QStringLiteral("_Default"));
    }

    // Every control is named for assistive technology, by its label or its own caption.
    void controlsHaveAccessibleNames()
    {
        // Every named, focusable, visible control in each dialog needs an accessible name.
        // Buttons, labels, group boxes and Qt's own "qt_" children are skipped.
        for (const QString &name : insertDialogNames()) {
            QDialog *d = open(name);
            int named = 0;
            for (QWidget *w : d->findChildren<QWidget *>()) {
                // Our controls carry their object names; buttons speak their captions.
                if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
                    || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(d) || qobject_cast<QAbstractButton *>(w)
                    || qobject_cast<QLabel *>(w) || qobject_cast<QGroupBox *>(w))
                    continue;
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(name + QLatin1Char('/') + w->objectName()
                                                                    + QLatin1Char(' ') + w->metaObject()->className()));
                ++named;
            }
            // At least one control must have been checked, so a dialog whose controls were all
            // skipped cannot pass by default.
            QVERIFY2(named > 0, qPrintable(name));
        }
    }
};

// The dialogs are widgets, so a full QApplication is created.
QTEST_MAIN(TestInsertDialogs)
#include "test_insertdialogs.moc"
