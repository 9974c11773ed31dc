// One insertion dialog on a real page: Insert reaches the active page in the design
// view, replaces the selection in the source view (and leaves it selected there), and
// puts nothing into the preview.

#include "frmsymbols.h"
#include "insertdialogs.h"
#include "sourceview.h"

#include "../../document/test_frmmain_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>

// Each test gets a page window freshly built in init and destroyed in cleanup, so an insertion in
// one test never shows up in the next.
class TestInsertDialogsEngine : public QObject
{
    Q_OBJECT

public:
    // QTest calls a static initMain before it creates the application object, so
    // prepareEngineTestMain runs before any widget or engine exists.
    static void initMain() { prepareEngineTestMain(); }

private:
    QTemporaryDir m_dir;
    RecordingHost m_host;
    // Recreated by init and reset by cleanup; the tests reach the design view as DHTML1 and the
    // source view as rt1.
    std::unique_ptr<frmMain> m_form;

    // Collects `text` in the symbol dialog and presses Insert; true when the dialog closed.
    bool insertSymbols(const QString &text)
    {
        // The QPointer turns null once the dialog object is destroyed, and the wait at the end
        // relies on that; no dialog at all counts as a failure.
        QPointer<QDialog> dialog = quorvel::showInsertDialog(QStringLiteral("frmSymbols"), m_host);
        if (!dialog)
            return false;
        dialog->findChild<QLineEdit *>(QStringLiteral("txtInsert"))->setText(text);
        dialog->findChild<QPushButton *>(QStringLiteral("cmOK"))->click();
        // qWaitFor keeps the event loop running until the predicate holds or its timeout passes,
        // so true means the dialog really was deleted after Insert.
        return QTest::qWaitFor([&dialog] { return !dialog; });
    }

private Q_SLOTS:
    void init()
    {
        // The original Arabic paragraph lets each test check that its insertion kept or replaced
        // the existing text.
        m_form = showPageWindow(m_host, m_dir.filePath(QStringLiteral("page.htm")),
                                QStringLiteral("<p>النص الأصلي</p>"));
        QVERIFY(m_form);
    }

    void cleanup() { m_form.reset(); }

    void designViewTakesTheText()
    {
        QVERIFY(insertSymbols(QStringLiteral("°±")));
        const QString page = m_form->DHTML1->DocumentHTML();
        QVERIFY2(page.contains(QStringLiteral("°±")), qPrintable(page));
        // The inserted symbols are added to the page, not swapped in for its text, so the original
        // words are still there.
        QVERIFY(page.contains(QStringLiteral("النص الأصلي")));
    }

    void sourceViewReplacesTheSelectionAndKeepsItSelected()
    {
        // Index 1 is the source view, where the page is plain text in rt1.
        switchTo(m_form.get(), 1);
        const QString text = m_form->rt1->toPlainText();
        // The word sits after "<p>" and another word, so a real match is always past position 0.
        const int at = int(text.indexOf(QStringLiteral("الأصلي")));
        QVERIFY(at > 0);
        QTextCursor cursor = m_form->rt1->textCursor();
        cursor.setPosition(at);
        // Six UTF-16 units cover the six letters of the word, so exactly that word is selected.
        cursor.setPosition(at + 6, QTextCursor::KeepAnchor);
        m_form->rt1->setTextCursor(cursor);

        QVERIFY(insertSymbols(QStringLiteral("°")));
        QString expected = text;
        // In the source view the symbol goes in as a numeric character reference, and it takes the
        // place of the selected word.
        expected.replace(at, 6, QStringLiteral("&#176;"));
        QCOMPARE(m_form->rt1->toPlainText(), expected);
        QCOMPARE(m_form->rt1->textCursor().selectedText(), QStringLiteral("&#176;"));
    }

    void previewTakesNothing()
    {
        // The design HTML is captured first so that, after the preview insertion and the return to
        // index 0, any change at all shows up.
        const QString before = m_form->DHTML1->DocumentHTML();
        switchTo(m_form.get(), 2);
        QVERIFY(insertSymbols(QStringLiteral("µ")));
        switchTo(m_form.get(), 0);
        // settleDesign waits for the design view to finish reloading before its HTML is read
        // again.
        QVERIFY(settleDesign(m_form.get()));
        QCOMPARE(m_form->DHTML1->DocumentHTML(), before);
    }
};

QTEST_MAIN(TestInsertDialogsEngine)
#include "test_insertdialogs_engine.moc"
