// The design view's find, link and picture dialogs on the real engine.
#include "messages.h"
#include "dhtmledit.h"
#include "surfacetestsupport.h"
#include "finddialog.h"
#include "imagedialog.h"
#include "linkdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Same page frame as the commands tests, but with no style element, so the body keeps its default
// margin.
QString page(const QString &body)
{
    return QStringLiteral("<!DOCTYPE html><html dir=\"rtl\"><head><meta charset=\"utf-8\"></head>"
                          "<body>%1</body></html>")
        .arg(body);
}

// The exact text of the message shown when nothing more matches. It is compared against the texts
// the message hook records.
const QString kNotFound = QStringLiteral("لم يعد هناك ما يطابق النص المطلوب");

} // namespace

// The message hook replaces message boxes for the whole run and records their texts, so searches
// that end with a message neither block nor go unchecked.
class TestSurfaceDialogs : public QObject
{
    Q_OBJECT

    DHTMLEdit *m_surface = nullptr;
    // Texts of the messages shown, filled by the hook and emptied before each test and each find
    // click.
    QStringList m_messages;

    void load(const QString &html) { QVERIFY(loadIntoSurface(m_surface, html)); }

    void select(const QString &from, const QString &to = QString())
    {
        QVERIFY2(selectBetween(m_surface, from, to), qPrintable(from));
    }

    // Cuts out the body's inner HTML: from just after the '>' that closes the body tag, whatever
    // attributes it has, up to "</body>".
    QString body()
    {
        const QString html = m_surface->DocumentHTML();
        const int start = html.indexOf('>', html.indexOf("<body")) + 1;
        return html.mid(start, html.indexOf("</body>") - start);
    }

