// The picture properties dialog on a real page: a picture's attributes read into the boxes
// and written back as one step of the undo history, the alignment and sizes kept where the
// user left them, a page without an images folder, and a new picture with none selected.

#include "imgp.h"

#include "../../document/test_frmmain_fixture.h"

#include <choosers.h>
#include <picturepreview.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The picture carries every attribute the dialog reads, with text on both sides. Its values (src
// images/old.jpg, border 1, spaces 2 and 3, align left, 40 by 30) are what readsThePicture expects
// in the boxes. The id "pic" is how picture() finds it.
const QString kPicture = QStringLiteral(
    "<p>قبل<img id=\"pic\" src=\"images/old.jpg\" alt=\"قديم\" border=\"1\" hspace=\"2\" vspace=\"3\" "
    "align=\"left\" width=\"40\" height=\"30\">بعد</p>");

} // namespace

// Drives the dialog through imgp::forActivePage on a real page whose window is the host's active
// one. The message and file chooser hooks are replaced so that no modal box waits for a user.
class TestImgp : public QObject
{
    Q_OBJECT

public:
    // Runs prepareEngineTestMain in Qt Test's initMain hook, before the test application is built.
    static void initMain() { prepareEngineTestMain(); }

private:
    // A fresh temporary folder is made in init for each test, so each test starts with an empty
    // site/images.
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingHost m_host;
    std::unique_ptr<frmMain> m_form;
    // Records every message the dialog raises. The hook answers each with Ok.
    QList<quorvel::Message> m_messages;
    // The file the chooser hook returns. It is empty until a test sets it.
    QString m_chosen;

    // With no name the result ends in "/", hence site().chopped(1) where the page folder itself is
    // needed.
    QString site(const QString &name = {}) const { return m_dir->filePath("site/" + name); }

