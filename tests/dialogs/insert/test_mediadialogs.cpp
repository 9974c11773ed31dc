// The picture, Flash and media dialogs as the user meets them: no dialog for a page without
// an images folder, the picture's size after browsing, the checks, the file copied into the
// images folder with the tag that refers to it, and failures that insert nothing.

#include "frmaddflash.h"
#include "frmaddvideo.h"
#include "frminsimage.h"
#include "mediainsertdialog.h"

#include <choosers.h>
#include <documenthost.h>
#include <picturepreview.h>
#include <frmmain.h>
#include <inserthtml.h>
#include <messages.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;

namespace {

// showMediaDialog reaches the page only through the host, and this host always answers with the
// single form the test built.
struct OnePageHost : DocumentHost {
    frmMain *form = nullptr;
    frmMain *activeForm() override { return form; }
};

// A file that cannot be opened reads as an empty array, so comparing it with expected bytes fails
// instead of crashing.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills the named boxes: "Text1=page2.htm" sets a text, "Check1=1" ticks a box.
void fill(QWidget *dialog, const QStringList &fields)
{
    // section('=', 1) keeps everything after the first '=', so a text that contains '=' is kept
    // whole. Any name that is not a check box is taken to be a line edit.
    for (const QString &field : fields) {
        const QString name = field.section('=', 0, 0), text = field.section('=', 1);
        if (auto *check = dialog->findChild<QCheckBox *>(name))
            check->setChecked(text == "1");
        else
            dialog->findChild<QLineEdit *>(name)->setText(text);
    }
}

// QVERIFY returns from this helper only, so a failed open ends writeFile but not the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestMediaDialogs : public QObject
{
    Q_OBJECT

public:
    // Qt requires this attribute to be set before the application object is constructed, which
    // QTest's initMain allows.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    // Held by pointer so init can replace it; each test gets a fresh folder tree, and the previous
    // one is removed along with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    OnePageHost m_host;
    std::unique_ptr<frmMain> m_form;
    // The message, insert and file-chooser hooks installed in init fill these lists, so nothing
    // modal appears and no real page is edited.
    QList<Message> m_messages;
    QStringList m_inserted;
    QString m_chosen; // what the file chooser answers
    QList<OpenFileRequest> m_requests;

    // With no name this yields the site folder with a trailing slash, which is why callers use
    // chopped(1) when they need the bare folder.
    QString site(const QString &name = {}) const { return m_dir->filePath("site/" + name); }
    QString outside(const QString &name) const { return m_dir->filePath("outside/" + name); }

    // Null means either no dialog was shown or its window was not exposed in time.
    QDialog *open(MediaKind kind)
    {
        QDialog *dialog = showMediaDialog(kind, m_host);
        return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &m : m_messages)
            texts << m.text;
        return texts;
    }
    // QVERIFY2 puts the missing button's object name in the failure text.
    static void click(QWidget *dialog, const char *name)
    {
        auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        button->click();
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The page lives in "site" with its images folder inside it; "outside" holds source files
        // and decoys that must never be copied into.
        QVERIFY(QDir(m_dir->path()).mkpath("site/images"));
        QVERIFY(QDir(m_dir->path()).mkpath("outside"));
        m_form = std::make_unique<frmMain>(&m_host);
        m_form->beginPage(site("index.htm"), true);
        // The site folder, the images folder path and the name "images" that the SRC attributes
        // start with.
        m_form->folders = {site().chopped(1), site("images"), "images"};
        m_host.form = m_form.get();
        m_messages.clear();
        m_inserted.clear();
        m_requests.clear();
        m_chosen.clear();
        // Every message box answers Ok at once, and its text and buttons are kept for the checks.
        setMessageHook([this](QWidget *, const Message &message) {
            m_messages << message;
            return QMessageBox::Ok;
        });
        // The HTML is recorded instead of being inserted, so m_inserted shows exactly what a
        // dialog tried to insert.
        setInsertHook([this](DocumentHost *, const QString &html, InsertOptions) { m_inserted << html; });
        setFileChooserHook([this](QWidget *, const OpenFileRequest &request) {
            m_requests << request;
            // The chooser answers with m_chosen, which is empty unless a test sets it, so a browse
            // with nothing chosen gets an empty path.
            return m_chosen;
        });
    }

