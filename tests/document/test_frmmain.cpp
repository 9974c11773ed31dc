// The document window on the real engine: the temporary file, the three views, the
// completion of a document, activation and the close procedure with every answer.

#include "test_frmmain_fixture.h"

#include "sourceview.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTextCursor>
#include <QWebEngineView>

class TestFrmMain : public QObject
{
    Q_OBJECT

public:
    static void initMain() { prepareEngineTestMain(); }

private:
    // Every page and temporary file in these tests lives under this one directory, which lasts for
    // the whole test object; pagePath rewrites a page each time it is called, so a test always
    // sees the body it asked for.
    QTemporaryDir m_dir;
    // Each window gets this host's address, and init assigns a fresh RecordingHost in place, so
    // the counters (saves, saveAses, refreshes, focusMain) start from zero in every test while the
    // address the windows hold stays the same.
    RecordingHost m_host;
    // Holds the scripted answers and records every message asked; init makes a new one per test,
    // so asked is empty at the start of each test.
    std::unique_ptr<ScriptedAsker> m_asker;
    // Owns every window made by newWindow, so a form object stays alive after close() and tests
    // can still call temporaryFile() on it; cleanup destroys them all.
    std::vector<std::unique_ptr<frmMain>> m_forms;

    // mkpath creates the page's parent folders first, so relative paths such as "a/index.htm" work
    // in a fresh directory; the body is wrapped by arabicPage before writing and the absolute path
    // is returned.
    QString pagePath(const QString &relative, const QString &body = QStringLiteral("<p>مرحبا</p>"))
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFile(path, arabicPage(body));
        return path;
    }

    // The new window is owned by m_forms, sized, shown and set as the host's active window before
    // any page is opened into it.
    frmMain *newWindow()
    {
        m_forms.push_back(std::make_unique<frmMain>(&m_host));
        frmMain *form = m_forms.back().get();
        form->resize(800, 600);
        form->show();
        m_host.active = form;
        return form;
    }

    // Returns nullptr when openInto fails, and callers check that with QVERIFY; the window stays
    // in m_forms either way, so cleanup still destroys it.
    frmMain *openWindow(const QString &path)
    {
        frmMain *form = newWindow();
        if (!openInto(form, path))
            return nullptr;
        return form;
    }