    // Opens the page with the body; with `selectPicture` the picture is the object selected.
    void openPage(const QString &body, bool withImagesFolder = true)
    {
        // The folder list has the same three parts as in PropertiesFixture::open: page folder,
        // absolute images folder and the images name relative to the page.
        m_form = showPageWindow(m_host, site("index.htm"), body);
        QVERIFY(m_form);
        if (withImagesFolder)
            m_form->folders = {site().chopped(1), site("images"), "images"};
    }
    // The handle is looked up by id on each call rather than stored.
    quint64 picture() { return m_form->DHTML1->elementById("pic").handle; }
    void selectPicture() { QVERIFY(m_form->DHTML1->selectObject(picture())); }
    QString attribute(const QString &name) { return m_form->DHTML1->element(picture()).attribute(name); }
    bool has(const QString &name) { return m_form->DHTML1->element(picture()).hasAttribute(name); }
    // Sorted so that comparisons before and after an undo or a failed OK don't depend on attribute
    // order.
    QList<QPair<QString, QString>> sortedAttributes()
    {
        auto list = m_form->DHTML1->element(picture()).attributes;
        std::sort(list.begin(), list.end());
        return list;
    }

private Q_SLOTS:
    // The hooks capture this, so cleanup must clear them before the next test.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_dir->path()).mkpath("site/images"));
        m_messages.clear();
        m_chosen.clear();
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            m_messages << message;
            return QMessageBox::Ok;
        });
        quorvel::setFileChooserHook([this](QWidget *, const quorvel::OpenFileRequest &) { return m_chosen; });
    }

    // The host's active window is cleared before the form is destroyed, so the host never points
    // at a deleted window.
    void cleanup()
    {
        m_host.active = nullptr;
        m_form.reset();
        quorvel::setMessageHook({});
        quorvel::setFileChooserHook({});
    }

    // Command1 is OK. The source is unchanged because images/old.jpg does not exist and the user
    // did not edit it, which plans Keep. A single UNDO restores every attribute, so all changes
    // went in as one step.
    void readsThePictureAndWritesItBackAsOneStep()
    {
        openPage(kPicture);
        selectPicture();
        const auto before = sortedAttributes();
        auto dialog = imgp::forActivePage(m_host);
        QVERIFY(dialog);
        QVERIFY(!dialog->InsertMode);
        QCOMPARE(dialog->windowTitle(), QString("خصائص الصورة"));
        QCOMPARE(dialog->txtImgSource->text(), QString("images/old.jpg"));
        QCOMPARE(dialog->txtAlt->text(), QString("قديم"));
        QCOMPARE(dialog->txtIMGBorder->text(), QString("1"));
        QCOMPARE(dialog->txtIMGHSpac->text(), QString("2"));
        QCOMPARE(dialog->txtIMGVspac->text(), QString("3"));
        QCOMPARE(dialog->txtIMGWidth->text(), QString("40"));
        QCOMPARE(dialog->txtIMGHeight->text(), QString("30"));
        QCOMPARE(dialog->cobIMGAlign->currentText(), QString("يسار"));
        // The width and height boxes are disabled while chkIMGSize is clear, and checking it
        // enables them.
        QVERIFY(!dialog->txtIMGWidth->isEnabled());
        QVERIFY(dialog->txtImgSource->isEnabled());
        // Label11 stays empty when the page has an images folder. withoutImagesFolderSourceStays
        // shows its notice otherwise.
        QVERIFY(dialog->Label11->text().isEmpty());

        dialog->txtAlt->setText("جديد \"مقتبس\"");
        dialog->cobIMGAlign->setCurrentIndex(2); // يمين
        dialog->txtIMGBorder->setText("5");
        dialog->txtIMGHSpac->setText("7");
        dialog->txtIMGVspac->setText("8");
        dialog->chkIMGSize->setChecked(true);
        QVERIFY(dialog->txtIMGWidth->isEnabled());
        dialog->txtIMGWidth->setText("80");
        dialog->txtIMGHeight->setText("60");
        dialog->Command1->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(attribute("src"), QString("images/old.jpg")); // not there: kept as it was
        QCOMPARE(attribute("alt"), QString("جديد \"مقتبس\""));
        QCOMPARE(attribute("align"), QString("Right"));
        QCOMPARE(attribute("border"), QString("5"));
        QCOMPARE(attribute("hspace"), QString("7"));
        QCOMPARE(attribute("vspace"), QString("8"));
        QCOMPARE(attribute("width"), QString("80"));
        QCOMPARE(attribute("height"), QString("60"));
        QVERIFY(m_messages.isEmpty());

        m_form->DHTML1->ExecCommand("UNDO");
        QCOMPARE(sortedAttributes(), before);
    }

    // What OK leaves of one box the user set: the other boxes as opened.
    void oneBoxChanged_data()
    {
        // Each row changes one box, or none when the name is empty, then presses OK. Combo index 0
        // ("Default") keeps "left", and -1 (no choice) removes align. Letters in a space keep the
        // opened value. Size values are ignored while the size box is clear. Border is written as
        // typed.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("attributeName");
        QTest::addColumn<QString>("expected"); // "-": no such attribute
        QTest::newRow("alignment left alone") << "" << "" << "align" << "left";
        QTest::newRow("الأصل keeps the alignment") << "cobIMGAlign" << "0" << "align" << "left";
        QTest::newRow("centre chosen") << "cobIMGAlign" << "7" << "align" << "Center";
        QTest::newRow("nothing chosen removes it") << "cobIMGAlign" << "-1" << "align" << "-";
        QTest::newRow("letters in hspace") << "txtIMGHSpac" << "wide" << "hspace" << "2";
        QTest::newRow("letters in vspace") << "txtIMGVspac" << "1.5" << "vspace" << "3";
        QTest::newRow("size box clear leaves width") << "txtIMGWidth" << "99" << "width" << "40";
        QTest::newRow("size box clear leaves height") << "txtIMGHeight" << "99" << "height" << "30";
        QTest::newRow("border as typed") << "txtIMGBorder" << "thin" << "border" << "thin";
    }
    void oneBoxChanged()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, attributeName);
        QFETCH(QString, expected);
        openPage(kPicture);
        selectPicture();
        auto dialog = imgp::forActivePage(m_host);
        QVERIFY(dialog && !dialog->InsertMode);
        // The name is tried as a combo box first, then as a line edit. An empty name leaves every
        // box as opened.
        if (auto *combo = box.isEmpty() ? nullptr : dialog->findChild<QComboBox *>(box))
            combo->setCurrentIndex(value.toInt());
        else if (!box.isEmpty())
            dialog->findChild<QLineEdit *>(box)->setText(value);
        dialog->Command1->click();
        QCOMPARE(has(attributeName) ? attribute(attributeName) : QString("-"), expected);
    }

    // The picture has no width or height attributes. The boxes show its displayed size from the
    // style, 50 by 20, not the file's 64 by 48.
    void shownSizeWithoutOwnSize()
    {
        QVERIFY(QImage(64, 48, QImage::Format_RGB32).save(m_dir->filePath("site/images/p.png"), "PNG"));
        openPage("<p><img id=\"pic\" src=\"images/p.png\" style=\"width: 50px; height: 20px\"></p>");
        selectPicture();
        auto dialog = imgp::forActivePage(m_host);
        QVERIFY(dialog);
        QCOMPARE(dialog->txtIMGWidth->text(), QString("50"));
        QCOMPARE(dialog->txtIMGHeight->text(), QString("20"));
    }

    // A file address, an absolute path and a path relative to the page all lead to
    // pictures/sky.jpg, which is copied and referenced as images/sky.jpg. A web address is written
    // as typed and nothing is copied.
    void newSourceIsCopiedIntoTheImagesFolder_data()
    {
        QTest::addColumn<QString>("typed"); // {dir}: the temporary folder
        QTest::addColumn<QString>("src");
        QTest::newRow("file address") << "file://{dir}/pictures/sky.jpg" << "images/sky.jpg";
        QTest::newRow("path") << "{dir}/pictures/sky.jpg" << "images/sky.jpg";
        QTest::newRow("relative to the page") << "../pictures/sky.jpg" << "images/sky.jpg";
        QTest::newRow("web address") << "http://example.com/sky.jpg" << "http://example.com/sky.jpg";
    }
    void newSourceIsCopiedIntoTheImagesFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, src);
        QVERIFY(QDir(m_dir->path()).mkpath("pictures"));
        writeFile(m_dir->filePath("pictures/sky.jpg"), "sky");
        openPage(kPicture);
        selectPicture();
        auto dialog = imgp::forActivePage(m_host);
        QVERIFY(dialog);
        dialog->txtImgSource->setText(typed.replace("{dir}", m_dir->path()));
        dialog->Command1->click();
        QCOMPARE(attribute("src"), src);
        // The copy exists only for rows that point into images/, and it must hold the original
        // bytes.
        QCOMPARE(QFile::exists(site("images/sky.jpg")), src.startsWith("images/"));
        if (src.startsWith("images/"))
            QCOMPARE(readFile(site("images/sky.jpg")), QByteArray("sky"));
    }

    // The picture already lives in the images folder. With the source untouched, the file's bytes
    // are unchanged and src stays, while alt is still written. A real JPEG is saved so the preview
    // has something to show.
    void pictureOfTheImagesFolderStays()
    {
        QVERIFY(QImage(40, 30, QImage::Format_RGB32).save(site("images/old.jpg"), "JPEG"));
        const QByteArray old = readFile(site("images/old.jpg"));
        openPage(kPicture);
        selectPicture();
        auto dialog = imgp::forActivePage(m_host);
        QVERIFY(dialog);
        QVERIFY(!dialog->picPreview->pixmap().isNull()); // the picture as it is
        dialog->txtAlt->setText("x");
        dialog->Command1->click();
        QCOMPARE(readFile(site("images/old.jpg")), old);
        QCOMPARE(attribute("src"), QString("images/old.jpg"));
        QCOMPARE(attribute("alt"), QString("x"));
    }

    // The typed file does not exist, so the planned copy fails. Exactly one message starts with
    // the path, the dialog stays open (shown first so isVisible means something), and no attribute
    // changes, not even alt.
    void failedCopyChangesNothing()
    {
        openPage(kPicture);
        selectPicture();
        const auto before = sortedAttributes();
        auto dialog = imgp::forActivePage(m_host);
        QVERIFY(dialog);
        dialog->show();
        dialog->txtAlt->setText("x");
        dialog->txtImgSource->setText(m_dir->filePath("missing.jpg"));
        dialog->Command1->click();
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().text.startsWith("تعذر نسخ الملف " + m_dir->filePath("missing.jpg")
                                                   + " إلى مجلد الصور: "));
        QVERIFY(dialog->isVisible());
        QCOMPARE(sortedAttributes(), before);
    }

    // An empty images name, or ".." pointing above the site, counts as having no images folder.
    void withoutImagesFolderSourceStays_data()
    {
        QTest::addColumn<QString>("imagesName");
        QTest::newRow("no images folder") << "";
        QTest::newRow("path.log points outside") << "..";
    }
    void withoutImagesFolderSourceStays()
    {
        QFETCH(QString, imagesName);
        openPage(kPicture, false);
        // Replaces the folder list that openPage skipped, so the images name from the row is used.
        m_form->folders = {site().chopped(1), m_dir->path(), imagesName};
        selectPicture();
        auto dialog = imgp::forActivePage(m_host);
        QVERIFY(dialog);
        // With no images folder, the source box and browse button are disabled. A source set from
        // code is ignored on OK with no message, while alt is still written.
        QVERIFY(!dialog->txtImgSource->isEnabled());
        QVERIFY(!dialog->cmdBrowseIMG->isEnabled());
        QCOMPARE(dialog->Label11->text(),
                 QString("لا يمكنك تغيير الصورة لتغيير الصورة اذهب إلى قائمة ملف واختر خصائص حفظ الصفحة."));
        dialog->txtImgSource->setText("/elsewhere/new.jpg");
        dialog->txtAlt->setText("بديل");
        dialog->Command1->click();
        QCOMPARE(attribute("src"), QString("images/old.jpg"));
        QCOMPARE(attribute("alt"), QString("بديل"));
        QVERIFY(m_messages.isEmpty());
    }

    // A caret in text opens the dialog in insert mode with the default boxes. Browsing takes
    // m_chosen, filling the source, the 320 by 240 size from the file, and the preview. OK copies
    // the file into images and inserts the tag. The expected text is in lower case as DocumentHTML
    // reports it, although buildImageTag writes IMG SRC.
    void noPictureSelectedInsertsOne()
    {
        QVERIFY(QImage(320, 240, QImage::Format_RGB32).save(m_dir->filePath("sky.jpg"), "JPEG"));
        openPage("<p id=\"p\">نص</p>");
        QVERIFY(m_form->DHTML1->selectText(m_form->DHTML1->elementById("p").handle, 1, 1));
        auto dialog = imgp::forActivePage(m_host);
        QVERIFY(dialog);
        QVERIFY(dialog->InsertMode);
        QCOMPARE(dialog->txtIMGBorder->text(), QString("0"));
        QCOMPARE(dialog->txtIMGHeight->text(), QString("32"));
        m_chosen = m_dir->filePath("sky.jpg");
        dialog->cmdBrowseIMG->click();
        QCOMPARE(dialog->txtImgSource->text(), m_chosen);
        QCOMPARE(dialog->txtIMGWidth->text(), QString("320"));
        QCOMPARE(dialog->txtIMGHeight->text(), QString("240"));
        QVERIFY(!dialog->picPreview->pixmap().isNull());
        dialog->txtAlt->setText("سماء");
        dialog->chkIMGSize->setChecked(true);
        dialog->Command1->click();
        const QString body = m_form->DHTML1->DocumentHTML();
        QVERIFY2(body.contains("<img src=\"images/sky.jpg\" border=\"0\" alt=\"سماء\" hspace=\"0\" vspace=\"0\" "
                               "width=\"320\" height=\"240\">"),
                 qPrintable(body));
        QVERIFY(QFile::exists(site("images/sky.jpg")));
    }

    // In insert mode with an empty source, OK leaves the page's HTML exactly as it was.
    void noPictureNoSourceInsertsNothing()
    {
        openPage("<p id=\"p\">نص</p>");
        const QString page = m_form->DHTML1->DocumentHTML();
        auto dialog = imgp::forActivePage(m_host);
        QVERIFY(dialog && dialog->InsertMode);
        dialog->Command1->click();
        QCOMPARE(m_form->DHTML1->DocumentHTML(), page);
    }
};

// A full application is needed because the dialog and page window are real widgets.
QTEST_MAIN(TestImgp)
#include "test_imgp.moc"
