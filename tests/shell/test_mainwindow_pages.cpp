// The main window with real pages in the real engine: the view states and the edit bar
// following the page, the source view's clipboard, the formatting bar following the
// selection, the pop-up menu, the cell boxes, the colour buttons and exit with an edited
// page.
#include "commandtable.h"
#include "commandui.h"
#include "formatbar.h"
#include "formatcolors.h"
#include "mfrmprogram.h"
#include "statusbars.h"
#include "updown.h"

#include <dhtmledit.h>
#include <messages.h>
#include <frmmain.h>
#include <imgp.h>
#include <pagecodec.h>
#include <pagefiles.h>
#include <settingsstore.h>
#include <sourceview.h>
#include "../document/surfacetestsupport.h"
#include <spelling.h>
#include <tinzel/colorpicker.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineView>

using namespace quorvel::shell;

namespace {

QString pageWith(const QString &body)
{
    return QStringLiteral("<html dir=\"rtl\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=windows-1256\"><title>صفحة الاختبار</title></head><body dir=\"rtl\">%1</body></html>")
        .arg(body);
}

} // namespace

class TestMainWindowPages : public QObject
{
    Q_OBJECT

public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    QTemporaryDir m_dir;
    MfrmProgram *w = nullptr;
    QStringList m_questions;
    QMessageBox::StandardButton m_answer = QMessageBox::No;
    int m_pageCount = 0;

    QAction *action(const char *name) { return w->commands().action(QLatin1String(name)); }

    frmMain *open(const QString &body)
    {
        const QString path = m_dir.filePath(QStringLiteral("page%1.htm").arg(++m_pageCount));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write(quorvel::encodePage(pageWith(body), "windows-1256"));
        file.close();
        frmMain *form = OpenPage(*w, path);
        if (!form || !QTest::qWaitFor([form] { return form->isDesignReady(); }, 15000))
            return nullptr;
        return form;
    }

    void closeAll()
    {
        m_answer = QMessageBox::No;
        for (QMdiSubWindow *sub : w->mdiArea()->subWindowList())
            sub->close();
        QTRY_VERIFY(w->mdiArea()->subWindowList().isEmpty());
    }

    QWidget *input(frmMain *form) { return form->DHTML1->focusProxy()->focusProxy(); }