    void cleanup()
    {
        // QPointers are used because deleting one dialog can delete another dialog it owns; that
        // pointer then turns null, and deleting null does nothing.
        QList<QPointer<QDialog>> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w))
                open << d;
        qDeleteAll(open);
        // The host forgets the form before the form is destroyed, so the host never points at a
        // destroyed form.
        m_host.form = nullptr;
        m_form.reset();
        setMessageHook({});
        setInsertHook({});
        setFileChooserHook({});
    }

    void noImagesFolderNoDialog_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("imagesPath"); // relative to the temporary folder
        QTest::addColumn<QString>("imagesName");
        // "site/" with an empty name makes the images folder the site folder itself. The later
        // rows point the path outside the site, or use a name that climbs out of it.
        QTest::newRow("picture, no name") << int(MediaKind::Picture) << "site/" << "";
        QTest::newRow("flash, no name") << int(MediaKind::Flash) << "site/" << "";
        QTest::newRow("media, no name") << int(MediaKind::Media) << "site/" << "";
        QTest::newRow("picture, path.log points outside") << int(MediaKind::Picture) << "outside" << "images";
        QTest::newRow("media, name climbs out") << int(MediaKind::Media) << "outside" << "../outside";
    }
    void noImagesFolderNoDialog()
    {
        QFETCH(int, kind);
        QFETCH(QString, imagesPath);
        QFETCH(QString, imagesName);
        m_form->folders.imagesFolderPath = m_dir->filePath(imagesPath);
        m_form->folders.imagesFolderName = imagesName;
        // Each row must give exactly one message about the images folder and no dialog, neither
        // returned nor left visible.
        QVERIFY(!showMediaDialog(MediaKind(kind), m_host));
        QCOMPARE(messageTexts(),
                 QStringList{" لم تدخل المجلد الخاص بالصور اذهب إلى قائمة ملف واختر خصائص حفظ الصفحة"});
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QDialog *>(w) || !w->isVisible());
    }

    void dialogsAsOpened_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("picture") << int(MediaKind::Picture) << "إدراج صورة";
        QTest::newRow("flash") << int(MediaKind::Flash) << "إدراج فلاش";
        QTest::newRow("media") << int(MediaKind::Media) << "إدراج ملف فيديو أو صوتي";
    }
    void dialogsAsOpened()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QDialog *dialog = open(MediaKind(kind));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        // Asking again for the same kind returns the dialog already open instead of a second one.
        QCOMPARE(showMediaDialog(MediaKind(kind), m_host), dialog); // one at a time
        // Command3 is the browse button; the one chooser request must carry that kind's filter,
        // title and default extension from mediaTexts.
        click(dialog, "Command3");
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.first().filter, mediaTexts(MediaKind(kind)).filter);
        QCOMPARE(m_requests.first().title, mediaTexts(MediaKind(kind)).browseTitle);
        QCOMPARE(m_requests.first().defaultExtension, mediaTexts(MediaKind(kind)).defaultExtension);
    }

    void pictureInitialValues()
    {
        // The picture dialog opens with border "0", empty size boxes, "_Default" as one of four
        // targets, the link unticked and no pixel size yet.
        auto *dialog = qobject_cast<frminsimage *>(open(MediaKind::Picture));
        QVERIFY(dialog);
        QCOMPARE(dialog->Text2->text(), QString("0"));
        QVERIFY(dialog->Text4->text().isEmpty());
        QVERIFY(dialog->Text5->text().isEmpty());
        QCOMPARE(dialog->Combo2->currentText(), QString("_Default"));
        QCOMPARE(dialog->Combo2->count(), 4);
        QVERIFY(!dialog->Check1->isChecked());
        QCOMPARE(dialog->WidthPixels, 0);
        QCOMPARE(dialog->HeightPixels, 0);
        // A Flash dialog opens while the picture dialog is still open, so only dialogs of the same
        // kind are limited to one; its size boxes start at 128.
        auto *flash = qobject_cast<frmaddflash *>(open(MediaKind::Flash));
        QVERIFY(flash);
        QCOMPARE(flash->Text5->text(), QString("128"));
        QCOMPARE(flash->Text4->text(), QString("128"));
    }

    // Browsing fills the size boxes with the size of the last picture read, whatever the
    // newest file was.
    void browsedSizes_data()
    {
        QTest::addColumn<QStringList>("files"); // chosen one after the other
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::newRow("jpeg") << QStringList{"big.jpg"} << "640" << "480";
        // A PNG saved under a .gif name still gives its real size, so the size comes from the
        // file's contents, not its extension.
        QTest::newRow("png named gif") << QStringList{"wide.gif"} << "300" << "20";
        QTest::newRow("bmp") << QStringList{"small.bmp"} << "16" << "8";
        QTest::newRow("unreadable first") << QStringList{"broken.jpg"} << "0" << "0";
        // An unreadable file after a good picture leaves the earlier 640 by 480 in place instead
        // of resetting it to 0.
        QTest::newRow("unreadable after a picture") << QStringList{"big.jpg", "broken.jpg"} << "640" << "480";
    }
    void browsedSizes()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, width);
        QFETCH(QString, height);
        // Every row writes all four files, so the names in the rows always exist.
        QVERIFY(QImage(640, 480, QImage::Format_RGB32).save(outside("big.jpg"), "JPEG"));
        QVERIFY(QImage(300, 20, QImage::Format_RGB32).save(outside("wide.gif"), "PNG"));
        QVERIFY(QImage(16, 8, QImage::Format_RGB32).save(outside("small.bmp"), "BMP"));
        writeFile(outside("broken.jpg"), "not a picture");
        auto *dialog = qobject_cast<frminsimage *>(open(MediaKind::Picture));
        QVERIFY(dialog);
        for (const QString &file : files) {
            m_chosen = outside(file);
            click(dialog, "Command3");
            // Each browse puts the chosen path into Text3, the box the insertion reads.
            QCOMPARE(dialog->Text3->text(), m_chosen);
        }
        QCOMPARE(dialog->Text4->text(), width);
        QCOMPARE(dialog->Text5->text(), height);
        // The preview holds a pixmap exactly when some picture was read, which is when the width
        // is not "0".
        QCOMPARE(dialog->Picture1->pixmap().isNull(), width == "0");
    }

    void checks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("fields"); // name=text; Check1=1 ticks the box
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no picture") << int(MediaKind::Picture) << QStringList{} << " يجب أن تختار صورة" << "Text3";
        // The path points at a file that does not exist, yet only the link problem is reported, so
        // these checks run before any copy is tried.
        QTest::newRow("link without address") << int(MediaKind::Picture) << QStringList{"Text3=/a/sky.jpg", "Check1=1"}
                                              << " يجب أن تدخل عنوان الوصلة" << "Text1";
        QTest::newRow("no movie") << int(MediaKind::Flash) << QStringList{} << " يجب أن تختار ملف فلاش" << "Text3";
        QTest::newRow("no video") << int(MediaKind::Media) << QStringList{} << " يجب أن تختار ملف فيديو" << "Text3";
    }
    void checks()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QPointer<QDialog> dialog = open(MediaKind(kind));
        QVERIFY(dialog);
        fill(dialog, fields);
        click(dialog, "Command1");
        // A failed check gives exactly one Ok-only message, inserts nothing, keeps the dialog open
        // and puts focus on the box at fault.
        QCOMPARE(messageTexts(), QStringList{message});
        QCOMPARE(m_messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(m_inserted.isEmpty());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), dialog->findChild<QWidget *>(focus));
    }

    void insertion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");     // the file in the outside folder
        QTest::addColumn<bool>("browse");      // chosen with the browse button, else typed
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("reminder");
        // Only the first line of the reminder; the test adds the fixed line and the site folder
        // when it compares.
        const QString picture = " إذا لم تظهر الصورة فيجب حفظ الصفحة حتى تظهر الصورة";
        // Browsing reads the 640 by 480 picture, so its size ends up in the tag; the typed row
        // below leaves both size attributes empty.
        QTest::newRow("picture browsed") << int(MediaKind::Picture) << "sky.jpg" << true << QStringList{}
                                         << R"(<IMG SRC="images/sky.jpg" border="0" width="640" height="480" alt="">)"
                                         << picture;
        // A typed non-ASCII file name goes into SRC unchanged, under the images folder name.
        QTest::newRow("picture typed, linked")
            << int(MediaKind::Picture) << "سماء.jpg" << false
            << QStringList{"Check1=1", "Text1=page2.htm", "Text6=سماء زرقاء"}
            << R"(<a href="page2.htm" target="_Default" ><IMG SRC="images/سماء.jpg" border="0" width="" height="" alt="سماء زرقاء"></a>)"
            << picture;
        // Sizes typed into the Flash boxes replace the 128 defaults; Text5 gives the width and
        // Text4 the height.
        QTest::newRow("flash of its own size") << int(MediaKind::Flash) << "intro.swf" << true
                                               << QStringList{"Text5=400", "Text4=300"}
                                               << R"(<embed width="400" height="300" src="images/intro.swf">)"
                                               << " إذا لم يظهر الفلاش فيجب حفظ الصفحة حتى يظهر الفلاش";
        QTest::newRow("media typed") << int(MediaKind::Media) << "song.mp3" << false << QStringList{}
                                     << R"(<embed width="128" height="128" src="images/song.mp3">)"
                                     << " إذا لم يظهر الفيديو فيجب حفظ الصفحة حتى يظهر الفيديو";
    }
    void insertion()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(bool, browse);
        QFETCH(QStringList, fields);
        QFETCH(QString, html);
        QFETCH(QString, reminder);
        // Each row's file, even the .swf and .mp3 ones, is written as a JPEG; only the copied
        // bytes matter for those kinds.
        QVERIFY(QImage(640, 480, QImage::Format_RGB32).save(outside(file), "JPEG"));
        const QByteArray bytes = readFile(outside(file));
        QPointer<QDialog> dialog = open(MediaKind(kind));
        QVERIFY(dialog);
        auto *path = dialog->findChild<QLineEdit *>("Text3");
        if (browse) {
            m_chosen = outside(file);
            click(dialog, "Command3");
        } else {
            path->setText(outside(file));
        }
        fill(dialog, fields);
        click(dialog, "Command1");
        QCOMPARE(m_inserted, QStringList{html});
        // The file must be copied into site/images under the same name and with the same bytes.
        QCOMPARE(readFile(site("images/" + file)), bytes);
        QCOMPARE(messageTexts(),
                 QStringList{reminder + "\r\nيجب حفظ الصفحة في المسار التالي\r\n" + site().chopped(1)});
        QCOMPARE(m_messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // After a successful insertion the dialog closes and its object is deleted.
        QVERIFY(QTest::qWaitFor([&dialog] { return !dialog; }));
    }

    void pictureFromInsideTheImagesFolderStays()
    {
        // The bytes are not an image, so nothing is copied over them and the size stays 0 by 0, as
        // in the unreadable-file case.
        writeFile(site("images/sky.jpg"), "picture");
        auto *dialog = qobject_cast<frminsimage *>(open(MediaKind::Picture));
        QVERIFY(dialog);
        m_chosen = site("images/sky.jpg");
        click(dialog, "Command3");
        click(dialog, "Command1");
        QCOMPARE(readFile(site("images/sky.jpg")), QByteArray("picture"));
        QCOMPARE(m_inserted, QStringList{R"(<IMG SRC="images/sky.jpg" border="0" width="0" height="0" alt="">)"});
    }

    void typedRelativePathIsTheFolderOfThePage()
    {
        writeFile(site("clip.avi"), "video");
        // A decoy with the same name sits in the current directory, so the "video" bytes prove
        // that a relative path is resolved against the page's folder.
        QDir::setCurrent(m_dir->filePath("outside")); // never where the program was started
        writeFile(outside("clip.avi"), "wrong video");
        QPointer<QDialog> dialog = open(MediaKind::Media);
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>("Text3")->setText("clip.avi");
        click(dialog, "Command1");
        QCOMPARE(readFile(site("images/clip.avi")), QByteArray("video"));
        QCOMPARE(m_inserted, QStringList{R"(<embed width="128" height="128" src="images/clip.avi">)"});
    }

    // A copy that fails says why, inserts nothing and leaves the dialog open; so does a
    // page whose images folder became untrustworthy while the dialog was open.
    void failuresInsertNothing_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message"); // {file} stands for the path typed
        // startsWith is used because the copy error's own detail follows this prefix.
        QTest::newRow("missing file") << "missing" << "تعذر نسخ الملف {file} إلى مجلد الصور: ";
        QTest::newRow("images folder is a file") << "images file" << "تعذر نسخ الملف {file} إلى مجلد الصور: ";
        QTest::newRow("path.log points outside")
            << "outside" << " لم تدخل المجلد الخاص بالصور اذهب إلى قائمة ملف واختر خصائص حفظ الصفحة";
    }
    void failuresInsertNothing()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        QPointer<QDialog> dialog = open(MediaKind::Flash);
        QVERIFY(dialog);
        const QString file = outside("intro.swf");
        // "missing" writes no source file; the other situations start from a real movie file.
        if (situation != "missing")
            writeFile(file, "movie");
        if (situation == "images file") {
            QVERIFY(QDir(site("images")).removeRecursively());
            // A plain file now stands where the images folder was, so the copy has nowhere to
            // land.
            writeFile(site("images"), "in the way");
        }
        if (situation == "outside")
            m_form->folders.imagesFolderPath = m_dir->filePath("outside");
        dialog->findChild<QLineEdit *>("Text3")->setText(file);
        click(dialog, "Command1");
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().text.startsWith(QString(message).replace("{file}", file)),
                 qPrintable(m_messages.first().text));
        QVERIFY(m_inserted.isEmpty());
        QVERIFY(dialog && dialog->isVisible());
        // Nothing must have been created in the outside folder or copied into the images folder.
        QVERIFY(!QFile::exists(m_dir->filePath("outside/images")));
        QVERIFY(!QFile::exists(site("images/intro.swf")));
    }
};

QTEST_MAIN(TestMediaDialogs)
#include "test_mediadialogs.moc"
