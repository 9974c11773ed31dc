/*
 * Drives the template installer dialog Form3 through its two pages. Page 1 chooses a template from
 * the new set (options 13 to 25) or the old set (1 to 12) and shows its preview. Page 2 takes the
 * destination folder from a folder chooser that init replaces with a hook returning chosenFolder.
 * OK copies the template, opens its page and shows the save-settings dialog Form2. Each test gets
 * a fresh PageFilesScene from init; the tests read the messages and questions it records from
 * scene.log and set scene.log->answer to reply to questions. The helper onFolderPage walks a
 * dialog to page 2 in the order the buttons need.
 */
#include "filesfixture.h"
#include "form2.h"
#include "choosers.h"
#include "form3.h"
#include "paths.h"
#include "pathlog.h"
#include "templatecatalogue.h"
#include "templateinstaller.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace quorvel;

namespace {

// Data folder fixed at build time by the QUORVEL_DATA_DIR macro; it holds templ and tmpl.
const QString kData = QStringLiteral(QUORVEL_DATA_DIR);

// Converted to QImage so that QCOMPARE checks the shown picture pixel by pixel against a preview
// loaded from disk.
QImage shownPicture(const Form3 &dialog)
{
    return dialog.Image1->pixmap().toImage();
}

// Gives a null image when the preview file does not exist.
QImage previewOf(const QString &dataFolder, int option)
{
    return QPixmap(templatePreviewPath(dataFolder, option)).toImage();
}

// Files and folders together, sorted by name, without . and ..; empty for a missing folder.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestForm3 : public QObject
{
    Q_OBJECT

public:
    // This attribute must be set before the application object is created, which is when initMain
    // runs.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    PageFilesScene scene;
    QString chosenFolder; // what the folder browser answers; empty: cancelled

    // Creates the subfolder under the scene's temporary directory if needed and returns its full
    // path.
    QString folder(const QString &relative)
    {
        QDir(scene.dir->path()).mkpath(relative);
        return scene.dir->filePath(relative);
    }

    // A Form3 on page 2 with option `option` chosen and `target` as its folder.
    std::unique_ptr<Form3> onFolderPage(int option, const QString &target)
    {
        auto dialog = std::make_unique<Form3>(*scene.host, kData);
        dialog->show();
        // Switching to the old set resets the choice to option 1, so Option26 has to be clicked
        // before the option itself, or the wanted option would be lost.
        if (templateSetOf(option) == TemplateSet::Old)
            dialog->Option26->click();
        dialog->Option[option]->click();
        // Command5 is Next and leads to the folder page.
        dialog->Command5->click();
        // Set before Command1 (browse) is clicked, because the hook reads chosenFolder at the time
        // of the call. An empty target skips browsing, so the folder field stays empty.
        chosenFolder = target;
        if (!target.isEmpty())
            dialog->Command1->click();
        return dialog;
    }

private Q_SLOTS:
    void init()
    {
        scene.setUp();
        chosenFolder.clear();
        // The hook captures this and returns whatever chosenFolder holds when the dialog browses.
        setFolderChooserHook([this](QWidget *, const QString &) { return chosenFolder; });
    }

    void cleanup()
    {
        // Clears the hook that init installed, before the scene is torn down.
        setFolderChooserHook({});
        scene.tearDown(); // every page closed unasked, every dialog gone
    }

    // ---- page 1 ----

    void startsWithTheNewSet()
    {
        // Defaults: right-to-left layout, the new set checked, only options 13 to 25 visible, 13
        // chosen and its preview shown.
        Form3 dialog(*scene.host, kData);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("إعدادات القوالب"));
        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        QVERIFY(dialog.Frame1->isVisible());
        QVERIFY(!dialog.Frame2->isVisible());
        QVERIFY(dialog.Option27->isChecked());
        for (int n = 1; n <= 25; ++n)
            QCOMPARE(dialog.Option[n]->isVisible(), n >= 13);
        QVERIFY(dialog.Option[13]->isChecked());
        QCOMPARE(dialog.chosenOption(), 13);
        QCOMPARE(dialog.findChild<QRadioButton *>("Option25")->text(), QStringLiteral("القالب الخامس والعشرون"));
        QCOMPARE(shownPicture(dialog), previewOf(kData, 13));
    }

