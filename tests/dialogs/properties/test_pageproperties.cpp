// Page properties on a real page: what the dialog shows, what OK and Apply write to the
// body and to the head, and the page in its other views.

#include "frmprop.h"
#include "propertydialogs.h"
#include "sourceview.h"

#include "propertiesfixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <tinzel/colorpicker.h>

namespace {

// Wraps head and body text in an rtl html page with CRLF after the head tags. bodyTag is the whole
// opening body tag, and the closing body and html tags are appended.
QString pageWith(const QString &head, const QString &bodyTag, const QString &body)
{
    return QStringLiteral("<html dir=\"rtl\"><head>\r\n") + head + QStringLiteral("</head>\r\n") + bodyTag + body
           + QStringLiteral("</body></html>");
}

// The head of a blank page: the Arabic four-meta block, an empty line and the title. Tests expect
// this head to survive when the dialog changes nothing in it.
const QString kBlockHead = QStringLiteral(
    "<meta http-equiv=\"Content-Language\" content=\"ar-sa\">\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">\r\n"
    "<meta name=\"GENERATOR\" content=\"Zelvani3\">\r\n<meta name=\"ProgId\" content=\"Zelvani3\">\r\n\r\n"
    "<title>جديد</title>\r\n");

} // namespace

class TestPageProperties : public QObject
{
    Q_OBJECT

public:
    // QTest calls this before the application object exists, so the engine is prepared once for
    // the whole binary.
    static void initMain() { prepareEngineTestMain(); }

private:
    // A fresh page fixture for each test, made in init and dropped in cleanup.
    std::unique_ptr<PropertiesFixture> m_page;

    // Opens page properties through the host, modal unless asked otherwise. The cast yields null
    // when no dialog was opened.
    frmProp *openDialog(bool modeless = false)
    {
        return qobject_cast<frmProp *>(quorvel::showPageProperties(m_page->host, modeless));
    }
    // Reads the body element again from the live document on every call, so it reflects what OK or
    // Apply wrote.
    HtmlElement body() { return m_page->form->DHTML1->bodyElement(); }

private Q_SLOTS:
    void init() { m_page = std::make_unique<PropertiesFixture>(); }
    // Deletes every page-properties dialog still open, modeless ones included, before the fixture
    // is destroyed, so the next test starts with none.
    void cleanup()
    {
        const auto dialogs = QApplication::topLevelWidgets();
        for (QWidget *widget : dialogs) {
            if (qobject_cast<frmProp *>(widget))
                delete widget;
        }
        m_page.reset();
    }

