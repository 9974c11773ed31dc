// InsertHTML puts generated HTML into the active page in whichever view can take it.

#include "inserthtml.h"
#include "sourceview.h"

#include "test_frmmain_fixture.h"

#include <QTextBlock>
#include <QTextCursor>

#include <optional>

namespace {

// The colour role of the character at a position of the source view.
std::optional<quorvel::SourceColorRole> roleAt(SourceView *view, int position)
{
    // The colour map is indexed by block number and a column inside that block, so the position is
    // split into the block that holds it and its offset from that block's start.
    const QTextBlock block = view->document()->findBlock(position);
    // An empty map, or a line past the last line the map holds, means the view keeps no colour
    // there. The empty optional then stands for "no role", the same value the map gives an
    // uncoloured character, as the caret check in sourceView expects.
    if (view->colorMap().isEmpty() || block.blockNumber() >= view->colorMap().lineCount())
        return std::nullopt;
    return view->colorMap().roleAt(block.blockNumber(), position - block.position());
}

} // namespace

// Each test opens its own window on the same page path in one temporary directory, then calls
// InsertHTML through the recording host. The result is read back from the design view's HTML or
// from the source box's text.
class TestInsertHtml : public QObject
{
    Q_OBJECT

public:
    // QTest calls initMain before the application object exists, which is when
    // prepareEngineTestMain has to run.
    static void initMain() { prepareEngineTestMain(); }

private:
    QTemporaryDir m_dir;
    // The window keeps a pointer to this member. init resets it by assignment rather than
    // replacing it, so the address the window holds stays the same.
    RecordingHost m_host;
    std::unique_ptr<ScriptedAsker> m_asker;
    std::unique_ptr<frmMain> m_form;

    frmMain *openPage(const QString &body)
    {
        // A failed open gives null. Assigning destroys the window an earlier call in the same test
        // opened.
        m_form = showPageWindow(m_host, m_dir.filePath(QStringLiteral("page.htm")), body);
        return m_form.get();
    }

private Q_SLOTS:
    void init()
    {
        // Assigning a fresh host also resets active to null. noWindowDoesNothing relies on that,
        // because it opens no page.
        m_host = RecordingHost();
        // A new asker installs the message hook with an empty queue, so any question is recorded
        // and answered Cancel.
        m_asker = std::make_unique<ScriptedAsker>();
    }

    void cleanup()
    {
        // The window goes first, so anything it asks while closing still reaches the hook rather
        // than a real box.
        m_form.reset();
        m_asker.reset();
    }

    void noWindowDoesNothing()
    {
        // Both a host with no active window and no host at all must return without changing
        // anything or asking anything.
        InsertHTML(&m_host, QStringLiteral("<b>x</b>"));
        InsertHTML(nullptr, QStringLiteral("<b>x</b>"));
        QVERIFY(m_asker->asked.isEmpty());
    }

    // The design view parses the fragment into the page exactly as given, over the
    // selected text when there is one.
    void designView_data()
    {
        QTest::addColumn<QString>("select"); // "caret", "all" (text), "picture" (an object)
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("at the caret")
            << "caret" << "<font color=\"#FF0000\" class=\"x\">أحمر</font><input type=\"button\" onClick=\"go()\" value=\"زر\">"
            << QStringList{QStringLiteral("النص الأصلي"), QStringLiteral("<font color=\"#FF0000\" class=\"x\">أحمر</font>"),
                           QStringLiteral("onclick=\"go()\"")}
            << QStringList{};
        QTest::newRow("over selected text") << "all" << "<marquee>شريط</marquee>"
                                            << QStringList{QStringLiteral("<marquee>شريط</marquee>")}
                                            << QStringList{QStringLiteral("النص الأصلي")};
        QTest::newRow("empty text over a selection deletes it")
            << "all" << "" << QStringList{} << QStringList{QStringLiteral("النص الأصلي")};
        QTest::newRow("picture selected as an object") << "picture" << "<b>لا شيء</b>"
                                                      << QStringList{QStringLiteral("النص الأصلي")}
                                                      << QStringList{QStringLiteral("لا شيء")};
    }

