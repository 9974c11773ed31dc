// New pages, opening, Save and Save As through real document windows and the real
// design view.

#include "filesfixture.h"

#include "dhtmledit.h"
#include "frmsave.h"
#include "frmsaveas.h"
#include "pagefolderbrowser.h"
#include "pathlog.h"
#include "sourceview.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTabWidget>

using namespace quorvel;

// Drives whole user paths through the host window: new pages, OpenPage, the File menu's Save and
// Save As, and their dialogs. Each test checks files on disk, window state, history, and the
// messages and questions that the scene logs instead of showing.
class TestPageFiles : public QObject
{
    Q_OBJECT

public:
    // QTest calls initMain before it builds the application, which is the only time this attribute
    // can take effect.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    // Recreated in init and torn down in cleanup, so every test gets a fresh host, a fresh
    // directory and an empty message log.
    PageFilesScene scene;

    QString path(const QString &relative) const { return scene.dir->filePath(relative); }
    // Creates the subfolder first, because the save dialogs and writePathLog need an existing
    // folder.
    QString folder(const QString &relative)
    {
        QDir(scene.dir->path()).mkpath(relative);
        return scene.dir->filePath(relative);
    }
    // Reads the count as text, defaulting to 0 when no history has been written.
    QString historyCount() const { return GetSettingValue("history", "historycount", 0); }

    // Returns null when the page window never finishes loading, so callers can simply QVERIFY the
    // result.
    frmMain *openLoaded(const QString &file)
    {
        frmMain *form = OpenPage(*scene.host, file);
        return waitLoaded(form) ? form : nullptr;
    }

    // Runs the save dialog the File menu shows for the active new page.
    template<typename Dialog>
    Dialog *shownDialog(const char *name)
    {
        Dialog *dialog = nullptr;
        // QTRY_VERIFY polls until the dialog exists and is visible, or times out. On failure it
        // returns from the lambda, not from this function, so callers still get a value: null, or
        // a dialog that never became visible.
        [&] { QTRY_VERIFY((dialog = findTopLevel<Dialog>(name)) && dialog->isVisible()); }();
        return dialog;
    }

    // The File menu's Save As, or Save of a page without a file: the dialog it shows.
    PageSaveDialog *openSaveDialog(bool saveAs)
    {
        if (saveAs) {
            scene.host->SaveAs();
            return shownDialog<frmsaveas>("frmsaveas");
        }
        scene.host->Save();
        return shownDialog<frmsave>("frmsave");
    }

    // Puts the browser in the folder, types the name and clicks Command1. A folder the browser
    // refuses fails the test but still lets the name be typed and the click go through.
    void typeAndSave(PageSaveDialog *dialog, const QString &inFolder, const QString &name)
    {
        QVERIFY(dialog->browser()->setFolder(inFolder));
        dialog->browser()->Text2->setText(name);
        dialog->Command1->click();
    }

private Q_SLOTS:
    // Builds the scene before each test.
    void init()
    {
        scene.setUp();
    }

    void cleanup()
    {
        scene.tearDown(); // every page closed unasked, every dialog gone
    }