    void oldSetShowsItsOptionsAndFirstPreview()
    {
        Form3 dialog(*scene.host, kData);
        dialog.show();
        // Option 20 is chosen first to show that switching to the old set does not keep it: the
        // choice becomes 1.
        dialog.Option[20]->click();
        dialog.Option26->click();
        for (int n = 1; n <= 25; ++n)
            QCOMPARE(dialog.Option[n]->isVisible(), n <= 12);
        QCOMPARE(dialog.chosenOption(), 1);
        QCOMPARE(dialog.Option[1]->text(), QStringLiteral("القالب الأول"));
        QCOMPARE(shownPicture(dialog), previewOf(kData, 1));
        QVERIFY(dialog.Option[1]->autoFillBackground()); // the grey background of the old set

        dialog.Option[5]->click();
        QCOMPARE(shownPicture(dialog), previewOf(kData, 5));
        // Switching back picks the first of the new set, 13, and not an earlier choice.
        dialog.Option27->click();
        QCOMPARE(dialog.chosenOption(), 13);
        QCOMPARE(shownPicture(dialog), previewOf(kData, 13));
    }

    void missingPreviewKeepsThePictureShown()
    {
        // A data folder holding only the preview of option 13, so option 14's preview is missing.
        const QString data = folder("data");
        QDir(data).mkdir("tmpl");
        QVERIFY(QFile::copy(templatePreviewPath(kData, 13), templatePreviewPath(data, 13)));
        Form3 dialog(*scene.host, data);
        dialog.show();
        dialog.Option[14]->click();
        // When the new preview cannot be loaded, the previous picture stays instead of a blank
        // one.
        QCOMPARE(shownPicture(dialog), previewOf(kData, 13));
    }

    void nextAndBack()
    {
        Form3 dialog(*scene.host, kData);
        dialog.show();
        dialog.Option26->click();
        // Option26 selects option 1, whose files live in templ/12. Text2 and Text3 hold that page
        // and images folder, and Text4 holds the option number.
        dialog.Command5->click();
        QVERIFY(!dialog.Frame1->isVisible());
        QVERIFY(dialog.Frame2->isVisible());
        QCOMPARE(dialog.Text2->text(), kData + "/templ/12/index.htm");
        QCOMPARE(dialog.Text3->text(), kData + "/templ/12/images");
        QCOMPARE(dialog.Text4->text(), QStringLiteral("1"));
        QVERIFY(!dialog.Text2->isVisible());
        QCOMPARE(dialog.Label1->text(), QStringLiteral("اضغط على زر استعراض وقم بتحديد المجلد الذي تريد حفظ القالب فيه"));
        // Command3 is Back; the old set and option 1 are still chosen on page 1.
        dialog.Command3->click();
        QVERIFY(dialog.Frame1->isVisible());
        QVERIFY(!dialog.Frame2->isVisible());
        QCOMPARE(dialog.chosenOption(), 1);
    }

    void browsedFolderEndsWithSeparator()
    {
        const QString site = folder("site");
        auto dialog = onFolderPage(13, site);
        // The browsed folder gains a trailing "/". The field is read-only, so only browsing sets
        // it.
        QCOMPARE(dialog->Text1->text(), site + "/");
        QVERIFY(dialog->Text1->isReadOnly());
        chosenFolder.clear(); // cancelled: the folder stays
        dialog->Command1->click();
        QCOMPARE(dialog->Text1->text(), site + "/");
    }

    // ---- OK ----