    void showsThePage()
    {
        // The body tag gives a hex background, a named link colour, a background picture, a fixed
        // background and a single margin.
        QVERIFY(m_page->open(pageWith(kBlockHead,
                                      QStringLiteral("<body bgcolor=\"#102030\" link=\"red\" background=\"images/a.gif\" "
                                                     "bgproperties=\"fixed\" topmargin=\"12\">"),
                                      QStringLiteral("<p>نص</p>"))));
        frmProp *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("خصائص الصفحة"));
        QCOMPARE(dialog->txtTitle->text(), QStringLiteral("جديد"));
        // The picker keeps red in its low byte, so #102030 reads back as 0x302010.
        QCOMPARE(dialog->pic1->Color(), 0x302010);
        QCOMPARE(dialog->pic2->Color(), 0x000000); // no text colour: what browsers show
        QCOMPARE(dialog->pic3->Color(), 0xFF0000); // a colour name shows the default
        QCOMPARE(dialog->txtBImage->text(), QStringLiteral("images/a.gif"));
        QVERIFY(dialog->chkFix->isChecked());
        QCOMPARE(dialog->txtTop->text(), QStringLiteral("12"));
        QCOMPARE(dialog->txtBottom->text(), QString());
        // Option1 is checked for this windows-1256 page, while Option2 is the English choice used
        // further down.
        QVERIFY(dialog->Option1->isChecked());
        // Label1 holds the notice shown when no images folder is set; here it stays empty.
        QVERIFY(dialog->Label1->text().isEmpty());
        // Every box and picker answers to its label's name.
        const QList<QPair<QWidget *, QString>> named = {{dialog->pic1, QStringLiteral("لون خلفية الصفحة")},
                                                        {dialog->pic5, QStringLiteral("لون الوصلة النشيطة")},
                                                        {dialog->txtTitle, QStringLiteral("اسم الصفحة")},
                                                        {dialog->txtBottom, QStringLiteral("أسفل")}};
        // Each listed control's accessible name must equal its label's text.
        for (const auto &[widget, name] : named)
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }

    void noDialogInThePreview()
    {
        QVERIFY(m_page->open(pageWith(kBlockHead, QStringLiteral("<body>"), QStringLiteral("<p>x</p>"))));
        // With the form switched to view 2, neither a modal nor a modeless request gives a dialog.
        switchTo(m_page->form.get(), 2);
        QVERIFY(!openDialog());
        QVERIFY(!openDialog(true));
    }

    void okWritesTitleColoursMarginsAsOneStep()
    {
        QVERIFY(m_page->open(pageWith(kBlockHead, QStringLiteral("<body>"), QStringLiteral("<p>x</p>"))));
        frmProp *dialog = openDialog();
        QVERIFY(dialog);
        dialog->txtTitle->setText(QStringLiteral("صفحتي & أنا"));
        dialog->pic1->setColor(0x00FFFF); // yellow
        dialog->chkFix->setChecked(true);
        dialog->txtLeft->setText(QStringLiteral("5"));
        QVERIFY(pressAndWaitGone<QPushButton>(dialog, QStringLiteral("cmdOK")));

        DHTMLEdit *surface = m_page->form->DHTML1;
        QCOMPARE(m_page->form->view(), quorvel::View::Design);
        QCOMPARE(surface->DocumentTitle(), QStringLiteral("صفحتي & أنا"));
        const HtmlElement b = body();
        // 0x00FFFF comes out as #FFFF00, upper-case hex with red first.
        QCOMPARE(b.attribute(QStringLiteral("bgcolor")), QStringLiteral("#FFFF00"));
        QCOMPARE(b.attribute(QStringLiteral("bgproperties")), QStringLiteral("fixed"));
        QCOMPARE(b.attribute(QStringLiteral("leftmargin")), QStringLiteral("5"));
        // Margin boxes left empty add no attribute.
        QVERIFY(!b.hasAttribute(QStringLiteral("topmargin")));
        const QString html = surface->DocumentHTML();
        // The head keeps exactly four metas and one title, so OK replaced the block and title
        // rather than adding copies.
        QCOMPARE(html.count(QStringLiteral("<meta")), 4);
        QCOMPARE(html.count(QStringLiteral("<title>"), Qt::CaseInsensitive), 1);
    }

    void untouchedPageLooksAsBefore()
    {
        // This head has a title and a description meta but no block, so OK must add the block
        // without losing the description.
        QVERIFY(m_page->open(pageWith(QStringLiteral("<title>t</title>\r\n<meta name=\"description\" content=\"d\">\r\n"),
                                      QStringLiteral("<body>"), QStringLiteral("<p>x</p>"))));
        const auto before = body().attributes;
        frmProp *dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(pressAndWaitGone<QPushButton>(dialog, QStringLiteral("cmdOK")));
        // With nothing touched, OK must leave the body attributes exactly as they were; no
        // defaults are written in.
        QCOMPARE(body().attributes, before);
        const QString html = m_page->form->DHTML1->DocumentHTML();
        QVERIFY(html.contains(QStringLiteral("name=\"description\"")));
        QVERIFY(html.contains(QStringLiteral("charset=windows-1256")));
    }

    void withoutImagesFolderTheBackgroundStays()
    {
        QVERIFY(m_page->open(pageWith(kBlockHead, QStringLiteral("<body background=\"old.gif\">"),
                                      QStringLiteral("<p>x</p>")),
                             false));
        frmProp *dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(!dialog->txtBImage->isEnabled());
        QVERIFY(!dialog->cmdBrowse->isEnabled());
        QVERIFY(!dialog->chkFix->isEnabled());
        QVERIFY(dialog->txtBImage->text().isEmpty());
        QCOMPARE(dialog->Label1->text(),
                 QStringLiteral("لا يمكنك إضافة صورة خلفية الآن .. لتمكين إضافة صورة خلفية للصفحة اذهب إلى قائمة ملف "
                                "واختر خصائص حفظ الصفحة."));
        QVERIFY(pressAndWaitGone<QPushButton>(dialog, QStringLiteral("cmdOK")));
        // With the box disabled, OK writes no background, so the old value stays.
        QCOMPARE(body().attribute(QStringLiteral("background")), QStringLiteral("old.gif"));
    }

    void browsedBackgroundIsCopiedAndApplyReminds()
    {
        QVERIFY(m_page->open(pageWith(kBlockHead, QStringLiteral("<body>"), QStringLiteral("<p>x</p>"))));
        // A picture outside the page's folders, which Apply must copy into the images folder.
        const QString picture = m_page->pictureOutside(QStringLiteral("sky.jpg"));
        ChosenFile chosen(picture);
        // ChosenFile answers the file dialog with that picture and records each request, and
        // ScriptedAsker records the message texts shown.
        ScriptedAsker asker;
        frmProp *dialog = openDialog();
        QVERIFY(dialog);
        dialog->cmdBrowse->click();
        QCOMPARE(chosen.requests.size(), 1);
        QCOMPARE(chosen.requests.first().title, QStringLiteral("اختر صورة"));
        QCOMPARE(chosen.requests.first().filter,
                 QStringLiteral("GIF صور|*.gif|JPEG صور|*.jpg|صور نقطية|*.bmp|TIFF صور|*.tif;*.tiff|جميع الملفات|*.*"));
        QCOMPARE(dialog->txtBImage->text(), picture);
        dialog->cmdApply->click();

        // The attribute is written relative to the page, under images/, not as the picture's full
        // path.
        QCOMPARE(body().attribute(QStringLiteral("background")), QStringLiteral("images/sky.jpg"));
        QVERIFY(QFile::exists(m_page->form->folders.imagesFolderPath + QStringLiteral("/sky.jpg")));
        // The reminder ends with the folder the page must be saved in for the background to show.
        QCOMPARE(asker.texts(),
                 QStringList{QStringLiteral(" إذا لم تظهر الصورة الخلفية فيجب حفظ الصفحة حتى تظهر الصورة الخلفية\r\n"
                                            "يجب حفظ الصفحة في المسار التالي\r\n")
                             + m_page->form->folders.pageFolder});
        QVERIFY(dialog->isVisible()); // Apply leaves it open
        dialog->close();
    }

    void marginBoxesTakeDigitsOnly_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("top") << QStringLiteral("txtTop");
        QTest::newRow("bottom") << QStringLiteral("txtBottom");
        QTest::newRow("left") << QStringLiteral("txtLeft");
        QTest::newRow("right") << QStringLiteral("txtRight");
    }
    void marginBoxesTakeDigitsOnly()
    {
        QFETCH(QString, box);
        QVERIFY(m_page->open(pageWith(kBlockHead, QStringLiteral("<body>"), QStringLiteral("<p>x</p>"))));
        frmProp *dialog = openDialog();
        QVERIFY(dialog);
        auto *edit = dialog->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        edit->clear();
        // Letters and the minus sign are dropped as they are typed, while backspace still edits
        // normally.
        QTest::keyClicks(edit, QStringLiteral("1a2-"));
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("1"));
    }

    void fromTheSourceViewBothEditsSurvive()
    {
        QVERIFY(m_page->open(pageWith(kBlockHead, QStringLiteral("<body>"), QStringLiteral("<p>x</p>"))));
        // View 1 is the source view. An edit made there must reach the design document when the
        // dialog opens, and the dialog's own writes must not undo it.
        switchTo(m_page->form.get(), 1);
        SourceView *source = m_page->form->sourceView();
        const int at = int(source->sourceText().indexOf(QStringLiteral("<p>x</p>")));
        QVERIFY(at > 0);
        source->setSel(at, 0);
        source->replaceSelection(QStringLiteral("<p>من المصدر</p>"));

        frmProp *dialog = openDialog();
        QVERIFY(dialog);
        // Opening the dialog from the source view switches the form back to the design view.
        QCOMPARE(m_page->form->view(), quorvel::View::Design);
        dialog->pic2->setColor(0x0000FF);
        QVERIFY(pressAndWaitGone<QPushButton>(dialog, QStringLiteral("cmdOK")));
        QVERIFY(m_page->form->DHTML1->DocumentHTML().contains(QStringLiteral("من المصدر")));
        // 0x0000FF is red in the picker's layout, written as #FF0000.
        QCOMPARE(body().attribute(QStringLiteral("text")), QStringLiteral("#FF0000"));
    }

    void englishIsSavedInWindows1252()
    {
        QVERIFY(m_page->open(pageWith(kBlockHead, QStringLiteral("<body>"), QStringLiteral("<p>سلام</p>"))));
        frmProp *dialog = openDialog();
        QVERIFY(dialog);
        // Option2 chooses English, which saves the page as windows-1252.
        dialog->Option2->setChecked(true);
        QVERIFY(pressAndWaitGone<QPushButton>(dialog, QStringLiteral("cmdOK")));
        const QString saved = m_page->dir.filePath(QStringLiteral("saved.htm"));
        QCOMPARE(m_page->form->DHTML1->SaveDocument(saved), 0);
        const QByteArray bytes = readFile(saved);
        QVERIFY(bytes.contains("charset=windows-1252"));
        QVERIFY(bytes.contains("content=\"ar-sa\""));
        // Arabic letters that windows-1252 can't hold are saved as numeric character references.
        QVERIFY2(bytes.contains("&#1587;&#1604;&#1575;&#1605;"), bytes.constData()); // سلام
        // Opened again, the dialog starts from the page's own encoding.
        frmProp *again = openDialog();
        QVERIFY(again);
        QVERIFY(again->Option2->isChecked());
        again->close();
    }

    void modelessWritesToThePageActiveThen()
    {
        QVERIFY(m_page->open(pageWith(kBlockHead, QStringLiteral("<body>"), QStringLiteral("<p>x</p>"))));
        frmProp *dialog = openDialog(true);
        QVERIFY(dialog);
        // A second modeless request returns the dialog already open instead of making another.
        QCOMPARE(openDialog(true), dialog); // one at a time
        m_page->host.active = nullptr;      // no page active when OK is pressed
        dialog->txtTitle->setText(QStringLiteral("لا شيء"));
        QVERIFY(pressAndWaitGone<QPushButton>(dialog, QStringLiteral("cmdOK")));
        // With no active page when OK is pressed, nothing is written and the title stays as it
        // was.
        QCOMPARE(m_page->form->DHTML1->DocumentTitle(), QStringLiteral("جديد"));
    }

    void cancelWritesNothing()
    {
        QVERIFY(m_page->open(pageWith(kBlockHead, QStringLiteral("<body>"), QStringLiteral("<p>x</p>"))));
        const QString before = m_page->form->DHTML1->DocumentHTML();
        frmProp *dialog = openDialog();
        QVERIFY(dialog);
        dialog->txtTitle->setText(QStringLiteral("آخر"));
        dialog->pic1->setColor(0);
        QVERIFY(pressAndWaitGone<QPushButton>(dialog, QStringLiteral("cmdCancel")));
        // Cancel leaves the document text identical, even after the title and a colour were
        // changed in the dialog.
        QCOMPARE(m_page->form->DHTML1->DocumentHTML(), before);
    }
};

QTEST_MAIN(TestPageProperties)
#include "test_pageproperties.moc"