    // Records each new page's state while it is open, because the first window is closed before
    // the next one is made.
    void newPagesAreNumberedWithPlaceholders()
    {
        struct Seen { QString caption, file, temporary; bool hasFile; QString folder; };
        QList<Seen> seen;
        for (int i = 0; i < 4; ++i) {
            frmMain *form = NewBlankPage(*scene.host);
            QVERIFY(form);
            seen.append({form->windowTitle(), form->pagePath(), form->temporaryFile(),
                         form->hasFile(), form->folders.pageFolder});
            QCOMPARE(scene.host->activeForm(), form);
            if (i == 0) // numbering goes on whether or not the first is still open
                form->closeWindow();
        }
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i + 1);
            QCOMPARE(seen[i].caption, QStringLiteral("صفحة جديدة ") + n);
            // Placeholders live in the scene's appdata folder. The temporary file replaces the
            // last four characters of the placeholder, ".htm", with "tmp.htm", so Tem1.htm gives
            // Tem1tmp.htm.
            QCOMPARE(seen[i].file, path("appdata/Tem") + n + ".htm");
            QCOMPARE(seen[i].temporary, path("appdata/Tem") + n + "tmp.htm");
            QVERIFY(!seen[i].hasFile);
            QVERIFY(seen[i].folder.isEmpty());
        }
        QVERIFY(!QFile::exists(path("appdata/Tem2.htm"))); // a placeholder, never written
    }

    // An untouched new page is not counted as changed, so closing it must ask no question.
    void untouchedNewPageClosesWithoutQuestion()
    {
        frmMain *form = NewBlankPage(*scene.host);
        QVERIFY(waitLoaded(form));
        QCOMPARE(form->DHTML1->DocumentHTML().contains(QStringLiteral("جديد")), true);
        QVERIFY(form->closeWindow());
        // The scene's log records every question the code would have asked.
        QVERIFY(scene.log->questions.isEmpty());
    }

    // The temporary name is the saved name with its last four characters replaced by "tmp.htm".
    // "index.htm" gives "indextmp.htm", and "index.html" loses "html" and gives "index.tmp.htm".
    void savingNewPageReopensItFromItsFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("temporary");
        QTest::newRow("name without extension") << "index" << "index.htm" << "indextmp.htm";
        QTest::newRow("name with .htm") << "index.htm" << "index.htm" << "indextmp.htm";
        QTest::newRow("name with .html") << "index.html" << "index.html" << "index.tmp.htm";
    }
    // Saving a page that has no file closes its window and opens a new one from the written file,
    // which takes its folder settings from the path.log written here.
    void savingNewPageReopensItFromItsFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, temporary);
        const QString site = folder("site");
        QVERIFY(writePathLog(site, {site, site + "/Images", "Images"}));

        frmMain *form = NewBlankPage(*scene.host);
        QVERIFY(waitLoaded(form));
        const QString oldTemporary = form->temporaryFile();
        QVERIFY(switchView(form, 2)); // leaves a temporary file in the data folder
        QVERIFY(switchView(form, 0));
        form->DHTML1->pasteHTML(QStringLiteral("<b>مرحبا</b>"));
        scene.host->Save();
        auto *dialog = shownDialog<frmsave>("frmsave");
        QVERIFY(dialog);
        // QPointer becomes null once the old window is deleted, which is how the test sees that it
        // was replaced.
        QPointer<frmMain> old(form);
        typeAndSave(dialog, site, typed);

        const QString saved = site + "/" + file;
        QVERIFY(QFile::exists(saved));
        QVERIFY(!QFile::exists(saved + ".htm"));
        QVERIFY(readBytes(saved).contains(encodePage(QStringLiteral("مرحبا"), "windows-1256")));
        // The old window is deleted after the save returns, so the check polls until it is gone.
        QTRY_VERIFY(!old);
        QVERIFY(scene.log->questions.isEmpty());
        frmMain *page = scene.host->activeForm();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), saved);
        QCOMPARE(page->pagePath(), saved);
        QCOMPARE(page->temporaryFile(), site + "/" + temporary);
        QVERIFY(page->hasFile());
        QCOMPARE(page->folders.pageFolder, site);
        QCOMPARE(page->folders.imagesFolderPath, site + "/Images");
        QCOMPARE(page->folders.imagesFolderName, QStringLiteral("Images"));
        // Exactly one page window is left, so the replacement did not stack on top of the old
        // window.
        QCOMPARE(scene.host->pages().size(), 1);
        QCOMPARE(recentPages(), QStringList{saved});
        QVERIFY(!QFile::exists(oldTemporary)); // the replaced window left nothing behind
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(waitLoaded(page));
        QVERIFY(page->closeWindow());
        QVERIFY(scene.log->questions.isEmpty());
    }

    // A missing or blanks-only name must give one message, with no icon. The dialog stays open and
    // nothing is written.
    void saveDialogsWantAName_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("typed");
        QTest::newRow("save, nothing typed") << false << "";
        QTest::newRow("save, blanks only") << false << "   ";
        QTest::newRow("save as, nothing typed") << true << "";
    }
    void saveDialogsWantAName()
    {
        QFETCH(bool, saveAs);
        QFETCH(QString, typed);
        NewBlankPage(*scene.host);
        PageSaveDialog *dialog = openSaveDialog(saveAs);
        QVERIFY(dialog);
        const QString site = folder("empty");
        typeAndSave(dialog, site, typed);
        // Exactly one message: the save is stopped at the name check and goes no further.
        QCOMPARE(scene.log->messages.size(), 1);
        QCOMPARE(scene.log->messages.first().text, QStringLiteral("يجب إدخال اسم الملف"));
        QCOMPARE(scene.log->messages.first().icon, QMessageBox::NoIcon);
        QVERIFY(dialog->isVisible());
        QVERIFY(QDir(site).isEmpty());
    }

    void saveOfOpenedPageWritesAtOnce_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable file") << false;
        QTest::newRow("read-only file") << true;
    }
    // A page opened from a file saves straight back to it, without any dialog. In the read-only
    // row the save must also give the owner write permission back.
    void saveOfOpenedPageWritesAtOnce()
    {
        QFETCH(bool, readOnly);
        const QString file = path("page.htm");
        writeBytes(file, arabicPage(QStringLiteral("نص")));
        frmMain *form = openLoaded(file);
        QVERIFY(form);
        if (readOnly)
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        form->DHTML1->pasteHTML(QStringLiteral("<i>إضافة</i>"));
        QVERIFY(form->isChanged());
        scene.host->Save();
        // No frmsave appears, so Save used the page's own path directly.
        QVERIFY(!findTopLevel<frmsave>("frmsave"));
        QVERIFY(scene.log->messages.isEmpty());
        QVERIFY(readBytes(file).contains(encodePage(QStringLiteral("إضافة"), "windows-1256")));
        QVERIFY(QFile::permissions(file) & QFileDevice::WriteOwner);
        QVERIFY(form->closeWindow());
        QVERIFY(scene.log->questions.isEmpty());
    }

    // The saved bytes must be exactly what the editing surface's SaveDocument writes, and saving
    // the reopened page again must give the same bytes.
    void arabicPageSavedAndReopenedKeepsItsBytes()
    {
        const QString file = path("arabic.htm");
        writeBytes(file, arabicPage(QStringLiteral("السلام عليكم ورحمة الله")));
        frmMain *form = openLoaded(file);
        QVERIFY(form);
        const QString reference = path("reference.htm");
        // SaveDocument returning 0 is what the test expects from a successful write of the
        // reference copy.
        QCOMPARE(form->DHTML1->SaveDocument(reference), qint64(0));
        scene.host->Save();
        const QByteArray written = readBytes(file);
        QCOMPARE(written, readBytes(reference)); // what the surface writes, nothing else
        QVERIFY(written.contains(encodePage(QStringLiteral("السلام عليكم"), "windows-1256")));
        QVERIFY(form->closeWindow());

        frmMain *again = openLoaded(file);
        QVERIFY(again);
        // The second save works from the reopened page, so matching bytes show the open-and-save
        // round trip is stable.
        scene.host->Save();
        QCOMPARE(readBytes(file), written);
    }

    // Edits made in the source view (view 1) must be what Save writes, even though the design view
    // never saw them.
    void saveFromSourceViewKeepsSourceEdits()
    {
        const QString file = path("source.htm");
        writeBytes(file, arabicPage(QStringLiteral("قبل")));
        frmMain *form = openLoaded(file);
        QVERIFY(form);
        QVERIFY(switchView(form, 1));
        QVERIFY(form->rt1->toPlainText().contains(QStringLiteral("قبل")));
        QString text = form->rt1->toPlainText();
        text.replace(QStringLiteral("قبل"), QStringLiteral("بعد التعديل"));
        form->rt1->setPlainText(text);
        scene.host->Save();
        QVERIFY(scene.log->messages.isEmpty());
        // The file is decoded with the page's own charset so that the Arabic text can be compared.
        const QString saved = QStringDecoder("windows-1256").decode(readBytes(file));
        QVERIFY(saved.contains(QStringLiteral("بعد التعديل")));
        QVERIFY(!saved.contains(QStringLiteral("قبل")));
        // A save clears the changed state, so closing afterwards asks no question.
        QVERIFY(!form->isChanged());
        QVERIFY(form->closeWindow());
        QVERIFY(scene.log->questions.isEmpty());
    }

    // No-break spaces typed into the source are saved as they stand (byte 0xA0 in
    // windows-1256), and the page is not "changed" right after its save.
    void saveFromSourceViewKeepsNoBreakSpaces()
    {
        const QString file = path("nbsp.htm");
        writeBytes(file, arabicPage(QStringLiteral("نص")));
        frmMain *form = openLoaded(file);
        QVERIFY(form);
        QVERIFY(switchView(form, 1));
        const QString typed = form->rt1->toPlainText().replace(QStringLiteral("<p>نص</p>"),
                                                              QStringLiteral("<p>كلمة\u00A0كلمة\u00A0\u00A0100</p>"));
        form->rt1->setPlainText(typed);
        const QString shown = form->sourceView()->sourceText();
        QVERIFY(shown.contains(QChar(0x00A0)));
        scene.host->Save();
        QVERIFY(scene.log->messages.isEmpty());
        const QByteArray bytes = readBytes(file);
        // Comparing against the source view's own text checks the whole file, not just the changed
        // paragraph.
        QCOMPARE(bytes, encodePage(shown, "windows-1256"));
        QVERIFY(bytes.contains("\xA0"));
        QVERIFY(!form->isChanged());
    }

    // Saving over another page asks first; No writes nothing and keeps the dialog open.
    // Saving a page to its own file asks nothing.
    void savingOverAnotherFileAsks_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("ownFile");
        QTest::addColumn<int>("answer");
        QTest::newRow("save, other page, no") << false << false << int(QMessageBox::No);
        QTest::newRow("save, other page, yes") << false << false << int(QMessageBox::Yes);
        QTest::newRow("save as, other page, no") << true << false << int(QMessageBox::No);
        QTest::newRow("save as, other page, yes") << true << false << int(QMessageBox::Yes);
        QTest::newRow("save as, its own file") << true << true << int(QMessageBox::No);
    }
    // The own-file row opens the existing file, so the save target is the page's own path. The
    // other rows start from a new page whose target is another file.
    void savingOverAnotherFileAsks()
    {
        QFETCH(bool, saveAs);
        QFETCH(bool, ownFile);
        QFETCH(int, answer);
        const QString site = folder("site");
        const QString existing = site + "/index.htm";
        const QByteArray otherPage = arabicPage(QStringLiteral("صفحة أخرى"));
        writeBytes(existing, ownFile ? arabicPage(QStringLiteral("نص")) : otherPage);
        frmMain *form = ownFile ? openLoaded(existing) : NewBlankPage(*scene.host);
        QVERIFY(waitLoaded(form));
        form->DHTML1->pasteHTML(QStringLiteral("<b>جديد</b>"));
        // The scene's log answers the overwrite question with this button instead of showing a
        // box.
        scene.log->answer = QMessageBox::StandardButton(answer);

        PageSaveDialog *dialog = openSaveDialog(saveAs);
        QVERIFY(dialog);
        // After a successful save the dialog may be deleted, so the guard keeps the later checks
        // from using a dangling pointer.
        QPointer<PageSaveDialog> guard(dialog);
        typeAndSave(dialog, site, QStringLiteral("index"));

        // The file is written when it is the page's own, or when the user answered Yes to the
        // question.
        const bool written = ownFile || answer == QMessageBox::Yes;
        if (ownFile) {
            QVERIFY(scene.log->questions.isEmpty());
        } else {
            // The question names only the file name with its added ".htm", not its folder.
            QCOMPARE(scene.log->questions, QStringList{QStringLiteral("الملف index.htm موجود. هل تريد استبداله؟")});
            QCOMPARE(scene.log->asked.first().icon, QMessageBox::Question);
            QCOMPARE(scene.log->asked.first().title, QStringLiteral("Zelvani"));
            QCOMPARE(scene.log->asked.first().buttons, QMessageBox::Yes | QMessageBox::No);
        }
        QCOMPARE(readBytes(existing).contains(encodePage(QStringLiteral("جديد"), "windows-1256")), written);
        if (written) {
            QTRY_VERIFY(!guard || !guard->isVisible());
        } else {
            QCOMPARE(readBytes(existing), otherPage);
            QVERIFY(guard && guard->isVisible()); // another name can be typed
            QCOMPARE(scene.host->activeForm(), form);
            QVERIFY(!form->hasFile());
        }
    }

    // A page saved while the preview (view 2) is showing must still carry the edits made earlier
    // in the source view.
    void saveFromPreviewWritesThePageShown()
    {
        const QString file = path("preview.htm");
        writeBytes(file, arabicPage(QStringLiteral("قديم")));
        frmMain *form = openLoaded(file);
        QVERIFY(form);
        QVERIFY(switchView(form, 1));
        form->rt1->setPlainText(form->rt1->toPlainText().replace(QStringLiteral("قديم"), QStringLiteral("جديد في الشفرة")));
        QVERIFY(switchView(form, 2));
        scene.host->Save();
        const QString saved = QStringDecoder("windows-1256").decode(readBytes(file));
        QVERIFY(saved.contains(QStringLiteral("جديد في الشفرة")));
    }

    // A Save As whose folder has vanished must report the failure and leave everything as before:
    // the dialog, the page's HTML, path, title and changed state, and the file on disk.
    void failedWriteIsReportedAndChangesNothing()
    {
        const QString file = path("kept.htm");
        writeBytes(file, arabicPage(QStringLiteral("محفوظ")));
        frmMain *form = openLoaded(file);
        QVERIFY(form);
        form->folders.pageFolder = QStringLiteral("/old/folder");
        form->DHTML1->pasteHTML(QStringLiteral("<u>تغيير</u>"));
        const QString baseline = form->HTMLString;

        scene.host->SaveAs();
        auto *dialog = shownDialog<frmsaveas>("frmsaveas");
        QVERIFY(dialog);
        const QString gone = folder("gone");
        QVERIFY(dialog->browser()->setFolder(gone));
        QVERIFY(QDir(gone).removeRecursively()); // the folder vanishes before the save
        dialog->browser()->Text2->setText(QStringLiteral("x"));
        dialog->Command1->click();

        QCOMPARE(scene.log->messages.size(), 1);
        QCOMPARE(scene.log->messages.first().icon, QMessageBox::Warning);
        // The message is the failure prefix, then the full target path with ".htm" added to the
        // typed "x", then a colon and the reason from describeWriteFailure.
        QCOMPARE(scene.log->messages.first().text,
                 QStringLiteral("تعذر حفظ الملف ") + gone + QStringLiteral("/x.htm: المجلد غير موجود"));
        QVERIFY(dialog->isVisible()); // another place can be chosen
        // HTMLString is compared with the value captured before the save, so the failed attempt
        // did not replace it.
        QCOMPARE(form->HTMLString, baseline);
        QCOMPARE(form->pagePath(), file);
        QCOMPARE(form->windowTitle(), file);
        QVERIFY(form->isChanged());
        QVERIFY(!QString(QStringDecoder("windows-1256").decode(readBytes(file))).contains(QStringLiteral("تغيير")));
    }

    // Save of an opened page whose folder was deleted must give the same warning format as Save
    // As, with the page's own path.
    void failedSaveInPlaceIsReported()
    {
        const QString doomed = folder("doomed");
        const QString file = doomed + "/page.htm";
        writeBytes(file, arabicPage(QStringLiteral("صفحة")));
        frmMain *form = openLoaded(file);
        QVERIFY(form);
        form->DHTML1->pasteHTML(QStringLiteral("<u>تغيير</u>"));
        const QString baseline = form->HTMLString;
        // The whole folder is removed, so describeWriteFailure reports a missing folder rather
        // than a missing file.
        QVERIFY(QDir(doomed).removeRecursively());
        scene.host->Save();
        QCOMPARE(scene.log->messages.size(), 1);
        QCOMPARE(scene.log->messages.first().icon, QMessageBox::Warning);
        QCOMPARE(scene.log->messages.first().text, QStringLiteral("تعذر حفظ الملف ") + file + QStringLiteral(": المجلد غير موجود"));
        QCOMPARE(form->HTMLString, baseline);
        QVERIFY(form->isChanged()); // closing still asks
    }

    // Save As keeps the same window and moves the page to the new path. Folder settings change
    // only when the target folder has a path.log.
    void saveAsMovesPageAndReadsFolderSettings_data()
    {
        QTest::addColumn<bool>("withPathLog");
        QTest::newRow("folder with path.log") << true;
        QTest::newRow("folder without path.log keeps old settings") << false;
    }
    // The old folder settings are set by hand so that the row without path.log can show they
    // survive the move.
    void saveAsMovesPageAndReadsFolderSettings()
    {
        QFETCH(bool, withPathLog);
        const QString file = path("first.htm");
        writeBytes(file, arabicPage(QStringLiteral("أول")));
        frmMain *form = openLoaded(file);
        QVERIFY(form);
        form->folders.pageFolder = QStringLiteral("/old");
        form->folders.imagesFolderName = QStringLiteral("Pics");
        form->folders.imagesFolderPath = QStringLiteral("/old/Pics");
        QVERIFY(switchView(form, 1)); // leaves a temporary file beside the page
        QVERIFY(QFile::exists(path("firsttmp.htm")));
        QVERIFY(switchView(form, 0));

        const QString target = folder("other");
        if (withPathLog)
            QVERIFY(writePathLog(target, {target, target + "/صور", "صور"}));
        scene.host->SaveAs();
        auto *dialog = shownDialog<frmsaveas>("frmsaveas");
        QVERIFY(dialog);
        QPointer<frmsaveas> guard(dialog);
        typeAndSave(dialog, target, QStringLiteral("second"));

        const QString moved = target + "/second.htm";
        QVERIFY(QFile::exists(moved));
        QCOMPARE(scene.host->activeForm(), form); // same window
        QCOMPARE(form->windowTitle(), moved);
        QCOMPARE(form->pagePath(), moved);
        QCOMPARE(form->temporaryFile(), target + "/secondtmp.htm");
        QVERIFY(!QFile::exists(path("firsttmp.htm")));
        // Without a path.log in the target folder, each of the three fields keeps the values set
        // before the move.
        QCOMPARE(form->folders.pageFolder, withPathLog ? target : QStringLiteral("/old"));
        QCOMPARE(form->folders.imagesFolderPath, withPathLog ? target + "/صور" : QStringLiteral("/old/Pics"));
        QCOMPARE(form->folders.imagesFolderName, withPathLog ? QStringLiteral("صور") : QStringLiteral("Pics"));
        QTRY_VERIFY(!guard || !guard->isVisible());
        QVERIFY(!form->isChanged());
        QVERIFY(scene.log->messages.isEmpty());
    }

    // Opening a missing file gives a Critical box with error number 5 and the missing-file text,
    // and no window. The path is still added to history.
    void missingFileGivesErrorBoxAndGrowsHistory()
    {
        const QString missing = path("nothere.htm");
        QCOMPARE(OpenPage(*scene.host, missing), nullptr);
        QCOMPARE(scene.log->messages.size(), 1);
        QCOMPARE(scene.log->messages.first().icon, QMessageBox::Critical);
        QCOMPARE(scene.log->messages.first().text,
                 QStringLiteral("خطأ في فتح الملف\nرقم الخطأ: 5 الملف غير موجود"));
        QTRY_COMPARE(scene.host->pages().size(), 0);
        // The history count rises even though the page never opened.
        QCOMPARE(historyCount(), QStringLiteral("1"));
        QCOMPARE(GetSettingValue("history", "file1"), missing);
        QVERIFY(scene.log->questions.isEmpty());
    }

    // Starting from a count of 100, the next two openings take slots 1 and 2, because the ring
    // wraps. Opening the same file twice gives two separate windows.
    void openingRecordsHistoryRingAndTwoWindows()
    {
        SaveSettingValue("history", "historycount", 100);
        const QString file = path("twice.htm");
        writeBytes(file, arabicPage(QStringLiteral("مرتين")));
        frmMain *one = OpenPage(*scene.host, file);
        frmMain *two = OpenPage(*scene.host, file);
        QVERIFY(one && two && one != two);
        QCOMPARE(GetSettingValue("history", "file1"), file);
        QCOMPARE(GetSettingValue("history", "file2"), file);
        // 100 + 2 additions gives 102.
        QCOMPARE(historyCount(), QStringLiteral("102"));
        QCOMPARE(two->windowTitle(), file);
        QCOMPARE(two->temporaryFile(), path("twicetmp.htm"));
        // OpenPage itself sets no folder settings, so they stay empty.
        QVERIFY(two->folders.pageFolder.isEmpty()); // folder settings come from the callers
    }

    // openRecentPage loads folder settings from the path.log in each page's own folder, so two
    // pages with the same file name get different images folders.
    void recentPageTakesItsFolderSettings()
    {
        const QString a = folder("a"), b = folder("b");
        QVERIFY(writePathLog(a, {a, a + "/Images", "Images"}));
        QVERIFY(writePathLog(b, {b, b + "/Pics", "Pics"}));
        writeBytes(a + "/p.htm", arabicPage(QStringLiteral("أ")));
        writeBytes(b + "/p.htm", arabicPage(QStringLiteral("ب")));
        frmMain *pa = openRecentPage(*scene.host, a + "/p.htm");
        frmMain *pb = openRecentPage(*scene.host, b + "/p.htm");
        QVERIFY(pa && pb);
        QCOMPARE(pa->folders.imagesFolderPath, a + "/Images");
        QCOMPARE(pb->folders.imagesFolderPath, b + "/Pics");
        QCOMPARE(pb->folders.imagesFolderName, QStringLiteral("Pics"));
        // Each recent-page opening is also added to history, so b, opened last, comes first.
        QCOMPARE(recentPages(), (QStringList{b + "/p.htm", a + "/p.htm"}));
    }
};

// QTEST_MAIN builds a full application here, because the tests use real document windows and
// dialogs.
QTEST_MAIN(TestPageFiles)
#include "test_pagefiles.moc"
