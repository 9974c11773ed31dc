// The dialogs of the page files: the new-page dialog, the page save properties, the open
// dialog and the folder browser they share.

#include "filesfixture.h"

#include "folderchooser.h"
#include "form1.h"
#include "form2.h"
#include "frmopen.h"
#include "frmsave.h"
#include "frmsaveas.h"
#include "pagefolderbrowser.h"
#include "pathlog.h"

#include <QCheckBox>
#include <QHash>
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace quorvel;

namespace {

// Returns the item texts in list order, so comparisons also check the order of the listing.
QStringList listed(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Clicks at the centre of the item through the viewport, so the list's own mouse handling selects
// it as a user's click would. The test fails unless exactly one item has that exact text.
void clickFile(QListWidget *list, const QString &name, bool twice = false)
{
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(name));
    const QPoint at = list->visualItemRect(items.first()).center();
    // A double-click is a click followed by the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Returns the lines of the folder's path log in file order. The tests expect three: page folder,
// images folder path and images folder name.
QStringList pathLogOf(const QString &folder)
{
    QStringList lines;
    readPathLogLines(folder, &lines);
    return lines;
}

} // namespace

// Drives the File-menu dialogs against the FakeHost. The folder chooser is hooked, so a Browse
// click records the requested title and returns chosenFolder without showing a real dialog.
class TestFileDialogs : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application, and this attribute must be set
    // before then.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    PageFilesScene scene;
    QString chosenFolder; // what the folder browser answers; empty: cancelled
    QStringList browseTitles;

    // Creates the folder, nested ones included, under the scratch directory and returns its full
    // path. The mkpath result is not checked.
    QString folder(const QString &relative)
    {
        QDir(scene.dir->path()).mkpath(relative);
        return scene.dir->filePath(relative);
    }

    // The new page carries the given folder settings; later tests rely on it becoming the host's
    // active form.
    frmMain *pageWithSettings(const PageFolderSettings &settings)
    {
        frmMain *form = NewBlankPage(*scene.host, settings);
        return form;
    }

private Q_SLOTS:
    // The hook reads chosenFolder when it is called, not when it is installed. A test therefore
    // sets chosenFolder before clicking Browse, and an empty value acts as a cancelled browse.
    void init()
    {
        scene.setUp();
        chosenFolder.clear();
        browseTitles.clear();
        setFolderChooserHook([this](QWidget *, const QString &title) {
            browseTitles << title;
            return chosenFolder;
        });
    }

    // The hook is removed before the scene is taken down, so no dialog closing during teardown
    // reaches this object.
    void cleanup()
    {
        setFolderChooserHook({});
        scene.tearDown(); // every page closed unasked, every dialog gone
    }

    // ---- the new-page dialog ----