    // Where an element shows once the new page's window has taken its final size (a
    // right-to-left page moves its content as the window widens).
    QRect settledRect(frmMain *form, quint64 handle)
    {
        QRect last;
        for (int i = 0; i < 50; ++i) {
            QTest::qWait(50);
            const QRect now = form->DHTML1->elementRect(handle);
            if (!now.isEmpty() && now == last)
                return now;
            last = now;
        }
        return last;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        quorvel::setSettingsFilePath(m_dir.filePath(QStringLiteral("config/Zelvani.ini")));
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            m_questions << message.text;
            return m_answer;
        });
        w = new MfrmProgram;
        w->showNormal();
        w->resize(1100, 800);
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void cleanupTestCase()
    {
        closeAll();
        delete w;
        quorvel::setMessageHook({});
    }

    void cleanup() { closeAll(); }

    // A misspelt command name would silently leave its item disabled: every command the
    // table runs on the surface, or asks the status of, is one the surface knows.
    void everyTableCommandIsKnownToTheSurface()
    {
        frmMain *form = open(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        const QStringList known = form->DHTML1->commandNames();
        QVERIFY(known.contains(QStringLiteral("BOLD")));
        for (const quorvel::shell::CommandSpec &c : quorvel::shell::commandTable()) {
            if (c.kind == quorvel::shell::Kind::Component)
                QVERIFY2(known.contains(QString::fromLatin1(c.arg)), c.name);
            if (c.query)
                QVERIFY2(known.contains(QString::fromLatin1(c.query)), c.name);
        }
    }

    void viewStateFollowsThePage()
    {
        frmMain *form = open(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        QCOMPARE(w->activeForm(), form);
        QTRY_VERIFY(w->commands().menu(QStringLiteral("insertr"))->menuAction()->isEnabled());
        QVERIFY(action("tbrGeneral_cut")->isVisible());
        QVERIFY(!action("tbrGeneral_cutSource")->isVisible());

        form->SSTab1->setCurrentIndex(1);
        QTRY_VERIFY(!action("tbrGeneral_cut")->isVisible());
        for (const char *name : {"tbrGeneral_copy", "tbrGeneral_paste", "tbrGeneral_delete"})
            QVERIFY(!action(name)->isVisible());
        for (const char *name : {"tbrGeneral_cutSource", "tbrGeneral_copySource", "tbrGeneral_pasteSource",
                                 "tbrGeneral_deleteSource"})
            QVERIFY(action(name)->isVisible());
        QVERIFY(!w->commands().menu(QStringLiteral("insertr"))->menuAction()->isEnabled());

        form->SSTab1->setCurrentIndex(2);
        QTRY_VERIFY(action("mnuPrint")->isEnabled());
        QVERIFY(action("tbrGeneral_cut")->isVisible() && !action("tbrGeneral_cut")->isEnabled());

        form->SSTab1->setCurrentIndex(0);
        QTRY_VERIFY(!action("mnuPrint")->isEnabled());
        QVERIFY(action("tbrGeneral_cut")->isVisible());
    }

    void statusBarShowsTitleAndFile()
    {
        frmMain *form = open(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        QVERIFY(w->Timer3->isActive());
        // The path and the title sit in isolates inside the Arabic text.
        QTRY_COMPARE(w->statusBars().mainText(5), QStringLiteral("الملف على:  \u2066")
                                                      + form->DHTML1->CurrentDocumentPath() + QStringLiteral("\u2069"));
        QCOMPARE(w->statusBars().mainText(4), QStringLiteral("العنوان: \u2068صفحة الاختبار\u2069"));
    }

    void editBarFollowsTheSelection_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("boldPressed");
        QTest::addColumn<QString>("sizeText");
        QTest::newRow("bold, size 3") << "<p><b><font size=\"3\">عريض</font></b></p>" << true << "3 (12 pt)";
        QTest::newRow("bold and normal") << "<p><b>عريض</b> عادي</p>" << false << "3 (12 pt)";
        QTest::newRow("size 5") << "<p><font size=\"5\">كبير</font></p>" << false << "5 (18 pt)";
        QTest::newRow("mixed sizes") << "<p><font size=\"2\">صغير</font><font size=\"6\">كبير</font></p>" << false << "";
    }
    void editBarFollowsTheSelection()
    {
        QFETCH(QString, body);
        QFETCH(bool, boldPressed);
        QFETCH(QString, sizeText);
        frmMain *form = open(body);
        QVERIFY(form);
        auto *size = w->findChild<QComboBox *>(QStringLiteral("cobSize"));
        size->setEditText(QStringLiteral("before"));
        form->DHTML1->ExecCommand(QStringLiteral("SELECTALL"));
        w->updateDisplayState(form);
        QCOMPARE(action("tbrEdit_bold")->isChecked(), boldPressed);
        QVERIFY(action("tbrEdit_bold")->isEnabled());
        QCOMPARE(size->currentText(), sizeText.isEmpty() ? QStringLiteral("before") : sizeText);
        // The block formats come from the surface, and the paragraph's is shown.
        auto *format = w->findChild<QComboBox *>(QStringLiteral("cobFormat"));
        QVERIFY(format->count() > 1);
        QCOMPARE(format->currentText(), form->DHTML1->ExecCommand(QStringLiteral("GETBLOCKFMT")).toString());
        // Something is selected: the design edit items may cut and copy.
        QVERIFY(action("mnuCut")->isEnabled());
        QVERIFY(action("tbrGeneral_copy")->isEnabled());
    }

    // Typing in the design view: the display change brings the page's state with it, so
    // refreshing the bars, the formatting lists and the colour buttons asks the page
    // nothing, and what they show is the new state.
    void displayChangeNeedsNoQuestions()
    {
        frmMain *form = open(QStringLiteral("<p><b><font size=\"5\">عريض</font></b></p><p>عادي</p>"));
        QVERIFY(form);
        QVERIFY(selectBetween(form->DHTML1, QStringLiteral("عريض")));
        auto *size = w->findChild<QComboBox *>(QStringLiteral("cobSize"));
        size->setEditText(QStringLiteral("before"));
        QSignalSpy display(form->DHTML1, &DHTMLEdit::DisplayChanged);
        input(form)->setFocus();
        QTest::keyClicks(input(form), QStringLiteral("ab"));
        QTRY_VERIFY(form->DHTML1->DocumentHTML().contains(QStringLiteral("ab")));
        QTRY_VERIFY(!display.isEmpty());
        QTest::qWait(200); // the last display change of the keys has arrived

        const int before = DHTMLEditTestAccess::scriptCalls(*form->DHTML1);
        w->updateDisplayState(form);
        QCOMPARE(DHTMLEditTestAccess::scriptCalls(*form->DHTML1), before);
        QVERIFY(action("tbrEdit_bold")->isChecked());
        QCOMPARE(size->currentText(), QStringLiteral("5 (18 pt)"));
        QCOMPARE(form->DHTML1->GetActiveElement().tagName, QStringLiteral("FONT"));

        // A command run through the surface makes the reported state old: the next refresh
        // asks once, in one call, and shows the command's effect.
        form->DHTML1->ExecCommand(QStringLiteral("SELECTALL"));
        const int afterCommand = DHTMLEditTestAccess::scriptCalls(*form->DHTML1);
        w->RefreshEditBar();
        QVERIFY(DHTMLEditTestAccess::scriptCalls(*form->DHTML1) - afterCommand <= 1);
        QVERIFY(!action("tbrEdit_bold")->isChecked()); // bold and normal text selected
    }

    void boldButtonBoldsTheSelection()
    {
        frmMain *form = open(QStringLiteral("<p id=\"p\">كلمة</p>"));
        QVERIFY(form);
        form->DHTML1->ExecCommand(QStringLiteral("SELECTALL"));
        action("tbrEdit_bold")->trigger();
        QVERIFY(form->DHTML1->DocumentHTML().contains(QStringLiteral("<b>كلمة</b>")));
        QVERIFY(action("tbrEdit_bold")->isChecked()); // the bar was refreshed after the command
    }

    void cutInTheSourceView_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Edit menu") << "mnuCut";
        QTest::newRow("source button") << "tbrGeneral_cutSource";
    }
    void cutInTheSourceView()
    {
        QFETCH(QString, control);
        frmMain *form = open(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        form->SSTab1->setCurrentIndex(1);
        QTRY_VERIFY(form->rt1->toPlainText().contains(QStringLiteral("<p>نص</p>")));
        const QString before = form->rt1->toPlainText();
        const int start = int(before.indexOf(QStringLiteral("<p>نص</p>")));
        QTextCursor cursor = form->rt1->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + 9, QTextCursor::KeepAnchor);
        form->rt1->setTextCursor(cursor);
        QTRY_VERIFY(w->commands().action(control)->isEnabled());
        w->commands().action(control)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<p>نص</p>"));
        QVERIFY(!form->rt1->toPlainText().contains(QStringLiteral("<p>نص</p>")));
        QCOMPARE(form->rt1->toPlainText().size(), before.size() - 9);
    }

    // The source-view buttons follow the source box: cut, copy and delete while something
    // is selected, paste while the clipboard holds text; the view state no longer
    // enables them behind the selection's back.
    void sourceButtonsFollowTheSelection()
    {
        frmMain *form = open(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        QGuiApplication::clipboard()->clear();
        form->SSTab1->setCurrentIndex(1);
        QTRY_VERIFY(action("tbrGeneral_cutSource")->isVisible());
        const QStringList selectionButtons{QStringLiteral("tbrGeneral_cutSource"), QStringLiteral("tbrGeneral_copySource"),
                                           QStringLiteral("tbrGeneral_deleteSource")};
        const auto buttonsAre = [&](bool selection, bool paste) {
            for (const QString &name : selectionButtons) {
                if (w->commands().action(name)->isEnabled() != selection)
                    return false;
            }
            return action("tbrGeneral_pasteSource")->isEnabled() == paste;
        };
        QTest::qWait(150); // the view state ticks meanwhile
        QVERIFY(buttonsAre(false, false));

        form->sourceView()->setSel(3, 4);
        QVERIFY(buttonsAre(true, false));
        QGuiApplication::clipboard()->setText(QStringLiteral("نص منسوخ"));
        QTRY_VERIFY(buttonsAre(true, true));
        form->sourceView()->setSel(3, 0);
        QTest::qWait(150);
        QVERIFY(buttonsAre(false, true));

        // With nothing selected the cut button cannot run: the clipboard keeps its text.
        action("tbrGeneral_cutSource")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("نص منسوخ"));

        // Another page in its source view, with a selection, brings its own state along.
        frmMain *other = open(QStringLiteral("<p>أخرى</p>"));
        QVERIFY(other);
        other->SSTab1->setCurrentIndex(1);
        QTRY_VERIFY(other->rt1->toPlainText().contains(QStringLiteral("أخرى")));
        other->sourceView()->setSel(0, 5);
        QGuiApplication::clipboard()->setText(QStringLiteral("نص منسوخ")); // loading a page may clear it
        QTRY_VERIFY(buttonsAre(true, true));
        w->mdiArea()->setActiveSubWindow(form->subWindow());
        QTRY_VERIFY(buttonsAre(false, true));
        QGuiApplication::clipboard()->clear();
    }

    // Back from an unchanged look at the source, the design view is the one it was: the
    // edit bar shows its state again, so its undo can be reached from the toolbar too.
    void designStateShowsAfterALookAtTheSource()
    {
        frmMain *form = open(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        w->InsertHTML(QStringLiteral("<b>جديد</b>"));
        QTRY_VERIFY(action("tbrGeneral_undo")->isEnabled());
        form->SSTab1->setCurrentIndex(1);
        QTRY_VERIFY(!action("tbrGeneral_undo")->isEnabled());
        form->SSTab1->setCurrentIndex(0);
        QTRY_VERIFY(action("tbrGeneral_undo")->isEnabled());
        action("tbrGeneral_undo")->trigger();
        QVERIFY(!form->DHTML1->DocumentHTML().contains(QStringLiteral("جديد")));
    }

    // A command whose item, or a menu or toolbar above it, is disabled in the view shown
    // does not run by its shortcut either: the page and the open windows stay as they
    // were. In the design view the same key does act (the last row).
    void shortcutsFollowTheItems_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<bool>("acts");
        const auto row = [](const char *name, int view, const char *key, bool acts = false) {
            QTest::newRow(name) << view << QKeySequence(QString::fromLatin1(key)) << acts;
        };
        row("source: edit link", 1, "Ctrl+K");
        row("source: insert column", 1, "F1");
        row("source: insert row", 1, "F2");
        row("source: delete column", 1, "F4");
        row("source: delete row", 1, "F5");
        row("source: pop-up menu's edit link", 1, "Ctrl+U");
        row("source: table dialog", 1, "Ctrl+T");
        row("source: HTML text dialog", 1, "Ctrl+H");
        row("source: floating text", 1, "F3");
        row("preview: undo", 2, "Ctrl+Z");
        row("preview: redo", 2, "Ctrl+Y");
        row("preview: pop-up menu's edit link", 2, "Ctrl+U");
        row("design: insert row acts", 0, "F2", true);
    }
    void shortcutsFollowTheItems()
    {
        QFETCH(int, view);
        QFETCH(QKeySequence, key);
        QFETCH(bool, acts);
        frmMain *form = open(QStringLiteral("<table border=\"1\"><tr><td id=\"c\">خلية</td></tr></table>"));
        QVERIFY(form);
        // Two edits in the cell, one undone: undo and redo both have something to do, and
        // the caret stands in the table.
        DHTMLEdit *surface = form->DHTML1;
        const quint64 cell = surface->elementById(QStringLiteral("c")).handle;
        QVERIFY(surface->selectText(cell, 0, -1));
        QVERIFY(surface->pasteHTML(QStringLiteral("<b>أول</b>")));
        QVERIFY(surface->pasteHTML(QStringLiteral("<i>ثان</i>")));
        surface->ExecCommand(QStringLiteral("UNDO"));
        QVERIFY(surface->selectText(surface->elementById(QStringLiteral("c")).handle, 0, 0));

        form->SSTab1->setCurrentIndex(view);
        QTRY_COMPARE(form->view(), quorvel::View(view));
        w->ApplyViewState(view);
        // The key goes where the user's typing goes in that view.
        QWidget *target = input(form);
        if (view == 1)
            target = form->rt1;
        else if (view == 2)
            target = form->webPreview->focusProxy() ? form->webPreview->focusProxy() : form->webPreview;
        QVERIFY(target);
        target->setFocus();
        const QString html = surface->DocumentHTML();
        const QString source = form->rt1->toPlainText();
        const auto openWindows = [] {
            QSet<QWidget *> shown;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->isVisible())
                    shown.insert(top);
            }
            return shown;
        };
        const QSet<QWidget *> windowsBefore = openWindows();
        const int pagesBefore = int(w->mdiArea()->subWindowList().size());

        QTest::keySequence(target, key);
        QTest::qWait(300);

        if (acts) {
            QTRY_VERIFY(surface->DocumentHTML() != html);
            return;
        }
        QCOMPARE(surface->DocumentHTML(), html);
        QCOMPARE(form->rt1->toPlainText(), source);
        QCOMPARE(openWindows(), windowsBefore);
        QCOMPARE(int(w->mdiArea()->subWindowList().size()), pagesBefore);
    }

    void exitWithAnEditedPageAsks()
    {
        frmMain *form = open(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        w->InsertHTML(QStringLiteral("<b>جديد</b>"));
        QVERIFY(form->DHTML1->DocumentHTML().contains(QStringLiteral("<b>جديد</b>")));
        m_questions.clear();
        m_answer = QMessageBox::Cancel;
        action("mnuExit")->trigger();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(m_questions.first().startsWith(QStringLiteral("هل تريد حفظ التغيرات على ")));
        QVERIFY(w->isVisible());
        QCOMPARE(w->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(w->activeForm(), form);
    }

    void rightClickWithNothingSelected()
    {
        frmMain *form = open(QStringLiteral("<p id=\"p\">نص للنقر</p>"));
        QVERIFY(form);
        QMenu *ext = w->commands().menu(QStringLiteral("mnuExt"));
        const QRect r = settledRect(form, form->DHTML1->elementById(QStringLiteral("p")).handle);
        QVERIFY(!r.isEmpty());
        QTest::mouseClick(input(form), Qt::LeftButton, {}, r.center());
        QTest::mouseClick(input(form), Qt::RightButton, {}, r.center());
        QTRY_VERIFY(ext->isVisible());
        for (const char *name : {"extCut", "extCopy", "extDelete"})
            QVERIFY2(!action(name)->isEnabled(), name);
        QVERIFY(action("extAll")->isEnabled());
        QVERIFY(!action("extInCol")->isEnabled()); // not in a table
        for (const char *name : {"extBack", "extBackward", "extBelowText", "extAboveText", "extForeward", "extFront"})
            QVERIFY(action(name)->isVisible());
        QCOMPARE(action("extDetail")->isChecked(), form->DHTML1->ShowDetails());
        ext->hide();
    }

    // A right click on a misspelt word puts its suggestions, then the dictionary item and a
    // separator, above the menu's own items; a suggestion replaces the word.
    void rightClickOnAMisspeltWordOffersSuggestions()
    {
        frmMain *form = open(QStringLiteral("<p>مرحبا <span id=\"w\">wrld</span></p>"));
        QVERIFY(form);
        QMenu *ext = w->commands().menu(QStringLiteral("mnuExt"));
        const QRect r = settledRect(form, form->DHTML1->elementById(QStringLiteral("w")).handle);
        QVERIFY(!r.isEmpty());
        QAction *first = nullptr;
        for (int attempt = 0; attempt < 20 && (!first || first->objectName() != QLatin1String("extSpelling0")); ++attempt) {
            ext->hide();
            QTest::qWait(250); // the engine checks in the background
            QTest::mouseClick(input(form), Qt::RightButton, {}, r.center());
            QTRY_VERIFY(ext->isVisible());
            first = ext->actions().value(0);
        }
        QCOMPARE(first->objectName(), QStringLiteral("extSpelling0"));
        QStringList texts;
        int at = 0;
        for (; at < ext->actions().size() && ext->actions().at(at)->objectName().startsWith(QLatin1String("extSpelling"))
               && !ext->actions().at(at)->isSeparator(); ++at)
            texts << ext->actions().at(at)->text();
        QVERIFY(texts.size() <= 5);
        QVERIFY2(texts.contains(QStringLiteral("world")), qPrintable(texts.join(QLatin1Char(','))));
        QCOMPARE(ext->actions().at(at)->text(), QStringLiteral("إضافة إلى القاموس"));
        QVERIFY(ext->actions().at(at + 1)->isSeparator());
        QCOMPARE(ext->actions().at(at + 2)->objectName(), QStringLiteral("extCut"));

        QAction *world = ext->actions().at(int(texts.indexOf(QStringLiteral("world"))));
        ext->hide();
        world->trigger();
        QCOMPARE(form->DHTML1->elementById(QStringLiteral("w")).innerText, QStringLiteral("world"));

        // On a correct word the menu is the menu's own.
        QTest::mouseClick(input(form), Qt::RightButton, {}, r.center());
        QTRY_VERIFY(ext->isVisible());
        QCOMPARE(ext->actions().value(0)->objectName(), QStringLiteral("extCut"));
        ext->hide();
    }

    void spellCheckSwitchIsKept()
    {
        QAction *item = action("mnuSpellCheck");
        QVERIFY(item && item->isCheckable() && item->isEnabled());
        QCOMPARE(item->text(), QStringLiteral("التدقيق الإملائي"));
        QVERIFY(item->isChecked()); // on by default
        item->trigger();
        QVERIFY(!quorvel::spelling::isEnabled());
        QCOMPARE(quorvel::GetSettingValue(QStringLiteral("Program"), QStringLiteral("SpellCheck")), QStringLiteral("0"));
        item->trigger();
        QVERIFY(quorvel::spelling::isEnabled());
        QCOMPARE(quorvel::GetSettingValue(QStringLiteral("Program"), QStringLiteral("SpellCheck")), QStringLiteral("1"));
    }

    void clickInAnEmptyCellFillsTheBoxes()
    {
        frmMain *form = open(QStringLiteral("<table border=\"1\"><tr><td id=\"c\" height=\"60\" width=\"150\"></td>"
                                            "<td id=\"c2\" height=\"120\"><p id=\"inner\">فقرة</p></td></tr></table>"));
        QVERIFY(form);
        const QString before = form->DHTML1->DocumentHTML();
        const quint64 cellHandle = form->DHTML1->elementById(QStringLiteral("c")).handle;
        FormatBar &bar = w->formatBar();
        const QRect cell = settledRect(form, cellHandle);
        QVERIFY(!cell.isEmpty());
        QTest::mouseClick(input(form), Qt::LeftButton, {}, cell.center());
        QTRY_VERIFY(bar.Text1->isEnabled());
        QCOMPARE(bar.Text1->text(), QStringLiteral("60"));
        QCOMPARE(bar.Text2->text(), QStringLiteral("150"));
        QVERIFY(bar.UpDown1->isEnabled() && bar.UpDown2->isEnabled());
        QCOMPARE(form->DHTML1->DocumentHTML(), before); // filling writes nothing

        // Typing a width changes the width and keeps the height.
        bar.Text2->selectAll();
        QTest::keyClicks(bar.Text2, QStringLiteral("200"));
        const HtmlElement changed = form->DHTML1->elementById(QStringLiteral("c"));
        QCOMPARE(changed.attribute(QStringLiteral("width")), QStringLiteral("200"));
        QCOMPARE(changed.attribute(QStringLiteral("height")), QStringLiteral("60"));
        // A text that is no length leaves the cell as it was.
        bar.Text1->selectAll();
        QTest::keyClicks(bar.Text1, QStringLiteral("x"));
        QCOMPARE(form->DHTML1->elementById(QStringLiteral("c")).attribute(QStringLiteral("height")), QStringLiteral("60"));

        // A click on the free area of a cell whose caret then lands in a paragraph inside
        // it disables the boxes and leaves their texts.
        const QRect c2 = form->DHTML1->elementRect(form->DHTML1->elementById(QStringLiteral("c2")).handle);
        const QPoint freeArea(c2.center().x(), c2.bottom() - 8);
        QCOMPARE(form->DHTML1->elementFromPoint(freeArea).tagName, QStringLiteral("TD"));
        QTest::mouseClick(input(form), Qt::LeftButton, {}, freeArea);
        QTRY_VERIFY(!bar.Text1->isEnabled());
        QVERIFY(!bar.UpDown2->isEnabled());
        QCOMPARE(bar.Text2->text(), QStringLiteral("200"));
    }

    void chosenForeColourColoursTheSelection()
    {
        frmMain *form = open(QStringLiteral("<p id=\"p\">ملون</p>"));
        QVERIFY(form);
        form->DHTML1->ExecCommand(QStringLiteral("SELECTALL"));
        auto *cpFore = w->findChild<ColorPicker *>(QStringLiteral("cpFore"));
        QVERIFY(cpFore);
        cpFore->setColor(0x0000FF); // red, &H00BBGGRR
        QMetaObject::invokeMethod(cpFore, "Click");
        const QString html = form->DHTML1->DocumentHTML().toLower();
        QVERIFY2(html.contains(QLatin1String("#ff0000")) || html.contains(QLatin1String("rgb(255, 0, 0)")), qPrintable(html));
        // The display update shows the selection's colour in the button.
        cpFore->setColor(0);
        w->updateDisplayState(form);
        QCOMPARE(cpFore->Color(), 0x0000FF);
    }

    void detailMenuReachesThePage()
    {
        frmMain *form = open(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        const bool before = form->DHTML1->ShowDetails();
        action("extDetail")->setChecked(before);
        action("extDetail")->trigger();
        QCOMPARE(form->DHTML1->ShowDetails(), !before);
        QCOMPARE(action("mnuDetail")->isChecked(), !before);
        action("extSnap")->setChecked(form->DHTML1->SnapToGrid());
        action("extSnap")->trigger();
        QCOMPARE(form->DHTML1->SnapToGrid(), action("extSnap")->isChecked());
    }

    // The picture, Flash and media items: a page without an images folder gets the message
    // and no dialog; with one, the dialog opens.
    void fileInsertionItemsNeedTheImagesFolder_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("picture") << "addmagr" << QStringLiteral("إدراج صورة");
        QTest::newRow("flash") << "addflash" << QStringLiteral("إدراج فلاش");
        QTest::newRow("media") << "addvideo" << QStringLiteral("إدراج ملف فيديو أو صوتي");
    }
    void fileInsertionItemsNeedTheImagesFolder()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        const auto shown = [&caption] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->windowTitle() == caption)
                    return top;
            return static_cast<QWidget *>(nullptr);
        };
        frmMain *form = open(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        QAction *command = w->commands().action(item);
        QTRY_VERIFY(command->isEnabled());
        m_questions.clear();
        command->trigger();
        QCOMPARE(m_questions,
                 QStringList{QStringLiteral(" لم تدخل المجلد الخاص بالصور اذهب إلى قائمة ملف واختر خصائص حفظ الصفحة")});
        QVERIFY(!shown());
        form->folders = {m_dir.path(), m_dir.filePath(QStringLiteral("images")), QStringLiteral("images")};
        command->trigger();
        QTRY_VERIFY(shown());
        shown()->close();
    }

    void pictureItemEditsTheSelectedPicture()
    {
        frmMain *form = open(QStringLiteral("<p><img id=\"pic\" src=\"a.png\" alt=\"old\"></p>"));
        QVERIFY(form);
        const quint64 picture = form->DHTML1->elementById(QStringLiteral("pic")).handle;
        QVERIFY(form->DHTML1->selectObject(picture));
        QTRY_VERIFY(action("editmgr")->isEnabled());
        // The dialog is modal: answered from the event loop it runs.
        int tries = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<imgp *>(QApplication::activeModalWidget());
            if (dialog) {
                dialog->txtAlt->setText(QStringLiteral("جديد"));
                dialog->Command1->click();
            } else if (++tries > 100 && QApplication::activeModalWidget()) {
                QApplication::activeModalWidget()->close();
            }
        });
        answer.start(50);
        action("editmgr")->trigger();
        answer.stop();
        QCOMPARE(form->DHTML1->element(picture).attribute(QStringLiteral("alt")), QStringLiteral("جديد"));
    }
};

QTEST_MAIN(TestMainWindowPages)
#include "test_mainwindow_pages.moc"
