// The form menu's dialogs, the style dialog of the drop-down menu and the raw-HTML dialog
// as widgets: what their fields insert, their checks and messages, and how they close.
// Insertions and message boxes are taken by the kit's hooks.

#include "addcheck.h"
#include "adddive.h"
#include "addform.h"
#include "addline.h"
#include "addmultitext.h"
#include "addtext.h"
#include "form4.h"
#include "frmstyle.h"
#include "menustyle.h"

#include <inserthtml.h>
#include <messages.h>
#include <tinzel/colorpicker.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel::forms;

namespace {

// What the dialogs handed on: the inserted texts with their options, and the messages.
struct Recorder {
    // Each text handed to the insert hook, in call order; options holds the matching InsertOptions
    // at the same index.
    QStringList inserted;
    QList<InsertOptions> options;
    QList<quorvel::Message> messages;

    // Both hooks capture this, so the recorder must be created before the dialog acts and must
    // outlive every insertion or message it is meant to catch.
    Recorder()
    {
        // The DocumentHost argument is ignored; only the built text and its options are kept.
        setInsertHook([this](DocumentHost *, const QString &html, InsertOptions o) {
            inserted << html;
            options << o;
        });
        // Returning Ok answers any question a dialog asks as if the user pressed Ok, without a
        // real message box appearing.
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            messages << message;
            return QMessageBox::Ok;
        });
    }
    // Clearing the hooks stops later tests from writing into a recorder that no longer exists.
    ~Recorder()
    {
        setInsertHook({});
        quorvel::setMessageHook({});
    }
    // The hooks point at this object, so a copy would share them, and its destructor would clear
    // the original's hooks.
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;
};

// Builds a parentless dialog for a kind name; any name not matched, "Form4" included, yields a
// Form4. The caller holds the pointer, but a dialog that closes itself may delete it, which is why
// the tests watch it through QPointer.
QDialog *makeDialog(const QString &kind)
{
    if (kind == QLatin1String("addtext"))
        return new addtext(nullptr);
    if (kind == QLatin1String("addmultitext"))
        return new addmultitext(nullptr);
    if (kind == QLatin1String("addcheck"))
        return new addcheck(nullptr);
    if (kind == QLatin1String("addradio"))
        return new addradio(nullptr);
    if (kind == QLatin1String("addform"))
        return new addform(nullptr);
    if (kind == QLatin1String("addline"))
        return new addline(nullptr);
    if (kind == QLatin1String("adddive"))
        return new adddive(nullptr);
    return new Form4(nullptr);
}

// Sets a control as the user would: a text, a choice ("1" ticks), an edited list text,
// or a picker's colour ("#RRGGBB", with its Click after the palette closes; "#RRGGBB!"
// without the Click).
void setControl(QDialog *dialog, const QString &name, const QString &value)
{
    // findChild searches all descendants by objectName; a failed check prints the name that was
    // not found.
    QWidget *control = dialog->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // Each branch uses the control's own setter, so its change signals fire as they would for a
    // user's edit.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(value);
    } else if (auto *text = qobject_cast<QPlainTextEdit *>(control)) {
        text->setPlainText(value);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        // Any value other than "1" unticks. Ticking a radio button unticks its auto-exclusive
        // siblings, which is how a single Option row picks one choice.
        button->setChecked(value == QLatin1String("1"));
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        list->setEditText(value);
    } else if (auto *picker = qobject_cast<ColorPicker *>(control)) {
        // left(7) drops a trailing '!', so "#102030!" parses as #102030.
        const QColor color(value.left(7));
        // Red goes in the low byte and blue in the high: #102030 becomes 0x10 | 0x20<<8 | 0x30<<16
        // = 0x302010.
        picker->setColor(qint32(color.red() | color.green() << 8 | color.blue() << 16));
        // Only the Click makes the dialog read the picker: the "colour without a Click" row
        // expects the initial #E0E0E0 to remain.
        if (!value.endsWith(QLatin1Char('!')))
            Q_EMIT picker->Click();
    } else {
        QFAIL(qPrintable(QStringLiteral("no way to set %1").arg(name)));
    }
}