private Q_SLOTS:
    // Runs before every test function and every data row, so each row starts with a new host state
    // and an empty asker.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_host = RecordingHost();
        m_asker = std::make_unique<ScriptedAsker>();
    }

    // Windows are destroyed before the asker is reset.
    void cleanup()
    {
        m_forms.clear();
        m_asker.reset();
    }

    // A window with no page: the checks cover the default title, right-to-left layout, tabs at the
    // bottom and the tab order design, source, preview; the rest of the file uses indexes 0, 1 and
    // 2 for these views.
    void views()
    {
        frmMain *form = newWindow();
        QCOMPARE(form->windowTitle(), QStringLiteral("صفحة غير معروفة"));
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(form->SSTab1->tabPosition(), QTabWidget::South);
        QCOMPARE(form->SSTab1->count(), 3);
        QCOMPARE(form->SSTab1->tabText(0), QStringLiteral("التصميم"));
        QCOMPARE(form->SSTab1->tabText(1), QStringLiteral("الشفرة"));
        QCOMPARE(form->SSTab1->tabText(2), QStringLiteral("العرض"));
        QCOMPARE(form->lblStatus->text(), QStringLiteral("تمثال المستعرض"));
        QVERIFY(form->pbSyntax->isHidden()); // until the first colouring
        // The hidden members never show.
        QVERIFY(form->findChild<DHTMLEdit *>(QStringLiteral("DHTML1")));
        QVERIFY(form->findChild<QPlainTextEdit *>(QStringLiteral("rt1")));
        QVERIFY(form->findChild<QWebEngineView *>(QStringLiteral("webPreview")));
    }

    // Each window's temporary file lies beside its own page and holds that page.
    void temporaryFilesBesidePages_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstTemporary");
        QTest::addColumn<QString>("secondTemporary");
        // The temporary file is the page's base name with "tmp" before the extension, in the
        // page's own folder: a/index.htm gives a/indextmp.htm, data/Tem1.htm gives
        // data/Tem1tmp.htm, so two pages named alike in different folders never share one.
        QTest::newRow("pages in two folders") << "a/index.htm" << "b/index.htm" << "a/indextmp.htm" << "b/indextmp.htm";
        QTest::newRow("two new pages") << "data/Tem1.htm" << "data/Tem2.htm" << "data/Tem1tmp.htm" << "data/Tem2tmp.htm";
    }

    void temporaryFilesBesidePages()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstTemporary);
        QFETCH(QString, secondTemporary);
        // Two windows are open at the same time, each with a different body, so a temporary file
        // holding the wrong page's text would fail the checks below.
        frmMain *one = openWindow(pagePath(first, QStringLiteral("<p>الأولى</p>")));
        frmMain *two = openWindow(pagePath(second, QStringLiteral("<p>الثانية</p>")));
        QVERIFY(one && two);
        QCOMPARE(one->temporaryFile(), m_dir.filePath(firstTemporary));
        QCOMPARE(two->temporaryFile(), m_dir.filePath(secondTemporary));

        switchTo(one, 1);
        switchTo(two, 1);
        QVERIFY(one->rt1->toPlainText().contains(QStringLiteral("الأولى")));
        QVERIFY(two->rt1->toPlainText().contains(QStringLiteral("الثانية")));
        QVERIFY(quorvel::decodePage(readFile(one->temporaryFile())).text.contains(QStringLiteral("الأولى")));
        QVERIFY(quorvel::decodePage(readFile(two->temporaryFile())).text.contains(QStringLiteral("الثانية")));
    }

    // Leaving a view and coming back keeps the document as the engine normalises it.
    void roundTripKeepsDocument_data()
    {
        QTest::addColumn<int>("via");
        // via is the tab index of the view visited before returning to design: 1 is the source, 2
        // the preview.
        QTest::newRow("design, source, design") << 1;
        QTest::newRow("design, preview, design") << 2;
    }

    void roundTripKeepsDocument()
    {
        QFETCH(int, via);
        // The body mixes a comment, an unquoted attribute, mixed-case attribute names and nested
        // inline tags, all markup the engine may rewrite; the test therefore compares against the
        // HTML read back after opening, not against this text.
        const QString body = QStringLiteral(
            "<!-- ملاحظة --><table border=\"1\" bgColor=#ffffff><tr><td width=\"50\">خلية</td></tr></table>"
            "<p align=\"center\"><font color=\"#FF0000\">نص <b>عريض</b></font></p>");
        frmMain *form = openWindow(pagePath(QStringLiteral("page.htm"), body));
        QVERIFY(form);
        const QString before = form->DHTML1->DocumentHTML();
        // Right after opening, the baseline HTMLString equals the design document; close compares
        // against this baseline to decide whether to ask.
        QCOMPARE(form->HTMLString, before);

        switchTo(form, via);
        QCOMPARE(form->view(), quorvel::View(via));
        // Entering the source view colours it and shows the progress bar, which views() found
        // hidden before the first colouring.
        if (via == 1) {
            QVERIFY(form->sourceView()->isColoured());
            QVERIFY(form->pbSyntax->isVisible());
            // The source view holds plain line feeds where DocumentHTML has CRLF pairs, so the
            // expected text is converted first; otherwise it must match exactly.
            QCOMPARE(form->rt1->toPlainText(), QString(before).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        } else {
            // The preview shows the temporary file, not the page itself; the load is waited for
            // for up to ten seconds before its URL is checked.
            QSignalSpy loaded(form->webPreview, &QWebEngineView::loadFinished);
            QVERIFY(loaded.wait(10000));
            QCOMPARE(form->webPreview->url(), QUrl::fromLocalFile(form->temporaryFile()));
        }
        switchTo(form, 0);
        QVERIFY(settleDesign(form));
        QCOMPARE(form->DHTML1->DocumentHTML(), before);
        QVERIFY(m_asker->asked.isEmpty());
    }

    // A carriage-return reference is kept as written: looking at the source changes
    // nothing, and saving twice writes the same bytes.
    void carriageReturnReferenceIsKept()
    {
        const QString path = m_dir.filePath(QStringLiteral("cr/page.htm"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The page is copied from test data rather than built with pagePath, so its bytes hold the
        // carriage-return character reference exactly as written on disk.
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA_DIR "/carriage_return.htm"), path));
        frmMain *form = openWindow(path);
        QVERIFY(form);
        const QString before = form->DHTML1->DocumentHTML();
        QVERIFY(before.contains(QStringLiteral("الأول&#13;السطر")));
        // The reference stays as the six characters of text and no literal carriage return appears
        // in the design document.
        QVERIFY(!before.contains(QLatin1Char('\r')));

        switchTo(form, 1);
        QVERIFY(form->sourceView()->sourceText().contains(QStringLiteral("الأول&#13;السطر")));
        QVERIFY(!form->isChanged());
        switchTo(form, 0);
        QVERIFY(settleDesign(form));
        QCOMPARE(form->DHTML1->DocumentHTML(), before);
        QVERIFY(!form->isChanged());

        const QString first = m_dir.filePath(QStringLiteral("cr/first.htm"));
        const QString second = m_dir.filePath(QStringLiteral("cr/second.htm"));
        // SaveDocument returns 0 on success. Saving, reopening that file and saving again must
        // give identical bytes, so a reload never turns the reference into a raw carriage return.
        QCOMPARE(form->DHTML1->SaveDocument(first), qint64(0));
        QVERIFY(openInto(form, first));
        QCOMPARE(form->DHTML1->SaveDocument(second), qint64(0));
        const QByteArray bytes = readFile(first);
        QVERIFY(bytes.contains("&#13;"));
        QVERIFY(!bytes.contains('\r'));
        QCOMPARE(readFile(second), bytes);
        QVERIFY(m_asker->asked.isEmpty());
    }

    void sourceTextReachesDesign()
    {
        frmMain *form = openWindow(pagePath(QStringLiteral("page.htm")));
        QVERIFY(form);
        switchTo(form, 1);
        QString text = form->rt1->toPlainText();
        QVERIFY(text.contains(QStringLiteral("مرحبا")));
        // The paragraph is replaced by two new elements in the source text; after returning to
        // design both must be there and the old text gone.
        text.replace(QStringLiteral("<p>مرحبا</p>"), QStringLiteral("<p>أهلا وسهلا</p><h1>عنوان</h1>"));
        form->rt1->setPlainText(text);

        switchTo(form, 0);
        QVERIFY(settleDesign(form));
        const QString html = form->DHTML1->DocumentHTML();
        QVERIFY2(html.contains(QStringLiteral("<p>أهلا وسهلا</p><h1>عنوان</h1>")), qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("مرحبا")));
        // A source edit carried into design marks the page changed.
        QVERIFY(form->isChanged());
    }

    // Entering the source view selects the element last clicked in the design view (the
    // search itself is tested without the engine).
    void sourceSelectsClickedText_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("caretBefore"); // the caret lies just before this text; empty: at 0
        // The exact row selects the clicked text and puts the selection start at its first index
        // in the plain text; the missing row selects nothing and leaves the caret at 0.
        QTest::newRow("exact text") << "Hello World" << "Hello World" << "Hello World";
        QTest::newRow("text not in the source") << "nowhere" << "" << "";
    }

    void sourceSelectsClickedText()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, selected);
        QFETCH(QString, caretBefore);
        frmMain *form = openWindow(pagePath(
            QStringLiteral("page.htm"),
            QStringLiteral("<p>Hello World</p><p>hello again</p><p>سلام عليكم</p>")));
        QVERIFY(form);
        // ClickedText is set directly, as a click in the design view would leave it, before the
        // source view is entered.
        form->ClickedText = clicked;
        switchTo(form, 1);
        const QTextCursor cursor = form->rt1->textCursor();
        const QString text = form->rt1->toPlainText();
        QCOMPARE(cursor.selectedText(), selected);
        // indexOf finds the first occurrence, so for "Hello World" the expected start lies inside
        // the first paragraph, not the lowercase "hello again".
        const int expectedStart = caretBefore.isEmpty() ? 0 : int(text.indexOf(caretBefore));
        QVERIFY(expectedStart >= 0);
        QCOMPARE(cursor.selectionStart(), expectedStart);
    }

    // A temporary file that cannot be written (its folder is gone; tests run as root, so
    // a missing folder is what stops the write): the warning shows, the switch goes on and
    // the next view takes the page straight from the one before. No edit is lost.
    void unwritableTemporaryFileLosesNothing_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // from is the view where the edit is made, to is the view switched to after the temporary
        // file becomes unwritable.
        QTest::newRow("design edits reach the source") << 0 << 1;
        QTest::newRow("source edits reach the design") << 1 << 0;
        QTest::newRow("source edits reach the design through the preview") << 1 << 2;
    }
    void unwritableTemporaryFileLosesNothing()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        frmMain *form = openWindow(pagePath(QStringLiteral("page.htm")));
        QVERIFY(form);
        const QString edit = QStringLiteral("<p>نص جديد</p>");
        if (from == 1) {
            switchTo(form, 1);
            form->rt1->setPlainText(form->rt1->toPlainText().replace(QStringLiteral("<p>مرحبا</p>"), edit));
        } else {
            // A design edit goes in through pasteHTML; a source edit is made by rewriting the
            // plain text above.
            QVERIFY(form->DHTML1->pasteHTML(edit));
        }
        // The temporary file's path follows the page path (see movedPageLeavesNoTemporaryFile), so
        // pointing the page into a missing folder makes the next write fail.
        form->setPagePath(m_dir.filePath(QStringLiteral("gone/page.htm"))); // no folder: no temporary file

        switchTo(form, to);
        QCOMPARE(m_asker->texts(), QStringList{QStringLiteral("خطأ رقم: 5 خطأ في حفظ الملف")});
        QCOMPARE(m_asker->asked.first().icon, QMessageBox::Warning);
        QCOMPARE(form->SSTab1->currentIndex(), to); // the switch goes on
        if (to == 2)
            switchTo(form, 0);
        if (to == 1) {
            QVERIFY2(form->sourceView()->sourceText().contains(edit), qPrintable(form->sourceView()->sourceText()));
        } else {
            QVERIFY(settleDesign(form));
            const QString html = form->DHTML1->DocumentHTML();
            QVERIFY2(html.contains(edit) && !html.contains(QStringLiteral("مرحبا")), qPrintable(html));
        }
        // The edit survived the failed write and the page still counts as changed.
        QVERIFY(form->isChanged());
    }

    // A look at the source that changes nothing keeps the design view as it was: its undo
    // history and its selection. A changed source is loaded into it.
    void lookAtTheSourceKeepsTheDesignView_data()
    {
        QTest::addColumn<int>("via");
        QTest::addColumn<bool>("changeSource");
        // via is the view visited; changeSource says whether the source text is edited there
        // before returning to design.
        QTest::newRow("source, unchanged") << 1 << false;
        QTest::newRow("preview") << 2 << false;
        QTest::newRow("source, changed") << 1 << true;
    }
    void lookAtTheSourceKeepsTheDesignView()
    {
        QFETCH(int, via);
        QFETCH(bool, changeSource);
        frmMain *form = openWindow(pagePath(
            QStringLiteral("page.htm"), QStringLiteral("<table border=\"1\"><tr><td id=\"c\">خلية</td></tr></table>")));
        QVERIFY(form);
        DHTMLEdit *surface = form->DHTML1;
        const QString opened = surface->DocumentHTML();
        // The cell is selected and a row is inserted, so the design view has both an undo step and
        // a selection that a needless reload would lose.
        QVERIFY(surface->selectText(surface->elementById(QStringLiteral("c")).handle, 0, -1));
        surface->ExecCommand(QStringLiteral("INSERTROW"));
        const QString withRow = surface->DocumentHTML();
        QCOMPARE(withRow.count(QStringLiteral("<tr>")), 2);
        QVERIFY(surface->selectText(surface->elementById(QStringLiteral("c")).handle, 0, -1));

        switchTo(form, via);
        if (changeSource) {
            form->rt1->setPlainText(form->rt1->toPlainText().replace(QStringLiteral("خلية"), QStringLiteral("تغيرت")));
        }
        // The spy is made just before returning to design, so it counts only reloads caused by
        // that switch.
        QSignalSpy reloaded(surface, &DHTMLEdit::DocumentComplete);
        switchTo(form, 0);
        QVERIFY(m_asker->asked.isEmpty());
        if (changeSource) {
            QVERIFY(settleDesign(form));
            const QString html = surface->DocumentHTML();
            QVERIFY2(html.contains(QStringLiteral("تغيرت")), qPrintable(html));
            // A changed source is loaded into design, and the inserted row is still there because
            // the source showed the edited document.
            QCOMPARE(html.count(QStringLiteral("<tr>")), 2);
            return;
        }
        // The short wait gives any asynchronous reload time to fire before the spy is checked for
        // none.
        QTest::qWait(100);
        QVERIFY(reloaded.isEmpty());
        QCOMPARE(surface->DocumentHTML(), withRow);
        QCOMPARE(surface->selectedText(), QStringLiteral("خلية"));
        // One undo restores the HTML as opened, which proves the undo history survived; the page
        // then counts as unchanged.
        surface->ExecCommand(QStringLiteral("UNDO"));
        QCOMPARE(surface->DocumentHTML(), opened);
        QVERIFY(!form->isChanged());
    }

    // A change made to the design view while the source is shown (the Edit menu's undo
    // acts on it there) is not taken for the page the source showed.
    void designChangedBehindTheSourceIsReloaded()
    {
        frmMain *form = openWindow(pagePath(QStringLiteral("page.htm")));
        QVERIFY(form);
        QVERIFY(form->DHTML1->pasteHTML(QStringLiteral("<b>مضاف</b>")));
        switchTo(form, 1);
        const QString shown = form->sourceView()->sourceText();
        QVERIFY(shown.contains(QStringLiteral("مضاف")));
        // The undo reaches the design view while the source is shown, so the design no longer
        // matches what the source displayed.
        form->DHTML1->ExecCommand(QStringLiteral("UNDO"));
        switchTo(form, 0);
        // On return the design is loaded from the source text, which still holds the pasted
        // element, so it appears again in the document.
        QVERIFY(settleDesign(form));
        QVERIFY(form->DHTML1->DocumentHTML().contains(QStringLiteral("<b>مضاف</b>")));
    }

    void documentCompletion()
    {
        frmMain *form = newWindow();
        const QString path = pagePath(QStringLiteral("page.htm"));
        QVERIFY(openInto(form, path));
        // Opening through openInto sets the baseline to the document, enables the host's timers at
        // least once and makes the design ready.
        QCOMPARE(form->HTMLString, form->DHTML1->DocumentHTML());
        QVERIFY(m_host.timersEnabled >= 1);
        QVERIFY(form->isDesignReady());

        // Without the request the baseline stays as it was.
        form->HTMLString = QStringLiteral("baseline");
        // LoadDocument is called directly, not through the window. The spy check accepts a signal
        // emitted during the call or one that arrives within ten seconds; the baseline must stay
        // unchanged, so only a load the window requested sets it.
        QSignalSpy complete(form->DHTML1, &DHTMLEdit::DocumentComplete);
        QCOMPARE(form->DHTML1->LoadDocument(path), 0);
        QVERIFY(!complete.isEmpty() || complete.wait(10000));
        QCOMPARE(form->HTMLString, QStringLiteral("baseline"));
    }

    void activation_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("details");
        // Only the design row expects ShowDetails true; the other rows set details false on the
        // host.
        QTest::newRow("design view, details shown") << 0 << true;
        QTest::newRow("source view, details hidden") << 1 << false;
        QTest::newRow("preview") << 2 << false;
    }

    void activation()
    {
        QFETCH(int, tab);
        QFETCH(bool, details);
        frmMain *form = openWindow(pagePath(QStringLiteral("page.htm")));
        QVERIFY(form);
        switchTo(form, tab);
        // The host's details flag is set and its counters cleared after the switch, so only the
        // effects of Activate are counted: one tool-strip refresh, one view report with the
        // current tab, details applied to the design surface and one status refresh.
        m_host.details = details;
        m_host.viewStates.clear();
        m_host.toolStripRefreshes = m_host.statusRefreshes = 0;
        form->Activate();
        QCOMPARE(m_host.toolStripRefreshes, 1);
        QCOMPARE(m_host.viewStates, QList<int>{tab});
        QCOMPARE(form->DHTML1->ShowDetails(), details);
        QCOMPARE(m_host.statusRefreshes, 1);
    }

    // The close procedure: which closes ask, what each answer does, and the temporary file.
    void closing_data()
    {
        QTest::addColumn<int>("view");
        // answer holds a QMessageBox::StandardButton value, and asks, closes, saves and saveAses
        // are the expected outcomes.
        QTest::addColumn<QString>("edit"); // "none", "content", "case" (baseline differs in letter case)
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("saveAses");

        const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;
        // Unchanged pages in design or source close without a question. A baseline that differs
        // only in letter case still asks, so the comparison keeps case. The preview always asks.
        // Yes saves or saves as, depending on hasFile, and keeps the window open; No closes
        // without saving; Cancel keeps the window.
        QTest::newRow("unchanged in design") << 0 << "none" << true << cancel << false << true << 0 << 0;
        QTest::newRow("unchanged in source") << 1 << "none" << true << cancel << false << true << 0 << 0;
        QTest::newRow("baseline differs in letter case") << 0 << "case" << true << cancel << true << false << 0 << 0;
        QTest::newRow("edited, yes, page with a file") << 0 << "content" << true << yes << true << false << 1 << 0;
        QTest::newRow("edited, yes, new page") << 0 << "content" << false << yes << true << false << 0 << 1;
        QTest::newRow("edited, no") << 0 << "content" << true << no << true << true << 0 << 0;
        QTest::newRow("edited, cancel") << 0 << "content" << true << cancel << true << false << 0 << 0;
        QTest::newRow("edited in source, no") << 1 << "content" << true << no << true << true << 0 << 0;
        QTest::newRow("preview always asks, cancel") << 2 << "none" << true << cancel << true << false << 0 << 0;
        QTest::newRow("preview, no") << 2 << "none" << true << no << true << true << 0 << 0;
    }

    void closing()
    {
        QFETCH(int, view);
        QFETCH(QString, edit);
        QFETCH(bool, hasFile);
        QFETCH(int, answer);
        QFETCH(bool, asks);
        QFETCH(bool, closes);
        QFETCH(int, saves);
        QFETCH(int, saveAses);

        const QString path = pagePath(QStringLiteral("site/index.htm"));
        const QByteArray onDisk = readFile(path);
        frmMain *form = openWindow(path);
        QVERIFY(form);
        // hasFile decides whether Yes goes to the host's save or its save-as.
        form->setHasFile(hasFile);
        // Every view change writes the temporary file.
        switchTo(form, view == 0 ? 1 : view);
        if (view == 0) {
            switchTo(form, 0);
            QVERIFY(settleDesign(form));
        }
        QVERIFY(QFile::exists(form->temporaryFile()));

        if (edit == QLatin1String("content")) {
            if (view == 0)
                QVERIFY(form->DHTML1->pasteHTML(QStringLiteral("<b>جديد</b>")));
            else
                form->rt1->appendPlainText(QStringLiteral("<p>جديد</p>"));
        } else if (edit == QLatin1String("case")) {
            // Replacing the five characters of "<body" with uppercase ones leaves the baseline
            // equal to the document except for letter case.
            const qsizetype at = form->HTMLString.indexOf(QStringLiteral("<body"));
            QVERIFY(at >= 0);
            form->HTMLString.replace(at, 5, QStringLiteral("<BODY"));
        }

        // One scripted answer is given; rows that do not ask leave it unused.
        m_asker->answers = {QMessageBox::StandardButton(answer)};
        const bool closed = form->close();

        QCOMPARE(closed, closes);
        QCOMPARE(!m_asker->asked.isEmpty(), asks);
        if (asks) {
            const quorvel::Message &question = m_asker->asked.first();
            // The question names the page's full path, uses "Zelvani" as its title and offers Yes,
            // No and Cancel.
            QCOMPARE(question.text, QStringLiteral("هل تريد حفظ التغيرات على ") + path + QStringLiteral("؟"));
            QCOMPARE(question.title, QStringLiteral("Zelvani"));
            QCOMPARE(question.icon, QMessageBox::Question);
            QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        QCOMPARE(m_host.saves, saves);
        QCOMPARE(m_host.saveAses, saveAses);
        // A closed page takes its temporary file with it; an open one keeps it.
        QCOMPARE(QFile::exists(form->temporaryFile()), !closed);
        // focusMain is 1 only when the window closed without asking, whatever the answer was.
        QCOMPARE(m_host.focusMain, asks ? 0 : 1);
        QCOMPARE(readFile(path), onDisk); // closing never writes the page
    }

    // Yes keeps the window; once the page is saved a second close asks nothing.
    void secondCloseAfterSaveIsQuiet()
    {
        frmMain *form = openWindow(pagePath(QStringLiteral("page.htm")));
        QVERIFY(form);
        QVERIFY(form->DHTML1->pasteHTML(QStringLiteral("<i>تعديل</i>")));
        // The save hook updates the baseline to the current document, so after the Yes answer the
        // page no longer counts as changed.
        m_host.onSave = [form] { form->HTMLString = form->DHTML1->DocumentHTML(); };
        m_asker->answers = {QMessageBox::Yes};
        // Yes keeps the window open and saves once; the second close then closes without a new
        // question, leaving one recorded question.
        QVERIFY(!form->close());
        QCOMPARE(m_host.saves, 1);
        QVERIFY(form->close());
        QCOMPARE(m_asker->asked.size(), 1);
    }

    // Windows closed without the question still remove the temporary file they made.
    void quietClosesRemoveOwnTemporaryFile_data()
    {
        QTest::addColumn<bool>("reopen");
        // closeToReopen and discardPage both close the window without the question.
        QTest::newRow("window replaced by the saved page") << true;
        QTest::newRow("page failed to open") << false;
    }

    void quietClosesRemoveOwnTemporaryFile()
    {
        QFETCH(bool, reopen);
        frmMain *form = openWindow(pagePath(QStringLiteral("page.htm")));
        QVERIFY(form);
        switchTo(form, 1);
        // The source edit makes the page changed, so an ordinary close would ask; neither of these
        // paths may ask.
        form->rt1->appendPlainText(QStringLiteral("<p>تغيير</p>"));
        QVERIFY(QFile::exists(form->temporaryFile()));
        const QPointer<frmMain> alive(form);
        if (reopen)
            form->closeToReopen();
        else
            form->discardPage();
        // The QPointer check accepts a window that was deleted or one that is only hidden.
        QVERIFY(!alive || !alive->isVisible());
        QVERIFY(m_asker->asked.isEmpty());
        QVERIFY(!QFile::exists(form->temporaryFile()));
    }

    // A file of that name that the window did not write is never deleted.
    void foreignTemporaryFileStays()
    {
        const QString path = pagePath(QStringLiteral("page.htm"));
        frmMain *form = openWindow(path);
        QVERIFY(form);
        // Foreign content is written at the temporary path before any view switch, so the window
        // never wrote that file itself.
        writeFile(form->temporaryFile(), "user's own file");
        QVERIFY(form->close());
        QVERIFY(m_asker->asked.isEmpty());
        // Closing removes only a temporary file the window wrote; this one keeps its content.
        QCOMPARE(readFile(form->temporaryFile()), QByteArray("user's own file"));
    }

    // Save As moves the page: the temporary file beside the old name goes.
    void movedPageLeavesNoTemporaryFile()
    {
        frmMain *form = openWindow(pagePath(QStringLiteral("old.htm")));
        QVERIFY(form);
        // Going to the source and back writes the temporary file beside old.htm.
        switchTo(form, 1);
        switchTo(form, 0);
        QVERIFY(settleDesign(form));
        const QString oldTemporary = form->temporaryFile();
        QVERIFY(QFile::exists(oldTemporary));
        // Setting a new page path renames the temporary file to newtmp.htm and removes the one
        // beside the old name.
        form->setPagePath(m_dir.filePath(QStringLiteral("new.htm")));
        QCOMPARE(form->temporaryFile(), m_dir.filePath(QStringLiteral("newtmp.htm")));
        QVERIFY(!QFile::exists(oldTemporary));
    }

    // A window made for the main window's MDI area: hidden until shown, then maximised
    // and active; closing it removes its subwindow.
    void mdiWindow()
    {
        QMdiArea area;
        area.resize(900, 700);
        area.show();
        // The host's area is set before create, so the new window is placed in a subwindow of this
        // area.
        m_host.area = &area;
        // The form is not in m_forms; QPointer tracks it because the area deletes the window and
        // its subwindow after closeWindow.
        QPointer<frmMain> form = frmMain::create(&m_host);
        QPointer<QMdiSubWindow> sub = form->subWindow();
        QVERIFY(sub);
        // The subwindow stays hidden until the form is shown, and it already uses right-to-left
        // layout.
        QVERIFY(!sub->isVisible());
        QCOMPARE(sub->layoutDirection(), Qt::RightToLeft);
        QVERIFY(openInto(form, pagePath(QStringLiteral("page.htm"))));
        form->show();
        QVERIFY(sub->isVisible());
        QVERIFY(m_host.toolStripRefreshes >= 1); // activated: the main window's bars follow
        QVERIFY(sub->isMaximized());
        QCOMPARE(area.activeSubWindow(), sub.data());
        QCOMPARE(sub->windowTitle(), form->windowTitle());

        QVERIFY(form->closeWindow());
        // The subwindow is deleted later, not at once, so QTRY_VERIFY polls until the pointer
        // clears; the form is gone too and the area has no subwindows left.
        QTRY_VERIFY(!sub);
        QVERIFY(!form);
        QVERIFY(area.subWindowList().isEmpty());
    }
};

// QTEST_MAIN calls initMain before creating the application and then runs every private slot as a
// test; the moc include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestFrmMain)
#include "test_frmmain.moc"