    void installsTheChosenTemplate()
    {
        const QString site = folder("site");
        // A Form2 is opened beforehand; the install must close it and show a fresh one.
        showSaveSettingsDialog(*scene.host); // one still open from before goes
        QPointer<Form2> earlier = findTopLevel<Form2>("Form2");
        QVERIFY(earlier);
        auto dialog = onFolderPage(1, site);
        // Held by a QPointer after release because WA_DeleteOnClose lets the dialog delete itself
        // on close. The check below therefore accepts a deleted dialog or a hidden one.
        QPointer<Form3> form3 = dialog.release();
        form3->setAttribute(Qt::WA_DeleteOnClose);
        form3->Command2->click();

        QVERIFY(scene.log->messages.isEmpty());
        QVERIFY(scene.log->questions.isEmpty());
        QVERIFY(form3.isNull() || !form3->isVisible());
        // Option 1 installs the files of templ/12.
        QCOMPARE(readBytes(site + "/index.htm"), readBytes(kData + "/templ/12/index.htm"));
        const QStringList pictures = templatePictures(1);
        QVERIFY(!pictures.isEmpty());
        // The images folder holds exactly the listed pictures and nothing else.
        QCOMPARE(filesIn(site + "/images"), pictures);
        for (const QString &name : pictures)
            QCOMPARE(readBytes(site + "/images/" + name), readBytes(kData + "/templ/12/images/" + name));

        // The installed page is opened and becomes active, with its folders pointing at the site.
        frmMain *page = scene.host->activeForm();
        QVERIFY(page);
        QCOMPARE(page->pagePath(), site + "/index.htm");
        QCOMPARE(page->folders.pageFolder, site + "/");
        QCOMPARE(page->folders.imagesFolderName, QStringLiteral("images"));
        QCOMPARE(page->folders.imagesFolderPath, site + "/images");

        QVERIFY(earlier.isNull());
        auto *settings = findTopLevel<Form2>("Form2");
        QVERIFY(settings);
        QVERIFY(settings->isVisible());
        QVERIFY(!settings->Command4->isEnabled());
        QCOMPARE(settings->Text1->text(), site + "/");
        QCOMPARE(settings->Text3->text(), QStringLiteral("images"));
        // path.log is written only when Command3 on Form2 is clicked. It then holds the page
        // folder, the images path and the images folder name, in that order.
        QVERIFY(!QFile::exists(site + "/path.log"));
        settings->Command3->click();
        QStringList lines;
        QVERIFY(readPathLogLines(site, &lines));
        QCOMPARE(lines, (QStringList{site + "/", site + "/images", "images"}));
    }