using Settings = QList<QPair<QString, QString>>;

// Runs pending deleteLater deletions now, so a QPointer to a dialog that scheduled its own
// deletion reads null within the same test, without an event loop.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Registers Settings so it can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Settings)

class TestFormsDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per dialog kind; the insert and cancel button names are per row because Form4 swaps
    // them.
    void captions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("insertName");
        QTest::addColumn<QString>("cancelName");
        QTest::newRow("addtext") << "addtext" << "إضافة نص" << "Command1" << "Command2";
        QTest::newRow("addmultitext") << "addmultitext" << "إضافة نص متعدد السطور" << "Command1" << "Command2";
        QTest::newRow("addcheck") << "addcheck" << "إضافة صندوق اختيار مربع" << "Command1" << "Command2";
        QTest::newRow("addradio") << "addradio" << "إضافة صندوق اختيار مدور" << "Command1" << "Command2";
        QTest::newRow("addform") << "addform" << "إضافة شكل" << "Command1" << "Command2";
        QTest::newRow("addline") << "addline" << "إضافة خط أفقي" << "Command1" << "Command2";
        QTest::newRow("adddive") << "adddive" << "إضافة مربع نص" << "Command1" << "Command2";
        // In Form4, Command2 inserts and Command1 cancels, the reverse of every other dialog.
        QTest::newRow("Form4") << "Form4" << "لصق شفرة HTML" << "Command2" << "Command1";
    }
    // Each dialog: its caption, right to left, Insert and Cancel; Cancel closes it and
    // inserts nothing.
    void captions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, insertName);
        QFETCH(QString, cancelName);
        Recorder recorder;
        QPointer<QDialog> dialog = makeDialog(kind);
        // The object name equals the kind string in every row, Form4 included.
        QCOMPARE(dialog->objectName(), kind);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        auto *insert = dialog->findChild<QPushButton *>(insertName);
        auto *cancel = dialog->findChild<QPushButton *>(cancelName);
        QVERIFY(insert && cancel);
        QCOMPARE(insert->text(), QStringLiteral("إدراج"));
        QCOMPARE(cancel->text(), QStringLiteral("إلغاء الأمر"));
        // The dialog is shown so the click reaches a visible button.
        dialog->show();
        QTest::mouseClick(cancel, Qt::LeftButton);
        flushDeletes();
        // Null only after deferred deletes are flushed, so Cancel schedules the dialog's deletion
        // rather than only hiding it.
        QVERIFY(dialog.isNull());
        QVERIFY(recorder.inserted.isEmpty());
    }

    // Settings are applied in the order listed; controls left unset keep their initial values.
    void inserts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("html");
        // Only the name is set, yet type is file and size 50: Option1, checked at start, stands
        // for file, and Text4 starts at 50.
        QTest::newRow("addtext q, file, 50") << "addtext" << Settings{{"Text1", "q"}}
                                             << "<input name=\"q\" type=\"file\" size=\"50\" value=\"\">";
        // Option2 picks password; Text2 becomes value and Text4 becomes size.
        QTest::newRow("addtext password")
            << "addtext" << Settings{{"Text1", "p"}, {"Text2", "v"}, {"Text4", "8"}, {"Option2", "1"}}
            << "<input name=\"p\" type=\"password\" size=\"8\" value=\"v\">";
        QTest::newRow("addtext plain text") << "addtext" << Settings{{"Option3", "1"}}
                                            << "<input name=\"\" type=\"text\" size=\"50\" value=\"\">";
        // Untouched, the colours come out as #000000 on #FFFFFF, with 5 rows and 40 columns.
        QTest::newRow("addmultitext initial colours")
            << "addmultitext" << Settings{{"Text1", "m"}, {"Text2", "سطر"}}
            << "<textarea name=\"m\" rows=\"5\" cols=\"40\" style=\"color: #000000;background-color: #FFFFFF\">"
               "سطر</textarea>";
        // Text3 sets rows and Text4 sets cols; each picker's colour is written as uppercase hex
        // once its Click fires.
        QTest::newRow("addmultitext chosen colours")
            << "addmultitext" << Settings{{"Text3", "2"}, {"Text4", "9"}, {"c1", "#FF0000"}, {"c2", "#00FF80"}}
            << "<textarea name=\"\" rows=\"2\" cols=\"9\" style=\"color: #FF0000;background-color: #00FF80\">"
               "</textarea>";
        // Name and value are written without quotes, a space precedes '>' when unticked, and the
        // caption follows the tag.
        QTest::newRow("addcheck not ticked")
            << "addcheck" << Settings{{"txtName", "a"}, {"txtValue", "1"}, {"txtCaption", "Yes"}}
            << "<input type=checkbox name=a value=1 >Yes";
        // An empty name is written as "", and the ticked box puts checked where the space was.
        QTest::newRow("addcheck ticked, empty name")
            << "addcheck" << Settings{{"txtValue", "1"}, {"Checked", "1"}}
            << "<input type=checkbox name=\"\" value=1 checked>";
        // A value with a space is quoted, while a plain name is not.
        QTest::newRow("addradio") << "addradio" << Settings{{"txtName", "g"}, {"txtValue", "a b"}, {"txtCaption", "نعم"}}
                                  << "<input type=radio name=g value=\"a b\" >نعم";
        QTest::newRow("addform") << "addform"
                                 << Settings{{"txtAction", "send.php"}, {"CoMethod", "Post"}, {"CoType", "text/plain"}}
                                 << "<Form action=send.php method=Post enctype=text/plain>";
        QTest::newRow("addline initial values") << "addline" << Settings{}
                                                << "<hr width=\"500\" size=\"3\" color=\"#E0E0E0\" align=\"center\">";
        QTest::newRow("addline right, colour after its Click")
            << "addline" << Settings{{"Option1", "1"}, {"ColorPicker1", "#102030"}}
            << "<hr width=\"500\" size=\"3\" color=\"#102030\" align=\"right\">";
        QTest::newRow("addline left, colour without a Click")
            << "addline" << Settings{{"Option3", "1"}, {"ColorPicker1", "#102030!"}}
            << "<hr width=\"500\" size=\"3\" color=\"#E0E0E0\" align=\"left\">";
        // Text1 gives the height and Text2 the width: "10" and "20" produce HEIGHT 10px and WIDTH
        // 20px in the next row.
        QTest::newRow("adddive initial values")
            << "adddive" << Settings{}
            << "<DIV style=\"WIDTH: 120px; POSITION: absolute; HEIGHT: 85px; BACKGROUND-COLOR: #C0C0C0\"></DIV>";
        QTest::newRow("adddive colour")
            << "adddive" << Settings{{"Text1", "10"}, {"Text2", "20"}, {"ColorPicker1", "#ABCDEF"}}
            << "<DIV style=\"WIDTH: 20px; POSITION: absolute; HEIGHT: 10px; BACKGROUND-COLOR: #ABCDEF\"></DIV>";
        // With Check2 ticked the expected tag lists HEIGHT first, has 30px for both sizes and no
        // BACKGROUND-COLOR, though this row sets no size field.
        QTest::newRow("adddive transparent") << "adddive" << Settings{{"Check2", "1"}}
                                             << "<DIV style=\"HEIGHT: 30px; POSITION: absolute; WIDTH: 30px\"></DIV>";
    }
    // Insert hands the built text on once and closes the dialog.
    void inserts()
    {
        QFETCH(QString, kind);
        QFETCH(Settings, settings);
        QFETCH(QString, html);
        Recorder recorder;
        QPointer<QDialog> dialog = makeDialog(kind);
        dialog->show();
        for (const auto &[name, value] : settings)
            setControl(dialog, name, value);
        // Command1 is the insert button for every kind in this table; Form4 is not among them.
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        // Exactly one insertion, equal to the expected text; a second call would add a second
        // entry and fail.
        QCOMPARE(recorder.inserted, QStringList{html});
        QVERIFY(recorder.messages.isEmpty());
        flushDeletes();
        QVERIFY(dialog.isNull());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Settings>("settings");
        // Expected messages begin with a space and are compared exactly.
        QTest::addColumn<QString>("message");   // empty: refused without a word
        QTest::addColumn<QString>("focus");
        // Both fields are emptied, yet focus lands on Text1, so the width is checked before the
        // size.
        QTest::newRow("addline width") << "addline" << Settings{{"Text1", ""}, {"Text2", ""}}
                                       << " يجب أن تدخل عرض الخط" << "Text1";
        QTest::newRow("addline size") << "addline" << Settings{{"Text2", ""}} << " يجب أن تدخل حجم الخط" << "Text2";
        QTest::newRow("adddive height") << "adddive" << Settings{{"Text1", ""}} << " يجب أن تدخل الارتفاع" << "Text1";
        // The width is still required when the box is transparent.
        QTest::newRow("adddive width, transparent") << "adddive" << Settings{{"Text2", ""}, {"Check2", "1"}}
                                                    << " يجب أن تدخل العرض" << "Text2";
        // addform refuses without any message; the focus column is then not checked.
        QTest::newRow("addform encoding empty")
            << "addform" << Settings{{"txtAction", "a"}, {"CoMethod", "Get"}} << "" << "";
        QTest::newRow("addform all empty") << "addform" << Settings{} << "" << "";
    }
    // A refused Insert: the plain message (or none), the focus on the missing field, the
    // dialog still open, nothing inserted.
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(Settings, settings);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Recorder recorder;
        QPointer<QDialog> dialog = makeDialog(kind);
        dialog->show();
        for (const auto &[name, value] : settings)
            setControl(dialog, name, value);
        // Focus starts on the button, so a focus widget naming the field shows the dialog moved it
        // there.
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->setFocus();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        // Flushing first means a deletion the dialog had scheduled would already have happened
        // before the null check.
        flushDeletes();
        QVERIFY(!dialog.isNull());
        QVERIFY(dialog->isVisible());
        QVERIFY(recorder.inserted.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(recorder.messages.isEmpty());
        } else {
            QCOMPARE(recorder.messages.size(), 1);
            QCOMPARE(recorder.messages.constFirst().text, message);
            // NoIcon marks the plain message form.
            QCOMPARE(recorder.messages.constFirst().icon, QMessageBox::NoIcon);
            QCOMPARE(dialog->focusWidget()->objectName(), focus);
        }
        // A refused dialog stays alive, so the test deletes it itself.
        delete dialog;
    }

    void initialValues()
    {
        // These dialogs are never shown; unique_ptr deletes each one when the test ends.
        std::unique_ptr<QDialog> line(makeDialog(QStringLiteral("addline")));
        QVERIFY(line->findChild<QRadioButton *>(QStringLiteral("Option2"))->isChecked());
        // 0xE0E0E0 reads the same in either byte order, so the channel packing used by setControl
        // makes no difference here.
        QCOMPARE(line->findChild<ColorPicker *>(QStringLiteral("ColorPicker1"))->Color(), qint32(0xE0E0E0));
        std::unique_ptr<QDialog> text(makeDialog(QStringLiteral("addtext")));
        QVERIFY(text->findChild<QRadioButton *>(QStringLiteral("Option1"))->isChecked());
        QCOMPARE(text->findChild<QLineEdit *>(QStringLiteral("Text4"))->text(), QStringLiteral("50"));
        std::unique_ptr<QDialog> form(makeDialog(QStringLiteral("addform")));
        // Two methods are listed, but none is current at start, so an untouched form has an empty
        // method.
        auto *method = form->findChild<QComboBox *>(QStringLiteral("CoMethod"));
        QCOMPARE(method->currentText(), QString());
        QCOMPARE(method->count(), 2);
        QCOMPARE(form->findChild<QComboBox *>(QStringLiteral("CoType"))->itemText(0), QStringLiteral("multipart/form-data"));
    }

    // The transparent box hides the picker and shows its note; clearing it goes back.
    void transparentBox()
    {
        // Shown because isVisible is false for every child of a hidden window.
        std::unique_ptr<QDialog> dialog(makeDialog(QStringLiteral("adddive")));
        dialog->show();
        auto *picker = dialog->findChild<ColorPicker *>(QStringLiteral("ColorPicker1"));
        auto *note = dialog->findChild<QLabel *>(QStringLiteral("transparentNote"));
        QCOMPARE(note->text(), QStringLiteral("لون شفاف"));
        QVERIFY(picker->isVisible() && !note->isVisible());
        // setChecked emits toggled, which is what swaps the picker and the note.
        setControl(dialog.get(), QStringLiteral("Check2"), QStringLiteral("1"));
        QVERIFY(!picker->isVisible() && note->isVisible());
        setControl(dialog.get(), QStringLiteral("Check2"), QStringLiteral("0"));
        QVERIFY(picker->isVisible() && !note->isVisible());
    }

    // Paste puts the clipboard's text over the selection; Insert writes ".<script" for
    // every script tag, shows that text, and asks for the inserted text to stay selected.
    void rawHtml()
    {
        Recorder recorder;
        QPointer<QDialog> dialog = makeDialog(QStringLiteral("Form4"));
        dialog->show();
        auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        text->setPlainText(QStringLiteral("<p>XX</p>"));
        QTextCursor cursor = text->textCursor();
        // Offsets 3 to 5 select "XX" in "<p>XX</p>", so the paste replaces exactly those two
        // characters.
        cursor.setPosition(3);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        // This writes the real system clipboard, which the Command3 paste button reads.
        QGuiApplication::clipboard()->setText(QStringLiteral("<SCRIPT>go()</SCRIPT>"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
        QCOMPARE(text->toPlainText(), QStringLiteral("<p><SCRIPT>go()</SCRIPT></p>"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        // Only the opening tag is rewritten, to lowercase with a leading dot, even though the
        // source is uppercase; the closing </SCRIPT> is kept as is.
        QCOMPARE(recorder.inserted, QStringList{QStringLiteral("<p>.<script>go()</SCRIPT></p>")});
        // Only the first entry is read, since exactly one insertion was checked just above.
        QVERIFY(recorder.options.constFirst().selectInSource);
        flushDeletes();
        QVERIFY(dialog.isNull());
    }

    void styleDialogInitialValues()
    {
        // The menu style is shared across dialogs and tests, so it is reset to its defaults before
        // each check.
        sharedMenuStyle() = MenuStyle{};
        QWidget menu;
        // Parenting to menu means the style dialog is also destroyed with menu if it is not
        // deleted earlier.
        auto *style = new frmStyle(&menu);
        QCOMPARE(style->windowTitle(), QStringLiteral("الخيارات..."));
        QVERIFY(style->findChild<QCheckBox *>(QStringLiteral("styledefault"))->isChecked());
        auto *sizes = style->findChild<QComboBox *>(QStringLiteral("thefontsize"));
        // Fifteen sizes, editable so other sizes can be typed, with 10px current.
        QCOMPARE(sizes->count(), 15);
        QCOMPARE(sizes->currentText(), QStringLiteral("10px"));
        QVERIFY(sizes->isEditable());
        auto *fonts = style->findChild<QComboBox *>(QStringLiteral("thefonts"));
        QVERIFY(fonts->count() > 0);
        QCOMPARE(fonts->currentIndex(), 0);
        // Each adjacent pair must be in case-insensitive non-decreasing order, so the font list is
        // sorted.
        for (int i = 1; i < fonts->count(); ++i)
            QVERIFY(fonts->itemText(i - 1).compare(fonts->itemText(i), Qt::CaseInsensitive) <= 0);
        QCOMPARE(style->findChild<QComboBox *>(QStringLiteral("thefontweight"))->currentText(), QStringLiteral("عادي"));
        QCOMPARE(style->findChild<QLineEdit *>(QStringLiteral("thefontcolor"))->text(), QStringLiteral("#000000"));
        QCOMPARE(style->findChild<QLineEdit *>(QStringLiteral("themenubackcolor"))->text(), QStringLiteral("#FFFFFF"));
        // With the default in use only the default box and the two buttons are enabled.
        QVERIFY(!fonts->isEnabled());
        QVERIFY(!style->findChild<QPushButton *>(QStringLiteral("Command1"))->isEnabled());
        QVERIFY(style->findChild<QPushButton *>(QStringLiteral("Command3"))->isEnabled());
        // Unticking the default writes to the shared style at once, before any OK.
        style->findChild<QCheckBox *>(QStringLiteral("styledefault"))->setChecked(false);
        QVERIFY(!sharedMenuStyle().useDefault);
        QVERIFY(fonts->isEnabled());
        QVERIFY(style->findChild<QCheckBox *>(QStringLiteral("underline"))->isEnabled());
        delete style;
    }

    // OK writes the rules (and closes, bringing the menu dialog up); Cancel keeps them.
    void styleDialogOkAndCancel()
    {
        sharedMenuStyle() = MenuStyle{};
        QWidget menu;
        QPointer<frmStyle> style = new frmStyle(&menu);
        style->show();
        // The spy is attached before any edit, so it counts every styleChanged from here through
        // OK; exactly two are expected.
        QSignalSpy changed(style.data(), &frmStyle::styleChanged);
        style->findChild<QCheckBox *>(QStringLiteral("styledefault"))->setChecked(false);
        style->findChild<QCheckBox *>(QStringLiteral("underline"))->setChecked(true);
        style->findChild<QCheckBox *>(QStringLiteral("overline"))->setChecked(true);
        style->findChild<QComboBox *>(QStringLiteral("thefontweight"))->setCurrentIndex(1);
        // The hook stands in for the colour chooser, so Command2 returns #123456 without opening a
        // window; it is cleared right after so later code gets the real chooser.
        setMenuColorChooserHook([](QWidget *, const QColor &) { return std::optional<QColor>(QColor(0x12, 0x34, 0x56)); });
        QTest::mouseClick(style->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        setMenuColorChooserHook({});
        QCOMPARE(style->findChild<QLineEdit *>(QStringLiteral("themenubackcolor"))->text(), QStringLiteral("#123456"));
        QTest::mouseClick(style->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
        QCOMPARE(changed.size(), 2);
        const MenuStyle chosen = sharedMenuStyle();
        QVERIFY(!chosen.useDefault);
        // Overline comes before underline though underline was ticked first, so the order is set
        // by the dialog, not by the order of ticks.
        QCOMPARE(chosen.decorationRule, QStringLiteral("text-decoration:overline underline; "));
        // Weight index 1 yields bold; the size rule keeps the initial 10px.
        QCOMPARE(chosen.fontWeightRule, QStringLiteral("font-weight:bold; "));
        QCOMPARE(chosen.fontStyleRule, QString());
        QCOMPARE(chosen.fontSizeRule, QStringLiteral("font-size:10px; "));
        // Unlike the other rules, the background rule ends in ";" with no trailing space.
        QCOMPARE(chosen.backgroundRule, QStringLiteral("background-Color:#123456;"));
        flushDeletes();
        QVERIFY(style.isNull());
        // menu was never shown, so its visibility comes from OK bringing it up.
        QVERIFY(menu.isVisible());

        // A fresh dialog opens with its initial values; Cancel leaves the rules alone.
        style = new frmStyle(&menu);
        // The new dialog does not load the shared rules into its boxes: underline starts unticked
        // although the shared style now includes it.
        QVERIFY(!style->findChild<QCheckBox *>(QStringLiteral("underline"))->isChecked());
        style->findChild<QCheckBox *>(QStringLiteral("striketrough"))->setChecked(true);
        style->show();
        // Command4 cancels; the decoration rule still holds the values written by the earlier OK.
        QTest::mouseClick(style->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
        QCOMPARE(sharedMenuStyle().decorationRule, QStringLiteral("text-decoration:overline underline; "));
        flushDeletes();
        QVERIFY(style.isNull());
    }
};

// QTEST_MAIN creates the QApplication that widgets and the clipboard need, then runs each slot,
// once per row of its matching _data table.
QTEST_MAIN(TestFormsDialogs)
#include "test_formsdialogs.moc"