    // Runs the command and returns the first visible dialog of that type among the surface's
    // children. It returns nullptr when the command opened none, which notForOtherObjects relies
    // on.
    template <typename Dialog>
    Dialog *openDialog(const char *command)
    {
        m_surface->ExecCommand(command);
        for (Dialog *dialog : m_surface->findChildren<Dialog *>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_surface = new DHTMLEdit;
        m_surface->resize(800, 600);
        m_surface->show();
        load(page(QString()));
        // Each message is recorded and answered with Ok at once, so no box waits for a click.
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            m_messages << message.text;
            return QMessageBox::Ok;
        });
    }
    void cleanupTestCase()
    {
        // The hook is removed first, so a message shown while the surface is destroyed does not
        // reach a test that has finished.
        quorvel::setMessageHook({});
        delete m_surface;
    }
    // Runs before each test, so messages from one test never count in the next.
    void init() { m_messages.clear(); }

    // Successive "find next" clicks: the paragraph of each match, "-" for the message
    // that nothing more matches; after it the search starts again at the top.
    void findNext_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QStringList>("found");
        const QString arabic = "<p id=\"p1\">كتاب جديد</p><p id=\"p2\">في الكتاب</p><p id=\"p3\">كتاب آخر</p>";
        const QString latin = "<p id=\"p1\">Word</p><p id=\"p2\">word</p><p id=\"p3\">WORD</p>";
        // The search wraps: after the message, the next click finds the first match again.
        QTest::newRow("arabic word") << arabic << "كتاب" << false << false << QStringList{"p1", "p2", "p3", "-", "p1"};
        // Whole-word matching skips p2, where the searched letters are part of a longer word.
        QTest::newRow("whole word") << arabic << "كتاب" << false << true << QStringList{"p1", "p3", "-", "p1"};
        QTest::newRow("any case") << latin << "word" << false << false << QStringList{"p1", "p2", "p3", "-"};
        // Only the all-lowercase paragraph matches with case on, and the search then wraps back to
        // it.
        QTest::newRow("match case") << latin << "word" << true << false << QStringList{"p2", "-", "p2"};
        // The match runs across the bold element inside one paragraph.
        QTest::newRow("across formatting") << "<p id=\"p1\">x</p><p id=\"p2\">ك<b>تا</b>ب</p>" << "كتاب" << false
                                           << false << QStringList{"p2", "-"};
        // Letters split between two paragraphs never match.
        QTest::newRow("not across paragraphs") << "<p id=\"p1\">كت</p><p id=\"p2\">اب</p>" << "كتاب" << false
                                               << false << QStringList{"-"};
        // The same word inside a script is not found, only the one in the paragraph.
        QTest::newRow("not in scripts") << "<script>var كتاب;</script><p id=\"p1\">كتاب</p>" << "كتاب" << false
                                        << false << QStringList{"p1", "-"};
    }
    void findNext()
    {
        QFETCH(QString, content);
        QFETCH(QString, what);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QStringList, found);
        load(page(content));
        auto *dialog = openDialog<FindDialog>("FINDTEXT");
        QVERIFY(dialog);
        // The dialog is modeless, so the page stays usable while it is open, and it lays out right
        // to left.
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        dialog->findChild<QLineEdit *>("txtFind")->setText(what);
        dialog->findChild<QCheckBox *>("chkMatchCase")->setChecked(matchCase);
        dialog->findChild<QCheckBox *>("chkWholeWord")->setChecked(wholeWord);
        // One click per expected entry. "-" expects exactly the not-found message, and anything
        // else is the id of the paragraph holding the selected match.
        for (const QString &expected : found) {
            m_messages.clear();
            dialog->findChild<QPushButton *>("cmdFindNext")->click();
            if (expected == "-") {
                QCOMPARE(m_messages, QStringList{kNotFound});
            } else {
                QVERIFY(m_messages.isEmpty());
                QCOMPARE(m_surface->selectionType(), QStringLiteral("Text"));
                // The active element is the paragraph that holds the match, compared by its id.
                QCOMPARE(m_surface->GetActiveElement().attribute("id"), expected);
            }
        }
        // The page itself is untouched; a second FINDTEXT brings up the same dialog.
        QCOMPARE(openDialog<FindDialog>("FINDTEXT"), dialog);
        // Cancel only hides the dialog. It remains a child of the surface, which is why reopening
        // returns the same object.
        dialog->findChild<QPushButton *>("cmdCancel")->click();
        QVERIFY(!dialog->isVisible());
        // Opened again, it still holds the last search.
        QCOMPARE(openDialog<FindDialog>("FINDTEXT"), dialog);
        QCOMPARE(dialog->findChild<QLineEdit *>("txtFind")->text(), what);
        // Closes the dialog so it is not left visible for the next data row.
        dialog->reject();
    }

    // The link dialog on a selection, on an existing link and at a bare caret.
    void link_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // shownAddress is what the dialog shows on opening, and address and target are what the
        // test enters.
        QTest::addColumn<QString>("shownAddress");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("result");
        QTest::newRow("selection becomes a link")
            << "<p>زوروا موقعنا اليوم</p>" << "موقعنا" << "موقعنا" << "" << "http://example.org/" << "_blank"
            << "<p>زوروا <a href=\"http://example.org/\" target=\"_blank\">موقعنا</a> اليوم</p>";
        // A caret inside the link's text is enough to edit that link. An empty target removes the
        // old target attribute.
        QTest::newRow("address of a link edited")
            << "<p>زوروا <a href=\"old.htm\" target=\"_top\">موقعنا</a></p>" << "قع" << "" << "old.htm" << "new.htm"
            << "" << "<p>زوروا <a href=\"new.htm\">موقعنا</a></p>";
        // Emptying the address unwraps the link and leaves its text in place.
        QTest::newRow("emptied address removes the link")
            << "<p>زوروا <a href=\"old.htm\">موقعنا</a></p>" << "موقعنا" << "موقعنا" << "old.htm" << "" << ""
            << "<p>زوروا موقعنا</p>";
        // At a bare caret the address itself becomes the link text. The & is escaped as &amp; in
        // both the href and the text.
        QTest::newRow("caret gets a new link") << "<p>x</p>" << "x" << "" << "" << "a&b.htm" << ""
                                               << "<p><a href=\"a&amp;b.htm\">a&amp;b.htm</a>x</p>";
    }
    void link()
    {
        QFETCH(QString, content);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shownAddress);
        QFETCH(QString, address);
        QFETCH(QString, target);
        QFETCH(QString, result);
        load(page(content));
        const QString before = m_surface->DocumentHTML();
        select(from, to);
        QCOMPARE(m_surface->QueryStatus("HYPERLINK"), int(DHTMLEdit::Enabled));
        auto *dialog = openDialog<LinkDialog>("HYPERLINK");
        QVERIFY(dialog);
        QCOMPARE(dialog->address(), shownAddress);
        dialog->findChild<QLineEdit *>("txtAddress")->setText(address);
        // The target is typed into the combo box's edit field rather than picked from its list.
        dialog->findChild<QComboBox *>("cboTarget")->setEditText(target);
        dialog->findChild<QPushButton *>("cmdOK")->click();
        QCOMPARE(body(), result);
        // Undo after OK must bring back the page exactly as it was before the dialog.
        m_surface->ExecCommand("UNDO");
        QCOMPARE(m_surface->DocumentHTML(), before);
    }

    void linkCancelled()
    {
        load(page("<p>موقعنا</p>"));
        const QString before = m_surface->DocumentHTML();
        select("موقعنا", "موقعنا");
        auto *dialog = openDialog<LinkDialog>("HYPERLINK");
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>("txtAddress")->setText("a.htm");
        dialog->findChild<QPushButton *>("cmdCancel")->click();
        QCOMPARE(m_surface->DocumentHTML(), before);
        // The cancelled dialog goes away as a child of the surface, so QTRY waits until findChild
        // finds no LinkDialog.
        QTRY_VERIFY(!m_surface->findChild<LinkDialog *>());
    }

    void linkWithoutPrompt()
    {
        load(page("<p>موقعنا</p>"));
        select("موقعنا", "موقعنا");
        // With DontPromptUser the address is passed as the command's value, and no dialog appears.
        m_surface->ExecCommand("HYPERLINK", DHTMLEdit::DontPromptUser, QStringLiteral("b.htm"));
        QVERIFY(!m_surface->findChild<LinkDialog *>());
        QCOMPARE(body(), QStringLiteral("<p><a href=\"b.htm\">موقعنا</a></p>"));
    }

    // The handle comes back as a JSON number and is read as a double, then converted to quint64.
    quint64 handleOf(const QString &id)
    {
        return quint64(DHTMLEditTestAccess::call(*m_surface, "elementById", {id}).toObject().value("handle").toDouble());
    }

    void selectObject(const QString &id)
    {
        // Selects the element as a whole object, and checks that the selection type has become
        // "Control".
        QVERIFY(DHTMLEditTestAccess::call(*m_surface, "selectControl", {double(handleOf(id))}).toBool());
        QCOMPARE(m_surface->selectionType(), QStringLiteral("Control"));
    }

    // The selected picture: the dialog shows its address and text and changes both in
    // one step.
    void editPicture()
    {
        load(page("<p><img id=\"i\" src=\"a.png\" alt=\"قديم\"></p>"));
        const QString before = m_surface->DocumentHTML();
        selectObject("i");
        QCOMPARE(m_surface->QueryStatus("IMAGE"), int(DHTMLEdit::Enabled));
        auto *dialog = openDialog<ImageDialog>("IMAGE");
        QVERIFY(dialog);
        QCOMPARE(dialog->source(), QStringLiteral("a.png"));
        QCOMPARE(dialog->alternative(), QStringLiteral("قديم"));
        dialog->findChild<QLineEdit *>("txtSource")->setText("images/b.png");
        dialog->findChild<QLineEdit *>("txtAlt")->setText("جديد");
        // Address and text change together, and one undo restores both.
        dialog->findChild<QPushButton *>("cmdOK")->click();
        QCOMPARE(body(), QStringLiteral("<p><img id=\"i\" src=\"images/b.png\" alt=\"جديد\"></p>"));
        m_surface->ExecCommand("UNDO");
        QCOMPARE(m_surface->DocumentHTML(), before);
    }

    // A selected picture becomes a link as a whole.
    void linkAPicture()
    {
        load(page("<p><img id=\"i\" src=\"a.png\"></p>"));
        selectObject("i");
        // The link wraps the img element itself.
        m_surface->ExecCommand("HYPERLINK", DHTMLEdit::DontPromptUser, QStringLiteral("b.htm"));
        QCOMPARE(body(), QStringLiteral("<p><a href=\"b.htm\"><img id=\"i\" src=\"a.png\"></a></p>"));
    }

    // Objects other than pictures take neither a link nor a picture.
    void notForOtherObjects()
    {
        // A selected table is an object, but neither command applies to it.
        load(page("<table id=\"t\" border=\"1\"><tbody><tr><td>x</td></tr></tbody></table>"));
        const QString before = m_surface->DocumentHTML();
        selectObject("t");
        QCOMPARE(m_surface->QueryStatus("HYPERLINK"), int(DHTMLEdit::Disabled));
        QCOMPARE(m_surface->QueryStatus("IMAGE"), int(DHTMLEdit::Disabled));
        // openDialog returning nullptr shows that neither command opens its dialog, and the page
        // stays unchanged.
        QVERIFY(!openDialog<LinkDialog>("HYPERLINK"));
        QVERIFY(!openDialog<ImageDialog>("IMAGE"));
        QCOMPARE(m_surface->DocumentHTML(), before);
    }

    void insertPicture()
    {
        load(page("<p>x</p>"));
        // With no "to", the caret sits before "x", so the picture is inserted ahead of it inside
        // the paragraph.
        select("x");
        QCOMPARE(m_surface->QueryStatus("IMAGE"), int(DHTMLEdit::Enabled));
        auto *dialog = openDialog<ImageDialog>("IMAGE");
        QVERIFY(dialog);
        // With no picture selected the dialog opens empty.
        QVERIFY(dialog->source().isEmpty());
        dialog->findChild<QLineEdit *>("txtSource")->setText("images/a.png");
        dialog->findChild<QLineEdit *>("txtAlt")->setText("شعار");
        dialog->findChild<QPushButton *>("cmdOK")->click();
        QCOMPARE(body(), QStringLiteral("<p><img src=\"images/a.png\" alt=\"شعار\">x</p>"));
    }
};

int main(int argc, char **argv)
{
    // As in the commands tests, shared OpenGL contexts are set before the QApplication is built,
    // as QtWebEngine needs.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestSurfaceDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_surfacedialogs.moc"
