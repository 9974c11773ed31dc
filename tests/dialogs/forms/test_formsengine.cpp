// The form menu's insertions on the real engine: each gadget put into a page, then shown
// as a browser shows it, runs without a script error and does its job; and the menu
// dialog, whose preview is a web view.

#include "../../document/test_frmmain_fixture.h"

#include "commandui.h"
#include "form4.h"
#include "frmmain1.h"
#include "mfrmprogram.h"
#include "gadgetinsertion.h"
#include "gadgets.h"
#include "menucode.h"
#include "menustyle.h"

#include <inserthtml.h>
#include <modeless.h>
#include <pagefiles.h>
#include <settingsstore.h>

#include <QEventLoop>
#include <QJsonArray>
#include <QAction>
#include <QMenu>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>

using namespace quorvel::forms;

namespace {

// The preview page with a record of script errors and of where scripts tried to go.
class RecordingPreviewPage : public PreviewPage
{
public:
    using PreviewPage::PreviewPage;
    QStringList errors;
    QList<QUrl> navigations;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        if (level == ErrorMessageLevel)
            errors << QStringLiteral("%1 (%2:%3)").arg(message, source).arg(line);
    }
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        const bool accepted = PreviewPage::acceptNavigationRequest(url, type, isMainFrame);
        if (!accepted && isMainFrame)
            navigations << url;
        return accepted;
    }
};

QVariant runScript(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        loop.quit();
    });
    loop.exec();
    return result;
}

// A call of the probe with its arguments passed as JSON.
QVariant probe(QWebEnginePage *page, const QString &function, const QJsonArray &arguments = {})
{
    const QString args = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    return runScript(page, QStringLiteral("gadgetProbe.%1.apply(null, %2)").arg(function, args));
}