    void existingPageKeptWhenTheUserSaysNo()
    {
        const QString site = folder("site");
        writeBytes(site + "/index.htm", "mine");
        auto dialog = onFolderPage(14, site);
        // The answer must be set before OK, because the replace question is asked during the
        // click.
        scene.log->answer = QMessageBox::No;
        dialog->Command2->click();
        QCOMPARE(scene.log->questions, QStringList{QStringLiteral("يوجد ملف index.htm في المجلد المختار. هل تريد استبداله؟")});
        QCOMPARE(readBytes(site + "/index.htm"), QByteArray("mine"));
        QCOMPARE(filesIn(site), QStringList{"index.htm"});
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->Frame2->isVisible());
        // Saying No copies nothing, leaves the dialog on page 2 and opens no page.
        QVERIFY(scene.host->pages().isEmpty());
    }

    void emptyFolderIsRefused()
    {
        auto dialog = onFolderPage(13, QString());
        dialog->Command2->click();
        QCOMPARE(scene.log->messages.size(), 1);
        // An empty folder gives one message with no icon; the dialog stays open and no page opens.
        QCOMPARE(scene.log->messages.at(0).icon, QMessageBox::NoIcon);
        QCOMPARE(scene.log->messages.at(0).text, QStringLiteral("يجب أن تدخل مسار المجلد الذي تريد حفظ القالب فيه"));
        QVERIFY(dialog->isVisible());
        QVERIFY(scene.host->pages().isEmpty());
    }

    void cancelCopiesNothing_data()
    {
        // Command6 cancels on page 1 and Command4 cancels on page 2.
        QTest::addColumn<bool>("onFolderPage");
        QTest::newRow("page 1") << false;
        QTest::newRow("page 2") << true;
    }
    void cancelCopiesNothing()
    {
        QFETCH(bool, onFolderPage);
        const QString site = folder("site");
        // this-> is needed because the local bool onFolderPage hides the member function of the
        // same name.
        auto dialog = this->onFolderPage(13, site);
        // For the page 1 row the dialog first goes Back, so that Cancel is pressed from page 1.
        if (!onFolderPage)
            dialog->Command3->click();
        (onFolderPage ? dialog->Command4 : dialog->Command6)->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(filesIn(site).isEmpty());
        QVERIFY(scene.host->pages().isEmpty());
        QVERIFY(scene.log->messages.isEmpty());
    }

    void unwritableFolderIsReportedAndNothingOpens()
    {
        // A folder beneath a plain file named "file" can never be created, so copying there fails.
        writeBytes(scene.dir->filePath("file"), "x");
        const QString target = scene.dir->filePath("file") + "/site";
        auto dialog = onFolderPage(13, target);
        dialog->Command2->click();
        QCOMPARE(scene.log->messages.size(), 1);
        QCOMPARE(scene.log->messages.at(0).icon, QMessageBox::Warning);
        // The message quotes the target with the "/" that browsing added, followed by the reason.
        QVERIFY(scene.log->messages.at(0).text.startsWith(QStringLiteral("تعذر نسخ القالب إلى ") + target + "/: "));
        QVERIFY(scene.host->pages().isEmpty());
        QVERIFY(!findTopLevel<Form2>("Form2"));
        QVERIFY(dialog->isVisible());
    }

    void pageThatDoesNotOpenStopsTheInstall()
    {
        const QString other = folder("other");
        // An already active page with its own folders, which a failed install must leave
        // untouched.
        frmMain *active = NewBlankPage(*scene.host, {other + "/", other + "/pics", "pics"});
        QVERIFY(active);
        const QString site = folder("site");
        QStringList opened;
        // The opener records the path it was asked to open and returns nullptr, as a page that
        // fails to open would.
        TemplateInstaller installer(*scene.host, [&opened](DocumentHost &, const QString &path) -> frmMain * {
            opened << path;
            return nullptr;
        });
        const TemplateSource source{templatePagePath(kData, 13), templateImagesFolder(kData, 13), templatePictures(13)};
        // When opening fails, the install reports OpenFailed after trying to open only the
        // installed index.htm. No Form2 is shown and the active page keeps its folders.
        QCOMPARE(installer.install(source, site + "/", nullptr), TemplateInstaller::Outcome::OpenFailed);
        QCOMPARE(opened, QStringList{site + "/index.htm"});
        QCOMPARE(scene.host->activeForm(), active);
        QCOMPARE(active->folders.pageFolder, other + "/");
        QCOMPARE(active->folders.imagesFolderPath, other + "/pics");
        QVERIFY(!installer.settingsDialog());
        QVERIFY(!findTopLevel<Form2>("Form2"));
    }

    void oneInstallerAtATime()
    {
        showTemplateInstaller(*scene.host);
        Form3 *first = findTopLevel<Form3>("Form3");
        QVERIFY(first);
        first->Option[20]->click();
        // A second request brings back the same dialog and keeps its choice of 20.
        showTemplateInstaller(*scene.host);
        QCOMPARE(findTopLevel<Form3>("Form3"), first);
        QCOMPARE(first->chosenOption(), 20);
        first->close();
        // Flushing deferred deletes lets the closed dialog be deleted, so the next request builds
        // a new one that starts at 13.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showTemplateInstaller(*scene.host);
        Form3 *second = findTopLevel<Form3>("Form3");
        QVERIFY(second);
        QCOMPARE(second->chosenOption(), 13);
    }
};

QTEST_MAIN(TestForm3)
#include "test_form3.moc"