    void newPageDialogSetsUpFolderAndPage_data()
    {
        QTest::addColumn<bool>("trailingSeparator");
        QTest::newRow("folder") << false;
        QTest::newRow("folder ending with a separator") << true;
    }
    // Browse puts the folder into Text1 exactly as returned. Typing an images name derives Text2
    // and Text4 without doubling the separator: site/ plus Images gives site/Images and site/. OK
    // then creates the images folder, writes the path log, opens a new page and hides the dialog.
    void newPageDialogSetsUpFolderAndPage()
    {
        QFETCH(bool, trailingSeparator);
        const QString site = folder("site");
        const QString chosen = site + (trailingSeparator ? "/" : "");
        chosenFolder = chosen;
        Form1 dialog(*scene.host);
        dialog.Command1->click();
        QCOMPARE(browseTitles, QStringList{QStringLiteral("قم بتحديد المجلد الذي تريد حفظ الصفحة فيه")});
        QCOMPARE(dialog.Text1->text(), chosen);
        QTest::keyClicks(dialog.Text3, "Images");
        QCOMPARE(dialog.Text2->text(), site + "/Images");
        QCOMPARE(dialog.Text4->text(), site + "/");
        dialog.show();
        dialog.Command3->click();

        QVERIFY(scene.log->messages.isEmpty());
        QVERIFY(!dialog.isVisible());
        QVERIFY(QFileInfo(site + "/Images").isDir());
        // The log keeps the folder as chosen, separator and all, while the images path is the
        // derived one.
        QCOMPARE(pathLogOf(site), (QStringList{chosen, site + "/Images", "Images"}));
        frmMain *page = scene.host->activeForm();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("صفحة جديدة 1"));
        // The page's folder setting also keeps the chosen text as it is.
        QCOMPARE(page->folders.pageFolder, chosen);
        QCOMPARE(page->folders.imagesFolderName, QStringLiteral("Images"));
        QCOMPARE(page->folders.imagesFolderPath, site + "/Images");
    }

    // Form1 and Form2 share the same checks. A missing folder is reported before a missing images
    // name, even when the name is given.
    void folderDialogsCheckTheirInputs_data()
    {
        QTest::addColumn<bool>("newPage"); // Form1, else Form2
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<QString>("imagesName");
        QTest::addColumn<QString>("message");
        const QString noFolder = QStringLiteral("يجب أن تدخل مسار المجلد الذي تريد حفظ الصفحة فيه");
        const QString noName = QStringLiteral("يجب أن تدخل اسم للمجلد الذي تريد حفظ الصفحة فيه");
        QTest::newRow("new page: nothing") << true << false << "" << noFolder;
        QTest::newRow("new page: name but no folder") << true << false << "Images" << noFolder;
        QTest::newRow("new page: folder but no name") << true << true << "" << noName;
        QTest::newRow("save properties: no folder") << false << false << "Images" << noFolder;
        QTest::newRow("save properties: no name") << false << true << "" << noName;
    }
    // Both dialogs are driven through their FolderSettingsDialog base, so the same buttons and
    // fields are used for either.
    void folderDialogsCheckTheirInputs()
    {
        QFETCH(bool, newPage);
        QFETCH(bool, withFolder);
        QFETCH(QString, imagesName);
        QFETCH(QString, message);
        const QString site = folder("site");
        std::unique_ptr<FolderSettingsDialog> dialog;
        if (newPage)
            dialog = std::make_unique<Form1>(*scene.host);
        else
            dialog = std::make_unique<Form2>(*scene.host);
        dialog->show();
        if (withFolder) {
            chosenFolder = site;
            dialog->Command1->click();
        }
        dialog->Text3->setText(imagesName);
        dialog->Command3->click();
        // A refusal shows one message with no icon, keeps the dialog open, creates nothing on disk
        // and opens no page.
        QCOMPARE(scene.log->messages.size(), 1);
        QCOMPARE(scene.log->messages.first().text, message);
        QCOMPARE(scene.log->messages.first().icon, QMessageBox::NoIcon);
        QVERIFY(dialog->isVisible());
        QVERIFY(QDir(site).isEmpty()); // nothing created
        QVERIFY(scene.host->pages().isEmpty());
    }

    // A browse that returns an empty string leaves the folder picked earlier in Text1 rather than
    // clearing it.
    void cancelledBrowseKeepsTheFolder()
    {
        Form1 dialog(*scene.host);
        chosenFolder = folder("first");
        dialog.Command1->click();
        chosenFolder.clear();
        dialog.Command1->click();
        QCOMPARE(dialog.Text1->text(), scene.dir->filePath("first"));
    }

    // Command5 copies the active page's folder settings into the fields. With no page open it
    // changes nothing, not even fields the user typed.
    void takingActivePageSettings()
    {
        Form1 empty(*scene.host);
        empty.Text3->setText(QStringLiteral("Mine"));
        empty.Command5->click(); // no page open: the fields stay as they were
        QCOMPARE(empty.Text3->text(), QStringLiteral("Mine"));
        QVERIFY(empty.Text1->text().isEmpty());

        // The paths need not exist; they are copied as text, Text2 from the page's images path.
        pageWithSettings({"/w/site", "/w/site/Pics", "Pics"});
        Form1 dialog(*scene.host);
        dialog.Command5->click();
        QCOMPARE(dialog.Text1->text(), QStringLiteral("/w/site"));
        QCOMPARE(dialog.Text3->text(), QStringLiteral("Pics"));
        QCOMPARE(dialog.Text2->text(), QStringLiteral("/w/site/Pics"));
    }

    // ---- the page save properties ----

    void savePropertiesChangeActivePage()
    {
        // Form2 opens filled from the active page's settings. OK rewrites that page's folders,
        // creates the images folder and writes the path log, but creates no page and writes no
        // page file.
        const QString site = folder("props");
        frmMain *page = pageWithSettings({"/before", "/before/Img", "Img"});
        Form2 dialog(*scene.host);
        QCOMPARE(dialog.Text1->text(), QStringLiteral("/before"));
        QCOMPARE(dialog.Text3->text(), QStringLiteral("Img"));
        QCOMPARE(dialog.Text2->text(), QStringLiteral("/before/Img"));
        chosenFolder = site;
        dialog.Command1->click();
        dialog.Text3->setText(QStringLiteral("صور"));
        dialog.show();
        dialog.Command3->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(page->folders.pageFolder, site);
        QCOMPARE(page->folders.imagesFolderName, QStringLiteral("صور"));
        QCOMPARE(page->folders.imagesFolderPath, site + "/صور");
        QVERIFY(QFileInfo(site + "/صور").isDir());
        QCOMPARE(pathLogOf(site), (QStringList{site, site + "/صور", "صور"}));
        QCOMPARE(scene.host->pages().size(), 1); // no page created, nothing saved
        QVERIFY(!page->hasFile());
    }

    // Even with no page open and the dialog never shown, OK still creates the images folder and
    // writes a three-line path log.
    void savePropertiesWithNoPageStillSetUpFolder()
    {
        const QString site = folder("nopage");
        Form2 dialog(*scene.host);
        chosenFolder = site;
        dialog.Command1->click();
        dialog.Text3->setText(QStringLiteral("Images"));
        dialog.Command3->click();
        QVERIFY(QFileInfo(site + "/Images").isDir());
        QCOMPARE(pathLogOf(site).size(), 3);
        QVERIFY(scene.host->pages().isEmpty());
    }

    // ---- the folder browser ----

    void browserListsOnlyPages()
    {
        // Only .htm, .html and .shtml names are listed, in any letter case. A backup file, the
        // path log and a folder named like a page are all left out. setFolder refuses a file path
        // and keeps the current folder.
        const QString site = folder("list");
        for (const char *name : {"a.htm", "B.HTML", "c.shtml", "d.txt", "e.htm.bak", "path.log"})
            writeBytes(site + "/" + name, "x");
        folder("list/sub.htm");
        PageFolderBrowser browser(PageFolderBrowser::Mode::Open, QString());
        QVERIFY(browser.setFolder(site));
        QCOMPARE(browser.folder(), site);
        QCOMPARE(listed(browser.File1), (QStringList{"a.htm", "B.HTML", "c.shtml"}));
        QVERIFY(!browser.setFolder(site + "/a.htm"));
        QCOMPARE(browser.folder(), site);
    }

    // The folder trees of the open, save and save as dialogs and the folder browser of
    // the new-page and save settings dialogs show folder names only: no header, no size,
    // type or date columns, also once the tree has read the folders in.
    void folderTreesShowNamesOnly_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("open dialog") << "open";
        QTest::newRow("save dialogs") << "save";
        QTest::newRow("folder browser") << "chooser";
    }

    // The chooser and the browser expose their trees under different members. Both trees must hide
    // every column but the first, with the header hidden, in right-to-left layout.
    void folderTreesShowNamesOnly()
    {
        QFETCH(QString, where);
        const QString site = folder("tree/inner");
        std::unique_ptr<QWidget> window;
        FolderTree *tree = nullptr;
        if (where == QLatin1String("chooser")) {
            auto *chooser = new FolderChooser(QStringLiteral("قم بتحديد المجلد الذي تريد حفظ الصفحة فيه"));
            window.reset(chooser);
            chooser->setFolder(site);
            tree = chooser->ftwFolders;
            QCOMPARE(chooser->windowTitle(), QStringLiteral("قم بتحديد المجلد الذي تريد حفظ الصفحة فيه"));
        } else {
            auto *browser = new PageFolderBrowser(where == QLatin1String("open") ? PageFolderBrowser::Mode::Open
                                                                                 : PageFolderBrowser::Mode::Save,
                                                  QString());
            window.reset(browser);
            QVERIFY(browser->setFolder(site));
            tree = browser->ftwMain;
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The tree may reach the folder only after the event loop runs, so the check retries.
        QTRY_COMPARE(tree->folder(), site);
        QVERIFY(tree->header()->isHidden());
        // The model must have more than one column, or the hidden-column loop below would check
        // nothing.
        QVERIFY(tree->model()->columnCount() > 1);
        QVERIFY(!tree->isColumnHidden(0));
        for (int column = 1; column < tree->model()->columnCount(); ++column)
            QVERIFY2(tree->isColumnHidden(column), qPrintable(QString::number(column)));
        QCOMPARE(tree->layoutDirection(), Qt::RightToLeft);
    }

    void folderChooserGivesTheChosenFolder()
    {
        const QString site = folder("chosen");
        FolderChooser chooser(QStringLiteral("قم بتحديد المجلد الذي تريد حفظ الصفحة فيه"));
        chooser.setFolder(site);
        QTRY_COMPARE(chooser.folder(), site);
        QVERIFY(chooser.cmdOK->isEnabled());
        QCOMPARE(chooser.cmdOK->text(), QStringLiteral("موافق"));
        QCOMPARE(chooser.cmdCancel->text(), QStringLiteral("إلغاء الأمر"));
        // The click is queued so it runs inside exec's event loop; a click made before exec would
        // not end that loop.
        QTimer::singleShot(0, chooser.cmdOK, &QPushButton::click);
        QCOMPARE(chooser.exec(), int(QDialog::Accepted));
        QCOMPARE(chooser.folder(), site);
    }

    void specialFolders()
    {
        // DossierSpecial gives an existing folder for 16 and 5 and an empty string for 7.
        QVERIFY(QFileInfo(PageFolderBrowser::DossierSpecial(16)).isDir());
        QVERIFY(QFileInfo(PageFolderBrowser::DossierSpecial(5)).isDir());
        QVERIFY(PageFolderBrowser::DossierSpecial(7).isEmpty());
    }

    // In save mode, clicking a listed file leaves the typed name alone. Text1 is built from the
    // shown folder, Text2 and ".htm".
    void saveBrowserKeepsTypedName()
    {
        const QString site = folder("save");
        writeBytes(site + "/other.htm", "x");
        PageFolderBrowser browser(PageFolderBrowser::Mode::Save, QString());
        browser.resize(600, 400);
        browser.show();
        QVERIFY(browser.setFolder(site));
        browser.Text2->setText(QStringLiteral("mine"));
        clickFile(browser.File1, "other.htm");
        QCOMPARE(browser.Text2->text(), QStringLiteral("mine"));
        QCOMPARE(browser.Text1->text(), site + "/mine.htm");
    }

    // ---- the open dialog ----

    void openDialogWantsAFile()
    {
        // OK with no file picked warns once and keeps the dialog open without opening a page.
        showOpenDialog(*scene.host);
        auto *dialog = findTopLevel<frmopen>("frmopen");
        QVERIFY(dialog && dialog->isVisible());
        dialog->Command1->click();
        QCOMPARE(scene.log->messages.size(), 1);
        QCOMPARE(scene.log->messages.first().text, QStringLiteral(" يجب اختيار ملف لفتحه"));
        QVERIFY(dialog->isVisible());
        QVERIFY(scene.host->pages().isEmpty());
    }

    void openDialogOpensPickedFileWithShownFolderSettings_data()
    {
        QTest::addColumn<bool>("changeFolderAfterPicking");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("pick and open") << false << false;
        QTest::newRow("double-click") << false << true;
        QTest::newRow("folder changed after picking") << true << false;
    }
    // The folder settings come from the path log of the folder shown when the page is opened, not
    // of the folder the file was picked in. A double-click opens the page by itself, without
    // Command1.
    void openDialogOpensPickedFileWithShownFolderSettings()
    {
        QFETCH(bool, changeFolderAfterPicking);
        QFETCH(bool, doubleClick);
        const QString site = folder("site"), other = folder("other");
        // Each log lists the folder, its images path and the images name, in that order.
        QVERIFY(writePathLog(site, {site, site + "/Images", "Images"}));
        QVERIFY(writePathLog(other, {other, other + "/Pics", "Pics"}));
        writeBytes(site + "/index.htm", arabicPage(QStringLiteral("الرئيسية")));

        showOpenDialog(*scene.host);
        auto *dialog = findTopLevel<frmopen>("frmopen");
        QVERIFY(dialog);
        QVERIFY(dialog->browser()->setFolder(site));
        clickFile(dialog->browser()->File1, "index.htm", doubleClick);
        QCOMPARE(dialog->browser()->Text1->text(), site + "/index.htm");
        if (changeFolderAfterPicking)
            QVERIFY(dialog->browser()->setFolder(other));
        if (!doubleClick)
            dialog->Command1->click();

        frmMain *page = scene.host->activeForm();
        QVERIFY(page);
        // A page opened from a file takes that file's full path as its title.
        QCOMPARE(page->windowTitle(), site + "/index.htm");
        const QString settingsFolder = changeFolderAfterPicking ? other : site;
        QCOMPARE(page->folders.pageFolder, settingsFolder);
        QCOMPARE(page->folders.imagesFolderPath, pathLogOf(settingsFolder).at(1));
        QCOMPARE(page->folders.imagesFolderName, pathLogOf(settingsFolder).at(2));
        QVERIFY(!dialog->isVisible());

        // Hidden, not closed: the next opening shows the same folder and file.
        QPointer<frmopen> kept(dialog);
        // The QPointer would be null had the dialog been deleted. The reopened dialog must show
        // the folder last shown and the picked file.
        showOpenDialog(*scene.host);
        QVERIFY(kept && kept->isVisible());
        QCOMPARE(kept->browser()->folder(), settingsFolder);
        QCOMPARE(kept->browser()->Text1->text(), site + "/index.htm");
    }

    // A folder without a path log gives the page empty folder settings and shows no message.
    void openDialogWithoutPathLogGivesNoSettings()
    {
        const QString bare = folder("bare");
        writeBytes(bare + "/p.htm", arabicPage(QStringLiteral("بلا إعدادات")));
        showOpenDialog(*scene.host);
        auto *dialog = findTopLevel<frmopen>("frmopen");
        QVERIFY(dialog->browser()->setFolder(bare));
        clickFile(dialog->browser()->File1, "p.htm");
        dialog->Command1->click();
        frmMain *page = scene.host->activeForm();
        QVERIFY(page);
        QVERIFY(page->folders.pageFolder.isEmpty());
        QVERIFY(scene.log->messages.isEmpty());
    }

    // The file is removed after it is picked, so opening it fails with a Critical message. The
    // page that was active must keep its own settings.
    void failedOpenLeavesOtherPageSettingsAlone()
    {
        const QString site = folder("site");
        QVERIFY(writePathLog(site, {site, site + "/Images", "Images"}));
        writeBytes(site + "/vanishing.htm", "x");
        frmMain *other = pageWithSettings({"/mine", "/mine/Img", "Img"});
        showOpenDialog(*scene.host);
        auto *dialog = findTopLevel<frmopen>("frmopen");
        QVERIFY(dialog->browser()->setFolder(site));
        clickFile(dialog->browser()->File1, "vanishing.htm");
        QVERIFY(QFile::remove(site + "/vanishing.htm"));
        dialog->Command1->click();
        QCOMPARE(scene.log->messages.size(), 1);
        QCOMPARE(scene.log->messages.first().icon, QMessageBox::Critical);
        QCOMPARE(other->folders.pageFolder, QStringLiteral("/mine"));
        QCOMPARE(other->folders.imagesFolderPath, QStringLiteral("/mine/Img"));
    }

    // Cancel deletes the open dialog, unlike the hide after a successful open. The check retries
    // because deletion may happen later in the event loop, and the next call must build a new
    // dialog.
    void cancelledOpenDialogStartsAfresh()
    {
        showOpenDialog(*scene.host);
        QPointer<frmopen> first = findTopLevel<frmopen>("frmopen");
        QVERIFY(first);
        first->Command2->click();
        QTRY_VERIFY(!first);
        showOpenDialog(*scene.host);
        QVERIFY(findTopLevel<frmopen>("frmopen"));
    }

    // Each dialog of the File menu is one window: a second opening brings up the one
    // that is open (or hidden, for the open dialog), and a closed one starts afresh.
    void secondOpeningBringsTheSameWindowUp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pageWithFile"); // frmsave shows only for a page without one
        QTest::newRow("new page") << "Form1" << false;
        QTest::newRow("save properties") << "Form2" << false;
        QTest::newRow("save") << "frmsave" << false;
        QTest::newRow("save as") << "frmsaveas" << true;
        QTest::newRow("open") << "frmopen" << false;
    }
    void secondOpeningBringsTheSameWindowUp()
    {
        QFETCH(QString, name);
        QFETCH(bool, pageWithFile);
        if (pageWithFile) {
            const QString file = folder("site") + "/page.htm";
            writeBytes(file, arabicPage(QStringLiteral("صفحة")));
            QVERIFY(waitLoaded(OpenPage(*scene.host, file)));
        } else {
            NewBlankPage(*scene.host);
        }
        // Maps each dialog's object name to the call that brings it up. frmsave comes from Save on
        // a page without a file, and frmsaveas from SaveAs on a page opened from one.
        const QHash<QString, std::function<void()>> openers{
            {QStringLiteral("Form1"), [this] { showNewPageDialog(*scene.host); }},
            {QStringLiteral("Form2"), [this] { showSaveSettingsDialog(*scene.host); }},
            {QStringLiteral("frmsave"), [this] { Save(*scene.host); }},
            {QStringLiteral("frmsaveas"), [this] { SaveAs(*scene.host); }},
            {QStringLiteral("frmopen"), [this] { showOpenDialog(*scene.host); }},
        };
        // Dialogs are gathered by object name, so a second copy of a dialog would show up in the
        // count.
        const auto shown = [&name] {
            QList<QDialog *> dialogs;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QDialog *>(w);
                if (dialog && dialog->objectName() == name)
                    dialogs << dialog;
            }
            return dialogs;
        };
        openers[name]();
        QCOMPARE(shown().size(), 1);
        QPointer<QDialog> first = shown().first();
        QVERIFY(first->isVisible());
        first->hide(); // put away, as the open dialog is after an open
        openers[name]();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().first(), first.data());
        QVERIFY(first->isVisible());

        // Closing deletes the dialog, and the next call must make a fresh one, still exactly one.
        first->close();
        QTRY_VERIFY(!first);
        openers[name]();
        QCOMPARE(shown().size(), 1);
    }

    // With no page open, Save and SaveAs show no dialog and no message.
    void saveDialogsNeedAPage()
    {
        Save(*scene.host);
        SaveAs(*scene.host);
        QVERIFY(!findTopLevel<frmsave>("frmsave"));
        QVERIFY(scene.log->messages.isEmpty());
    }
};

QTEST_MAIN(TestFileDialogs)
#include "test_filedialogs.moc"