    void designView()
    {
        QFETCH(QString, select);
        QFETCH(QString, html);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        frmMain *form = openPage(QStringLiteral(
            "<p>النص الأصلي</p><p><img id=\"pic\" src=\"sky.jpg\" width=\"40\" height=\"30\"></p>"));
        QVERIFY(form);
        if (select == QLatin1String("all")) {
            form->DHTML1->ExecCommand(QStringLiteral("SELECTALL"));
            QCOMPARE(form->DHTML1->selectionType(), QStringLiteral("Text"));
        } else if (select == QLatin1String("picture")) {
            // Selecting the image as an object makes a control selection. InsertHTML must then
            // leave the page untouched, which the last comparison checks.
            QVERIFY(form->DHTML1->selectObject(form->DHTML1->elementById(QStringLiteral("pic")).handle));
            QCOMPARE(form->DHTML1->selectionType(), QStringLiteral("Control"));
        }
        const QString before = form->DHTML1->DocumentHTML();
        InsertHTML(&m_host, html);
        const QString page = form->DHTML1->DocumentHTML();
        for (const QString &text : present)
            QVERIFY2(page.contains(text), qPrintable(text + QStringLiteral(" missing in ") + page));
        for (const QString &text : absent)
            QVERIFY2(!page.contains(text), qPrintable(text + QStringLiteral(" still in ") + page));
        // The page must change in every row except the picture row. In the row with empty text the
        // change is the deleted selection.
        QCOMPARE(page == before, select == QLatin1String("picture"));
    }

    // The source view takes the text as plain text over its selection.
    void sourceView_data()
    {
        QTest::addColumn<QString>("before");   // text before the caret or the selection
        QTest::addColumn<QString>("selected"); // selected text (empty: just a caret)
        QTest::addColumn<QString>("html");
        QTest::newRow("at the caret") << "<p>النص " << "" << "<b>مرحبا</b>";
        QTest::newRow("over the selection") << "<p>" << "النص الأصلي" << "<i>بديل</i>";
        QTest::newRow("empty text over the selection") << "<p>" << "النص الأصلي" << "";
    }

    void sourceView()
    {
        QFETCH(QString, before);
        QFETCH(QString, selected);
        QFETCH(QString, html);
        frmMain *form = openPage(QStringLiteral("<p>النص الأصلي</p>"));
        QVERIFY(form);
        switchTo(form, 1);
        const QString text = form->rt1->toPlainText();
        // at is where the selection or caret starts. It is the index of before+selected plus the
        // length of before. For example, with before "<p>" and selected "النص الأصلي" that is 0 +
        // 3 = 3. If the text is not found, indexOf gives -1, at falls below before's size, and the
        // next check fails.
        const int at = int(text.indexOf(before + selected)) + int(before.size());
        QVERIFY(at >= int(before.size()));
        QTextCursor cursor = form->rt1->textCursor();
        cursor.setPosition(at);
        cursor.setPosition(at + int(selected.size()), QTextCursor::KeepAnchor);
        form->rt1->setTextCursor(cursor);

        InsertHTML(&m_host, html);
        QString expected = text;
        // The expected text is the original with the selected span replaced by the HTML as it
        // stands, and the caret must end just after it.
        expected.replace(at, selected.size(), html);
        QCOMPARE(form->rt1->toPlainText(), expected);
        QCOMPARE(form->rt1->textCursor().position(), at + int(html.size()));
        if (!selected.isEmpty())
            return;

        // Inserted as plain text: the colour found at the caret (here the text's own), not
        // the colour of a tag, until the source view is entered again.
        QVERIFY(form->sourceView()->isColoured());
        // The caret follows "النص ", which is uncoloured text, so the inserted "<b>" takes no role
        // even though it is a tag.
        QCOMPARE(roleAt(form->sourceView(), at), std::optional<quorvel::SourceColorRole>());
        // Going to the design view and back loads the source box anew, and the new text is
        // coloured again.
        switchTo(form, 0);
        QVERIFY(settleDesign(form));
        switchTo(form, 1);
        // Only the caret row reaches this point, so html.left(3) is "<b>", the tag that was
        // inserted.
        const int tag = int(form->rt1->toPlainText().indexOf(html.left(3)));
        QVERIFY(tag >= 0);
        QCOMPARE(roleAt(form->sourceView(), tag), std::optional(quorvel::SourceColorRole::Tag));
    }

    void previewTakesNothing()
    {
        frmMain *form = openPage(QStringLiteral("<p>النص الأصلي</p>"));
        QVERIFY(form);
        const QString before = form->DHTML1->DocumentHTML();
        // With the preview showing, InsertHTML must do nothing. Returning to the design view and
        // letting it settle shows the page is unchanged.
        switchTo(form, 2);
        InsertHTML(&m_host, QStringLiteral("<b>لا</b>"));
        switchTo(form, 0);
        QVERIFY(settleDesign(form));
        QCOMPARE(form->DHTML1->DocumentHTML(), before);
    }
};

QTEST_MAIN(TestInsertHtml)
#include "test_inserthtml.moc"