// Types into a field as the user does (textEdited follows).
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QString probeSource()
{
    QFile file(QStringLiteral(QUORVEL_GADGET_PROBE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Drives the real document window and web engine through each form-menu insertion, then inspects
// the resulting page with the injected probe script and the recording page. Message boxes go to
// m_asker instead of the screen. Insertions go through m_host, which must point at the live
// window.
class TestFormsEngine : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application, so whatever engine setup
    // prepareEngineTestMain performs happens early enough to take effect.
    static void initMain() { prepareEngineTestMain(); }

private:
    // Holds the settings file and every page file written by the tests; it is removed with the
    // test object.
    QTemporaryDir m_dir;
    RecordingHost m_host;
    // Records each message box as icon, title and text; tests clear its list first because one
    // instance serves every test.
    std::unique_ptr<ScriptedAsker> m_asker;
    std::unique_ptr<frmMain> m_form;
    QWebEngineProfile *m_profile = nullptr;
    // Rebuilt by each showInPreview call, so a test only sees errors and navigations from its own
    // page.
    std::unique_ptr<RecordingPreviewPage> m_page;
    // Pre-incremented in openPage, so pages are named page1.htm, page2.htm and so on, and no test
    // reuses another's file.
    int m_pageCount = 0;

    // A fresh page holding one paragraph, the caret in it, the design view shown.
    bool openPage()
    {
        // The host pointer is cleared before the window is destroyed, so the host never refers to
        // a deleted form.
        m_host.active = nullptr;
        m_form.reset();
        const QString path = m_dir.filePath(QStringLiteral("page%1.htm").arg(++m_pageCount));
        m_form = showPageWindow(m_host, path, QStringLiteral("<p id=\"here\">نص</p>"));
        return m_form != nullptr;
    }

    // Shows the page in the document window's preview, then in the recording page (the
    // same temporary file the preview shows). False when it fails to load.
    bool showInPreview()
    {
        // The spy is armed before switching, so a load that finishes inside switchTo is still
        // caught; the isEmpty check then skips the wait.
        QSignalSpy shown(m_form->webPreview, &QWebEngineView::loadFinished);
        switchTo(m_form.get(), 2);
        if (shown.isEmpty() && !shown.wait(10000))
            return false;
        // A second page on the same profile loads the same file, because only this subclass
        // records console errors and refused navigations.
        m_page = std::make_unique<RecordingPreviewPage>(m_profile);
        QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
        m_page->showFile(m_form->temporaryFile());
        // loadFinished carries an ok flag as its first argument; a page that loaded but failed
        // also returns false here.
        if (!loaded.wait(10000) || !loaded.constFirst().constFirst().toBool())
            return false;
        // Injected only after loading, so the gadget's own page scripts already exist when the
        // probe attaches; the script's result is ignored.
        runScript(m_page.get(), probeSource());
        return true;
    }

private Q_SLOTS:
    // The settings path is redirected into the temporary directory before any window is built, so
    // no test reads or writes the user's real settings.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        quorvel::setSettingsFilePath(m_dir.filePath(QStringLiteral("config/Zelvani.ini")));
        m_asker = std::make_unique<ScriptedAsker>();
        m_profile = createPreviewProfile(this);
    }

    // The recording page goes first because it was built on the shared profile; the window follows
    // once the host no longer points at it.
    void cleanup()
    {
        m_page.reset();
        m_host.active = nullptr;
        m_form.reset();
    }

    // Every page is released before the profile is deleted, because a web page must not outlive
    // the profile it was created with.
    void cleanupTestCase()
    {
        m_page.reset();
        m_form.reset();
        delete m_profile;
        m_profile = nullptr;
    }

    // Each catalogue entry becomes a row named after its command, so a failure report names the
    // gadget.
    void gadgetInPreview_data()
    {
        QTest::addColumn<QString>("command");
        for (const Gadget &gadget : gadgetCatalogue())
            QTest::newRow(gadget.command) << QString::fromLatin1(gadget.command);
    }

    // Every gadget: inserted in the design view, shown in the preview, no script error,
    // the page text keeps the gadget (a full stop before each script).
    void gadgetInPreview()
    {
        QFETCH(QString, command);
        QVERIFY(openPage());
        insertGadget(&m_host, command);
        QVERIFY(showInPreview());
        // A short wait lets onload handlers and timers run and report errors before the first
        // check.
        QTest::qWait(300);
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join(QLatin1Char('\n'))));

        if (command == QLatin1String("backword")) {
            QCOMPARE(probe(m_page.get(), QStringLiteral("buttons")).toString(), QStringLiteral("=للخلف |=للأمام"));
        } else if (command == QLatin1String("flashingtext")) {
            QCOMPARE(probe(m_page.get(), QStringLiteral("buttons")).toString(), QStringLiteral("Print=اطبع الصفحة"));
            QSignalSpy printing(m_page.get(), &QWebEnginePage::printRequested);
            probe(m_page.get(), QStringLiteral("pressButton"), {QStringLiteral("Print")});
            // Pressing the probe's Print button must raise exactly one print request within three
            // seconds; QTRY polls because the request arrives asynchronously.
            QTRY_COMPARE_WITH_TIMEOUT(printing.size(), 1, 3000);
        } else if (command == QLatin1String("clacut")) {
            // Each call feeds the keys in order: 7 * 6 = gives 42, while a clear key followed by *
            // 5 = must give the calculator's error text.
            QCOMPARE(probe(m_page.get(), QStringLiteral("calculate"), QJsonArray{QJsonArray{"7", "*", "6", "="}}).toString(),
                     QStringLiteral("42"));
            QCOMPARE(probe(m_page.get(), QStringLiteral("calculate"), QJsonArray{QJsonArray{"C", "*", "5", "="}}).toString(),
                     QStringLiteral("Error!"));
        } else if (command == QLatin1String("clocks")) {
            // A twelve-hour time after the label: the hour runs 1 to 12 with no leading zero,
            // minutes and seconds take two digits, then AM or PM.
            const QRegularExpression time(QStringLiteral("^الوقت هو:\\s*(1[0-2]|[1-9]):[0-5]\\d:[0-5]\\d (AM|PM)$"));
            const QString first = probe(m_page.get(), QStringLiteral("clock")).toString();
            QVERIFY2(time.match(first).hasMatch(), qPrintable(first));
            // The reading must differ from the first one within three seconds, which shows the
            // clock is ticking rather than drawn once.
            QTRY_VERIFY_WITH_TIMEOUT(probe(m_page.get(), QStringLiteral("clock")).toString() != first, 3000);
        } else if (command == QLatin1String("backcolore")) {
            // The argument is an index into the gadget's colour choices; index 5 must yield red
            // and index 10 must yield rgb(95, 158, 160).
            QCOMPARE(probe(m_page.get(), QStringLiteral("chooseColour"), {5}).toString(), QStringLiteral("rgb(255, 0, 0)"));
            QCOMPARE(probe(m_page.get(), QStringLiteral("chooseColour"), {10}).toString(),
                     QStringLiteral("rgb(95, 158, 160)"));
        } else if (command == QLatin1String("countvisit")) {
            QVERIFY(probe(m_page.get(), QStringLiteral("bodyText")).toString().contains(QStringLiteral("أهلا بك")));
            QCOMPARE(probe(m_page.get(), QStringLiteral("hiddenSaved")).toString(), QStringLiteral("hidden=1"));
        } else if (command == QLatin1String("datasheet")) {
            // The component does not load here: its grid shows instead, a header row and 14.
            const QVariantList grid = probe(m_page.get(), QStringLiteral("sheet")).toList();
            // Three numbers come back: a width that must equal 713, a second size above 200, and
            // 15 rows, the header plus 14.
            QCOMPARE(grid.size(), 3);
            QCOMPARE(grid.at(0).toInt(), 713);
            QVERIFY(grid.at(1).toInt() > 200);
            QCOMPARE(grid.at(2).toInt(), 15);
        }
        // Checked again because pressing buttons and running the calculator can raise errors after
        // the first check.
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join(QLatin1Char('\n'))));
    }

    // Each row gives the menu command, the name of the form it inserts and the address prefix the
    // submit must reach.
    void searchBox_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("address");
        QTest::newRow("AltaVista") << "saltavista" << "searchaltavista" << "https://search.yahoo.com/search?q=";
        QTest::newRow("Excite") << "sexcite" << "searchexcite" << "https://results.excite.com/serp?q=";
        QTest::newRow("Infoseek") << "sInfoseek" << "searchinfoseek" << "https://websearch.rakuten.co.jp/Web?qt=";
        QTest::newRow("Lycos") << "sLycos" << "searchlycos" << "https://search.lycos.com/web/?q=";
        QTest::newRow("Yahoo") << "sYahoo" << "searchyahoo" << "https://search.yahoo.com/search?p=";
    }

    // The words, lower case, with "+" for each blank, follow the engine's address.
    void searchBox()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QString, address);
        QVERIFY(openPage());
        insertGadget(&m_host, command);
        QVERIFY(showInPreview());
        // The two blanks in "Web  Pages" each become a plus and the words are lower-cased, so the
        // query ends in "web++pages".
        probe(m_page.get(), QStringLiteral("search"), {form, QStringLiteral("Web  Pages")});
        // Form submission is asynchronous, so the test polls until the refused navigation is
        // recorded.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->navigations.size(), 1, 5000);
        QCOMPARE(m_page->navigations.constFirst(), QUrl(address + QStringLiteral("web++pages")));
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join(QLatin1Char('\n'))));
    }

    // The menu dialog's checks: each an information box with an empty title, the focus
    // where the text is missing; the duplicate test counts case.
    void menuAdding()
    {
        m_asker->asked.clear();
        // A QPointer lets the test see whether the dialog later deletes itself.
        QPointer<frmMain1> dialog = new frmMain1(&m_host);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *text = dialog->findChild<QLineEdit *>(QStringLiteral("menutext"));
        auto *address = dialog->findChild<QLineEdit *>(QStringLiteral("menudir"));
        auto *redirect = dialog->findChild<QCheckBox *>(QStringLiteral("redirect"));
        auto *add = dialog->findChild<QPushButton *>(QStringLiteral("Command4"));
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("menuitems"));
        QCOMPARE(address->text(), QStringLiteral("http://"));

        // The first click with empty text produces the first message; after that, Home with
        // index.htm is added and both fields are emptied.
        text->clear();
        add->click();
        text->setText(QStringLiteral("Home"));
        address->setText(QStringLiteral("index.htm"));
        add->click();
        QCOMPARE(text->text(), QString());
        QCOMPARE(address->text(), QString());
        // Adding the same text again is refused as a duplicate, with focus on the text field,
        // whereas "home" below differs in case and is accepted.
        text->setText(QStringLiteral("Home"));
        address->setText(QStringLiteral("other.htm"));
        add->click();
        QCOMPARE(dialog->focusWidget(), text);
        text->setText(QStringLiteral("home"));
        address->setText(QStringLiteral("h.htm"));
        add->click();
        // "B" with an empty address is refused with the third message and focus on the address
        // field.
        text->setText(QStringLiteral("B"));
        address->clear();
        add->click();
        QCOMPARE(dialog->focusWidget(), address);
        // Unchecking redirect disables the address field and paints it grey, so the add that
        // follows succeeds with no address.
        redirect->setChecked(false);
        QVERIFY(!address->isEnabled());
        QCOMPARE(address->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
        add->click();
        redirect->setChecked(true);
        QVERIFY(address->isEnabled());

        // Exactly three messages, in the order the refused adds happened; accepted adds show no
        // box.
        QCOMPARE(m_asker->texts(), (QStringList{QStringLiteral("الرجاء إدخال النص لبند القائمة الجديد"),
                                                QStringLiteral("هذا البند موجود مسبقا"),
                                                QStringLiteral("الرجاء إدخال عنوان الوصلة للبند")}));
        for (const quorvel::Message &message : std::as_const(m_asker->asked)) {
            QCOMPARE(message.icon, QMessageBox::Information);
            QCOMPARE(message.title, QString());
        }
        QCOMPARE(list->count(), 3);
        // Each add selects the new row, so the third item, index 2, is current.
        QCOMPARE(list->currentRow(), 2);
        const QList<MenuItem> items = dialog->menuItems().items();
        // An item holds its text, a shown line "address - target label" and a value
        // "address;target index"; the default target is index 0.
        QCOMPARE(items.at(0), (MenuItem{QStringLiteral("Home"), QStringLiteral("index.htm - نفس الاطار"),
                                        QStringLiteral("index.htm;0")}));
        QCOMPARE(items.at(1).text, QStringLiteral("home"));
        // An item added without redirect has an empty shown line and an empty value.
        QCOMPARE(items.at(2), (MenuItem{QStringLiteral("B"), QString(), QString()}));
        delete dialog;
    }

    // Delete with nothing chosen warns; otherwise the item leaves the lists, the last one
    // is selected and the address field emptied. Typing an address changes only the line
    // shown, not the option value.
    void menuDeleteAndAddress()
    {
        m_asker->asked.clear();
        QPointer<frmMain1> dialog = new frmMain1(&m_host);
        dialog->show();
        // Delete with no row chosen must produce one warning box and change nothing.
        auto *remove = dialog->findChild<QPushButton *>(QStringLiteral("Command6"));
        remove->click();
        QCOMPARE(m_asker->asked.size(), 1);
        QCOMPARE(m_asker->asked.constFirst().text, QStringLiteral("الرجاء اختيار بند"));
        QCOMPARE(m_asker->asked.constFirst().icon, QMessageBox::Warning);
        QCOMPARE(m_asker->asked.constFirst().title, QString());

        auto *text = dialog->findChild<QLineEdit *>(QStringLiteral("menutext"));
        auto *address = dialog->findChild<QLineEdit *>(QStringLiteral("menudir"));
        auto *target = dialog->findChild<QComboBox *>(QStringLiteral("target"));
        auto *add = dialog->findChild<QPushButton *>(QStringLiteral("Command4"));
        const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        // Adds A, B and C with addresses a.htm, b.htm and c.htm and targets 0, 1 and 2, so each
        // item has its own target label.
        for (int i = 0; i < names.size(); ++i) {
            text->setText(names.at(i));
            address->setText(names.at(i).toLower() + QStringLiteral(".htm"));
            target->setCurrentIndex(i);
            add->click();
        }
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("menuitems"));
        auto *selected = dialog->findChild<QLineEdit *>(QStringLiteral("dirselected"));
        // The shown-line field follows the current row, which is C, the last one added.
        QCOMPARE(selected->text(), QStringLiteral("c.htm - نافذة جديدة"));
        list->setCurrentRow(1);
        QCOMPARE(selected->text(), QStringLiteral("b.htm - إطار جديد"));
        // Typing replaces only the shown line: item B keeps its value "b.htm;1" while its shown
        // text becomes "x.htm".
        typeInto(selected, QStringLiteral("x.htm"));
        QCOMPARE(dialog->menuItems().items().at(1),
                 (MenuItem{QStringLiteral("B"), QStringLiteral("x.htm"), QStringLiteral("b.htm;1")}));
        list->setCurrentRow(0);
        remove->click();
        // The count stays at one, so a delete with a row chosen raises no warning.
        QCOMPARE(m_asker->asked.size(), 1);
        QCOMPARE(list->count(), 2);
        // After row 0 of three is deleted, two rows remain and row 1, C, is current; the
        // shown-line field is emptied.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("C"));
        QCOMPARE(selected->text(), QString());
        QCOMPARE(dialog->menuItems().items().constFirst().text, QStringLiteral("B"));
        list->setCurrentRow(1);
        remove->click();
        list->setCurrentRow(0);
        remove->click();
        // Deleting the last two leaves both the item model and the list empty, with no current
        // row.
        QVERIFY(dialog->menuItems().isEmpty());
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->currentRow(), -1);
        delete dialog;
    }

    // Insert: a name is needed; then the menu code goes to the page and the dialog goes.
    // Each opening turns the style off.
    void menuInsert()
    {
        m_asker->asked.clear();
        // The shared style flag is turned off first, so the check after construction proves that
        // opening the dialog turns it back on.
        sharedMenuStyle().useDefault = false;
        QPointer<frmMain1> dialog = new frmMain1(&m_host);
        QVERIFY(sharedMenuStyle().useDefault);
        dialog->show();
        QStringList inserted;
        // The hook captures the HTML instead of writing it into a page; it is cleared before the
        // test ends so later tests insert for real.
        setInsertHook([&](DocumentHost *, const QString &html, InsertOptions) { inserted << html; });
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("menuname"));
        QCOMPARE(name->text(), QStringLiteral("القائمة"));
        name->clear();
        auto *insert = dialog->findChild<QPushButton *>(QStringLiteral("Command1"));
        insert->click();
        QCOMPARE(m_asker->texts(), QStringList{QStringLiteral("الرجاء ادخال اسم للقائمة")});
        QCOMPARE(m_asker->asked.constFirst().icon, QMessageBox::Information);
        QCOMPARE(dialog->focusWidget(), name);
        // A refused insert must not reach the hook at all.
        QVERIFY(inserted.isEmpty());
        name->setText(QStringLiteral("nav"));
        dialog->findChild<QLineEdit *>(QStringLiteral("menutext"))->setText(QStringLiteral("Home"));
        dialog->findChild<QLineEdit *>(QStringLiteral("menudir"))->setText(QStringLiteral("index.htm"));
        dialog->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        // The expected code comes from the same generator with a default style, so the inserted
        // text must match it exactly.
        const QString expected = GenerateMenuCode(QStringLiteral("nav"), dialog->menuItems().items(), MenuStyle{});
        insert->click();
        setInsertHook({});
        QCOMPARE(inserted, QStringList{expected});
        // Running deferred deletes carries out the dialog's own deleteLater; the QPointer then
        // reads null, which shows that inserting closed the dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    // The live preview: the menu written to menupreview.html and shown; the file goes
    // with the dialog.
    void menuPreview()
    {
        // Any old file is removed first, so the exists check proves that this dialog wrote it.
        const QString path = frmMain1::previewFilePath();
        QFile::remove(path);
        QPointer<frmMain1> dialog = new frmMain1(&m_host);
        // The spy is connected before show, because showing the dialog is what triggers the first
        // write.
        QSignalSpy written(dialog.data(), &frmMain1::previewWritten);
        dialog->show();
        QVERIFY(written.wait(5000));
        QVERIFY(QFile::exists(path));
        dialog->findChild<QLineEdit *>(QStringLiteral("menutext"))->setText(QStringLiteral("صفحة"));
        dialog->findChild<QLineEdit *>(QStringLiteral("menudir"))->setText(QStringLiteral("a.htm"));
        dialog->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QVERIFY(written.wait(5000));
        // The file must contain an option whose value is the address joined to target index 0.
        QVERIFY(QString::fromUtf8(readFile(path)).contains(QStringLiteral("<option value=\"a.htm;0\">صفحة</option>")));
        auto *view = dialog->findChild<QWebEngineView *>(QStringLiteral("menupreview"));
        // The web view loads asynchronously, so the test polls the DOM until the select carrying
        // the default menu name has one option.
        QTRY_COMPARE_WITH_TIMEOUT(runScript(view->page(), QStringLiteral("document.getElementsByName('القائمة')[0].options.length")).toInt(), 1, 5000);
        // Closing through Command2 must both delete the dialog and remove the preview file.
        dialog->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        QVERIFY(!QFile::exists(path));
    }

    // Inserted from the raw-HTML dialog into the source view, the text stays selected.
    void rawHtmlSelectedInSourceView()
    {
        QVERIFY(openPage());
        switchTo(m_form.get(), 1);
        QPlainTextEdit *source = m_form->rt1;
        // The caret is placed before the paragraph text, with nothing selected, so the insert adds
        // text rather than replacing any.
        const int at = int(source->toPlainText().indexOf(QStringLiteral("نص")));
        QTextCursor cursor = source->textCursor();
        cursor.setPosition(at);
        source->setTextCursor(cursor);
        QPointer<Form4> dialog = new Form4(&m_host);
        dialog->show();
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->setPlainText(QStringLiteral("<b>x</b><Script>1</Script>"));
        dialog->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        // The inserted text comes back selected as the editor changed it: a full stop now precedes
        // the script and the opening tag is lower-cased.
        QCOMPARE(source->textCursor().selectedText(), QStringLiteral("<b>x</b>.<script>1</Script>"));
        QCOMPARE(source->textCursor().selectionStart(), at);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    // The main window provides every command of the form menu, the gadgets and the two
    // dialogs; the three items without a function are there, hidden.
    void mainWindowCommands()
    {
        MfrmProgram w;
        // Every opener command of the form menu must be registered with the main window.
        for (const char *name : {"fille1", "fille2", "fille10", "fille3", "fille4", "fille5", "fille6", "frmMain1",
                                 "fille8", "fille9", "Form4"})
            QVERIFY2(w.isProvided(QLatin1String(name)), name);
        for (const Gadget &gadget : gadgetCatalogue())
            QVERIFY2(w.isProvided(QLatin1String(gadget.command)), gadget.command);
        // The three items exist as actions but are hidden; a null action fails here as well.
        for (const char *name : {"textwrite", "texttips", "fadetext"}) {
            QAction *item = w.commands().action(QLatin1String(name));
            QVERIFY2(item && !item->isVisible(), name);
        }
        QCOMPARE(w.commands().action(QStringLiteral("textwrite"))->text(), QStringLiteral("نص كآلة كاتبة..."));
        QCOMPARE(w.commands().action(QStringLiteral("texttips"))->text(), QStringLiteral("وصلة بتعليق..."));
        QCOMPARE(w.commands().action(QStringLiteral("fadetext"))->text(), QStringLiteral("نص متعدد الألوان..."));
        // Besides being hidden, fadetext is also disabled.
        QVERIFY(!w.commands().action(QStringLiteral("fadetext"))->isEnabled());
        // Each hidden item still sits in its own menu, so showing it later needs no extra wiring.
        QVERIFY(w.commands().menu(QStringLiteral("anothers"))->actions().contains(w.commands().action(QStringLiteral("textwrite"))));
        QVERIFY(w.commands().menu(QStringLiteral("insertr"))->actions().contains(w.commands().action(QStringLiteral("fadetext"))));
    }

    // The openers act only on a page in the design or source view; a dialog already open
    // comes up again instead of a second one.
    void mainWindowOpeners()
    {
        QStringList inserted;
        setInsertHook([&](DocumentHost *, const QString &html, InsertOptions) { inserted << html; });
        // Created on the heap and deleted at the end of the test; its timer is stopped so its
        // ticks cannot run during the checks.
        auto *w = new MfrmProgram;
        w->Timer1->stop();
        const auto run = [w](const char *name) { w->commands().action(QLatin1String(name))->trigger(); };
        // Looks up the open modeless dialog by its class name in the forms namespace; it returns
        // null when none is open.
        const auto open = [w](const QByteArray &kind) {
            return quorvel::openModeless(w, QByteArray("quorvel::forms::") + kind);
        };
        // The design view is applied with no page open, so none of the triggers below may insert
        // anything or open a dialog.
        w->ApplyViewState(quorvel::shell::DesignView);   // the items enabled, but no page behind them
        run("fille2");
        run("fille1");
        run("clocks");
        QVERIFY(!open("addtext"));
        QVERIFY(inserted.isEmpty());

        const QString path = m_dir.filePath(QStringLiteral("opened.htm"));
        writeFile(path, arabicPage(QStringLiteral("<p>نص</p>")));
        w->show();
        frmMain *form = OpenPage(*w, path);
        // Commands only act once the page's design view reports ready; the wait allows up to 15
        // seconds.
        QVERIFY(form && QTest::qWaitFor([form] { return form->isDesignReady(); }, 15000));
        w->ApplyViewState(quorvel::shell::DesignView);
        run("fille1");
        run("fille6");
        run("sYahoo");
        // The three triggers each insert exactly one fragment, in trigger order.
        QCOMPARE(inserted.size(), 3);
        QCOMPARE(inserted.at(0), QStringLiteral("<INPUT type=button value=Button event=onclick >"));
        QCOMPARE(inserted.at(1), QStringLiteral("<LABEL>عنوان</LABEL>"));
        QCOMPARE(inserted.at(2), gadgetText(QStringLiteral("sYahoo")));
        run("fille2");
        QDialog *first = open("addtext");
        QVERIFY(first);
        // A second trigger must bring back the same dialog rather than build another one.
        run("fille2");
        QCOMPARE(open("addtext"), first);
        run("fille7");
        QVERIFY(open("frmMain1"));
        run("htmtext");
        QVERIFY(open("Form4"));
        // All three dialogs are closed, and their deferred deletes run before the view changes.
        first->close();
        open("frmMain1")->close();
        open("Form4")->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        switchTo(form, 2);
        // With the preview shown, the openers act neither by inserting nor by opening dialogs, so
        // the count stays at three.
        w->ApplyViewState(quorvel::shell::PreviewView);
        run("fille9");
        run("fille1");
        QVERIFY(!open("adddive"));
        QCOMPARE(inserted.size(), 3);
        setInsertHook({});
        delete w;
    }

    // The clock put into the source view over a selection arrives whole, body tag first.
    void clockInSourceView()
    {
        QVERIFY(openPage());
        switchTo(m_form.get(), 1);
        QPlainTextEdit *source = m_form->rt1;
        const QString before = source->toPlainText();
        const int at = int(before.indexOf(QStringLiteral("نص")));
        // The source text has markup before the paragraph, so the text's position must be past the
        // start.
        QVERIFY(at > 0);
        QTextCursor cursor = source->textCursor();
        cursor.setPosition(at);
        // Selects the two-character paragraph text, which the gadget must replace.
        cursor.setPosition(at + 2, QTextCursor::KeepAnchor);
        source->setTextCursor(cursor);
        insertGadget(&m_host, QStringLiteral("clocks"));
        QString clock = gadgetText(QStringLiteral("clocks"));
        // Both sides are normalised to LF because the gadget text may contain CRLF, while the
        // editor's plain text may not.
        clock.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QString after = source->toPlainText();
        after.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // The whole gadget must begin exactly where the selection started.
        QCOMPARE(after.mid(at, clock.size()), clock);
        QVERIFY(after.mid(at).startsWith(QStringLiteral("<BODY ONLOAD=\"show5()\">")));
        // The original paragraph is gone, so the selection was replaced rather than kept beside
        // the gadget.
        QVERIFY(!after.contains(QStringLiteral("<p id=\"here\">نص</p>")));
    }
};

QTEST_MAIN(TestFormsEngine)
#include "test_formsengine.moc"
