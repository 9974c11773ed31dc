// Spell checking in the design view on the real engine with the build's dictionaries: a
// right click on a misspelt word brings the word and the engine's suggestions, a chosen
// suggestion replaces it as one step of the undo history, the page's HTML never carries
// spelling marks, and nothing is reported while checking is off or for the user's words.
#include "dhtmledit.h"
#include "spelling.h"
#include "userwords.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString page(const QString &body)
{
    return QStringLiteral("<html dir=\"rtl\"><head><meta http-equiv=\"Content-Type\" "
                          "content=\"text/html; charset=windows-1256\"><title>t</title></head><body>")
        + body + QStringLiteral("</body></html>");
}

} // namespace

class TestSpelling : public QObject
{
    Q_OBJECT

public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    DHTMLEdit *surface = nullptr;
    QTemporaryDir m_data;

    QWidget *input() { return surface->focusProxy()->focusProxy(); }
    QPoint centreOf(const QString &id)
    {
        return surface->elementRect(surface->elementById(id).handle).center();
    }
    void load(const QString &word)
    {
        QVERIFY(surface->setDocumentHTML(
            page(QStringLiteral("<p id=\"p\"><span id=\"ok\">مرحبا</span> بالعالم <span id=\"w\">%1</span></p>").arg(word))));
        surface->SetFocus();
    }
    // The engine checks in the background: right-click until it has marked the word (or
    // until it had all the time a check may take).
    DHTMLEdit::Misspelling rightClickOn(const QString &id, bool expectMisspelt)
    {
        const QPoint at = centreOf(id);
        DHTMLEdit::Misspelling found;
        // On a busy machine the check takes a while: wait for time, not for a number of tries.
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            QSignalSpy menu(surface, &DHTMLEdit::ShowContextMenu);
            QTest::mouseClick(input(), Qt::RightButton, {}, at);
            if (!menu.wait(5000))
                return {};
            found = surface->misspellingAtMenu();
            if (found.isValid() == expectMisspelt)
                return found;
            QTest::qWait(250);
        }
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        quorvel::spelling::setUserWordsPath(m_data.filePath(QStringLiteral("dictionary.txt")));
        surface = new DHTMLEdit;
        surface->resize(800, 600);
        surface->show();
        QVERIFY(QTest::qWaitForWindowExposed(surface));
    }
    void cleanupTestCase() { delete surface; }
    void init() { quorvel::spelling::setEnabled(true); }

    // Both dictionaries: a misspelt word is reported with its suggestions, the chosen one
    // replaces it in one undo step, and the HTML carries no trace of the checking.
    void misspeltWordIsReplacedInOneStep_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("suggestion"); // expected among the suggestions; empty: take the first
        QTest::newRow("arabic, letter too many") << "مرحبعا" << "مرحبا";
        QTest::newRow("arabic, letters repeated") << "مرحبااا" << "";
        QTest::newRow("english term") << "wrld" << "world";
    }
    void misspeltWordIsReplacedInOneStep()
    {
        QFETCH(QString, word);
        QFETCH(QString, suggestion);
        load(word);
        const QString original = surface->DocumentHTML();
        const DHTMLEdit::Misspelling m = rightClickOn(QStringLiteral("w"), true);
        QCOMPARE(m.word, word);
        QVERIFY(!m.suggestions.isEmpty());
        if (suggestion.isEmpty())
            suggestion = m.suggestions.first();
        QVERIFY2(m.suggestions.contains(suggestion), qPrintable(m.suggestions.join(QLatin1Char(','))));
        QCOMPARE(surface->DocumentHTML(), original); // the underline is not markup

        QVERIFY(surface->replaceMisspelling(suggestion));
        QCOMPARE(surface->elementById(QStringLiteral("w")).innerText, suggestion);
        QVERIFY(!surface->misspellingAtMenu().isValid()); // used up
        QVERIFY(!surface->replaceMisspelling(suggestion));
        surface->ExecCommand(QStringLiteral("UNDO"));
        QCOMPARE(surface->DocumentHTML(), original);
    }

    void correctWordIsNotReported()
    {
        load(QStringLiteral("wrld"));
        QVERIFY(rightClickOn(QStringLiteral("w"), true).isValid()); // the checker has run
        QVERIFY(!rightClickOn(QStringLiteral("ok"), false).isValid());
    }

    void nothingIsReportedWhileCheckingIsOff()
    {
        load(QStringLiteral("مرحبعا"));
        QVERIFY(rightClickOn(QStringLiteral("w"), true).isValid());
        quorvel::spelling::setEnabled(false);
        QVERIFY(!rightClickOn(QStringLiteral("w"), false).isValid());
        QVERIFY(!surface->replaceMisspelling(QStringLiteral("مرحبا")));
        quorvel::spelling::setEnabled(true);
        // Turned back on, the engine checks text as it comes (an open page's words are
        // marked again once edited or shown anew).
        load(QStringLiteral("مرحبعا"));
        QVERIFY(rightClickOn(QStringLiteral("w"), true).isValid());
    }

    void userWordsAreNotReported()
    {
        load(QStringLiteral("مرحبعا"));
        QCOMPARE(rightClickOn(QStringLiteral("w"), true).word, QStringLiteral("مرحبعا"));
        QVERIFY(quorvel::spelling::addUserWord(QStringLiteral("مرحبعا")));
        QVERIFY(!rightClickOn(QStringLiteral("w"), false).isValid());
        // Kept for the next start.
        QVERIFY(quorvel::UserWords(m_data.filePath(QStringLiteral("dictionary.txt"))).contains(QStringLiteral("مرحبعا")));
    }
};

QTEST_MAIN(TestSpelling)
#include "test_spelling.moc"
