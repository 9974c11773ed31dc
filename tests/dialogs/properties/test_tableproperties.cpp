// Table and cell properties on a real page: the element at the selection filled in, OK
// writing every value back as one step, and the new-table mode.

#include "cellp.h"
#include "frmtable.h"
#include "propertydialogs.h"

#include "propertiesfixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tinzel/colorpicker.h>

namespace {

// The table carries padding, alignment, a border and a background picture but no bgcolor, so its
// colour starts transparent. Cell "c" has its own align and a green bgcolor. Cell "c2" holds
// paragraph "p", which is the way into new-table mode. The "after" paragraph follows the table.
const QString kTable = QStringLiteral(
    "<table id=\"t\" cellpadding=\"4\" align=\"center\" border=\"1\" background=\"old.gif\">"
    "<tr><td id=\"c\" align=\"left\" bgcolor=\"#00FF00\">خلية</td><td id=\"c2\"><p id=\"p\">فقرة</p></td></tr>"
    "</table><p id=\"after\">بعد</p>");

} // namespace

// Each slot works on a fresh page built in init. Dialogs come from the quorvel show functions with
// the fixture's host, and the tests then read the page back through byId to see what OK wrote.
class TestTableProperties : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application object, so the engine setup in
    // prepareEngineTestMain runs first.
    static void initMain() { prepareEngineTestMain(); }

private:
    // init recreates this and cleanup drops it, so no test sees the edits of another.
    std::unique_ptr<PropertiesFixture> m_page;

    DHTMLEdit *surface() { return m_page->form->DHTML1; }

    // This selects the table as an object and then asks the host for table properties. It returns
    // null when the selection fails or when the host gives back something other than a
    // TablePropertiesDialog, and the caller's QVERIFY then stops the test.
    TablePropertiesDialog *openOnTable()
    {
        if (!surface()->selectObject(m_page->byId(QStringLiteral("t")).handle))
            return nullptr;
        return qobject_cast<TablePropertiesDialog *>(quorvel::showTableProperties(m_page->host));
    }
    // This puts a text selection inside the element with the given id and opens cell properties
    // from there. On cell "c" it yields the cell dialog; on paragraph "p" it yields new-table
    // mode.
    TablePropertiesDialog *openInCell(const QString &id)
    {
        if (!surface()->selectText(m_page->byId(id).handle, 1, 1))
            return nullptr;
        return qobject_cast<TablePropertiesDialog *>(quorvel::showCellProperties(m_page->host));
    }
    // This is true only when pressing OkCmd actually closed the dialog. A dialog that refuses its
    // values and stays open makes it false.
    bool ok(TablePropertiesDialog *dialog) { return pressAndWaitGone<QPushButton>(dialog, QStringLiteral("OkCmd")); }

private Q_SLOTS:
    void init()
    {
        m_page = std::make_unique<PropertiesFixture>();
        QVERIFY(m_page->open(arabicPageText(kTable)));
    }
    void cleanup() { m_page.reset(); }

    // With nothing changed, OK must write back what was read. Height was never set, and the
    // transparent colour writes nothing, so neither attribute appears afterwards.
    void tableShownAndWrittenBackUnchanged()
    {
        TablePropertiesDialog *dialog = openOnTable();
        QVERIFY(dialog);
        QVERIFY(qobject_cast<frmTable *>(dialog));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("خصائص الجدول"));
        QVERIFY(!dialog->InsertMode());
        QVERIFY(dialog->Frame2->isEnabled());
        QCOMPARE(dialog->txtPadding->text(), QStringLiteral("4"));
        QCOMPARE(dialog->txtBorder->text(), QStringLiteral("1"));
        QCOMPARE(dialog->cobAlign->currentText(), QStringLiteral("وسط"));
        QVERIFY(dialog->cc4->isChecked()); // no bgcolor: transparent, not black
        QVERIFY(dialog->cpBackground->isHidden());
        QCOMPARE(dialog->txtBackground->text(), QStringLiteral("old.gif"));
        // Each pair is a widget and the accessible name it must expose.
        const QList<QPair<QWidget *, QString>> named = {{dialog->cpBorderLight, QStringLiteral("لون الحد الفاتح")},
                                                        {dialog->cc4, QStringLiteral("لون الخلفية شفاف")},
                                                        {dialog->txtPadding, QStringLiteral("نطاق الخلية")},
                                                        {dialog->txtBackground, QStringLiteral("صورة خلفية للجدول")}};
        for (const auto &[widget, name] : named)
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
        QVERIFY(ok(dialog));

        const HtmlElement table = m_page->byId(QStringLiteral("t"));
        QCOMPARE(table.attribute(QStringLiteral("cellpadding")), QStringLiteral("4"));
        QCOMPARE(table.attribute(QStringLiteral("align")), QStringLiteral("center"));
        QCOMPARE(table.attribute(QStringLiteral("background")), QStringLiteral("old.gif"));
        QVERIFY(!table.hasAttribute(QStringLiteral("bgcolor")));
        QVERIFY(!table.hasAttribute(QStringLiteral("height")));
    }

    // onCell picks cell "c" or table "t". caption is the combo text to choose, and align is the
    // value expected on the element, where empty means the attribute is removed.
    void alignmentWritten_data()
    {
        QTest::addColumn<bool>("onCell");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("align");
        QTest::newRow("table right") << false << QStringLiteral("يمين") << QStringLiteral("right");
        QTest::newRow("table left") << false << QStringLiteral("يسار") << QStringLiteral("left");
        QTest::newRow("cell justify") << true << QStringLiteral("ترتيب") << QStringLiteral("justify");
        QTest::newRow("cell default removes") << true << QStringLiteral("الأصل") << QString();
    }
    void alignmentWritten()
    {
        QFETCH(bool, onCell);
        QFETCH(QString, caption);
        QFETCH(QString, align);
        TablePropertiesDialog *dialog = onCell ? openInCell(QStringLiteral("c")) : openOnTable();
        QVERIFY(dialog);
        QVERIFY(!dialog->InsertMode());
        dialog->cobAlign->setCurrentText(caption);
        QVERIFY(ok(dialog));
        const HtmlElement element = m_page->byId(onCell ? QStringLiteral("c") : QStringLiteral("t"));
        QCOMPARE(element.attribute(QStringLiteral("align")), align);
        // This separates an align that was removed from one set to an empty value, which the
        // attribute comparison above cannot tell apart.
        QCOMPARE(element.hasAttribute(QStringLiteral("align")), !align.isEmpty());
    }

    // A number box is normalised only when it loses focus. qWaitForWindowActive is needed because
    // focus changes take effect only in the active window. An emptied padding box turns into "1"
    // as focus moves to width. Width is free text, so "abc" survives its own focus-out.
    void emptiedNumberBoxShowsOne()
    {
        TablePropertiesDialog *dialog = openOnTable();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->txtPadding->setFocus();
        dialog->txtPadding->clear();
        dialog->txtWidth->setFocus();
        QCOMPARE(dialog->txtPadding->text(), QStringLiteral("1"));
        dialog->txtWidth->setText(QStringLiteral("abc")); // any text goes for a width
        dialog->txtHeight->setFocus();
        QCOMPARE(dialog->txtWidth->text(), QStringLiteral("abc"));
        dialog->close();
    }

    // Cell "c" starts green. Checking cc4 hides the picker and writes an empty bgcolor. Unchecking
    // cc3 enables a border colour. The picker keeps red in the low byte, so 0x0000FF is written as
    // "#FF0000".
    void transparentEmptiesTheColour()
    {
        TablePropertiesDialog *dialog = openInCell(QStringLiteral("c"));
        QVERIFY(dialog);
        QVERIFY(!dialog->cc4->isChecked());
        QCOMPARE(dialog->cpBackground->Color(), 0x00FF00);
        dialog->cc4->setChecked(true);
        QVERIFY(dialog->cpBackground->isHidden());
        dialog->cc3->setChecked(false); // a border colour where there was none
        dialog->cpBorder->setColor(0x0000FF);
        QVERIFY(ok(dialog));
        const HtmlElement cell = m_page->byId(QStringLiteral("c"));
        QCOMPARE(cell.attribute(QStringLiteral("bgcolor")), QString());
        QCOMPARE(cell.attribute(QStringLiteral("bordercolor")), QStringLiteral("#FF0000"));
    }

    // Four fields are changed and OK is pressed. One UNDO must bring back the exact outerHTML,
    // which holds only if OK writes every value as a single undo step.
    void oneUndoRestoresTheTable()
    {
        const QString before = surface()->element(m_page->byId(QStringLiteral("t")).handle).outerHTML;
        TablePropertiesDialog *dialog = openOnTable();
        QVERIFY(dialog);
        dialog->txtPadding->setText(QStringLiteral("9"));
        dialog->txtHeight->setText(QStringLiteral("200"));
        dialog->cobAlign->setCurrentText(QStringLiteral("يمين"));
        dialog->cc4->setChecked(false);
        QVERIFY(ok(dialog));
        QVERIFY(surface()->element(m_page->byId(QStringLiteral("t")).handle).outerHTML != before);
        surface()->ExecCommand(QStringLiteral("UNDO"));
        QCOMPARE(surface()->element(m_page->byId(QStringLiteral("t")).handle).outerHTML, before);
    }

    // ChosenFile answers the file dialog with a picture outside the site. The cell dialog hides
    // the border box. On OK the picture is copied into the images folder and the cell gets the
    // relative path "images/sky.jpg", not the path that was chosen.
    void browsedCellBackgroundIsCopied()
    {
        const QString picture = m_page->pictureOutside(QStringLiteral("sky.jpg"));
        ChosenFile chosen(picture);
        TablePropertiesDialog *dialog = openInCell(QStringLiteral("c"));
        QVERIFY(dialog);
        QVERIFY(qobject_cast<cellp *>(dialog));
        QVERIFY(dialog->txtBorder->isHidden());
        QVERIFY(dialog->lblBorder->isHidden());
        dialog->cmdBrowse->click();
        QCOMPARE(chosen.requests.size(), 1);
        QCOMPARE(chosen.requests.first().title, QStringLiteral("فتح"));
        QCOMPARE(chosen.requests.first().defaultExtension, QStringLiteral("JPEG"));
        QCOMPARE(dialog->txtBackground->text(), picture);
        QVERIFY(ok(dialog));
        QCOMPARE(m_page->byId(QStringLiteral("c")).attribute(QStringLiteral("background")),
                 QStringLiteral("images/sky.jpg"));
        QVERIFY(QFile::exists(m_page->form->folders.imagesFolderPath + QStringLiteral("/sky.jpg")));
    }

    // Clearing folders leaves no images folder. The background box and the browse button are
    // disabled and a label explains why, but Command1 can still remove the existing background.
    void withoutImagesFolderOnlyRemovalWorks()
    {
        m_page->form->folders = {};
        TablePropertiesDialog *dialog = openOnTable();
        QVERIFY(dialog);
        QVERIFY(!dialog->txtBackground->isEnabled());
        QVERIFY(!dialog->cmdBrowse->isEnabled());
        QCOMPARE(dialog->Label11->text(),
                 QStringLiteral("لا يمكنك إضافة صورة خلفية الآن .. لتمكين إضافة صورة خلفية للجدول اذهب إلى قائمة ملف "
                                "واختر خصائص حفظ الصفحة."));
        QVERIFY(dialog->Command1->isEnabled());
        dialog->Command1->click();
        QVERIFY(ok(dialog));
        QVERIFY(!m_page->byId(QStringLiteral("t")).hasAttribute(QStringLiteral("background")));
    }

    // A caret in a paragraph inside a cell opens insert mode. The frame for existing-table values
    // is disabled, the new-table frame is enabled, and the defaults are 2 by 2.
    void paragraphInCellGivesNewTableMode()
    {
        ScriptedAsker asker;
        TablePropertiesDialog *dialog = openInCell(QStringLiteral("p"));
        QVERIFY(dialog);
        QVERIFY(dialog->InsertMode());
        QVERIFY(!dialog->Frame2->isEnabled());
        QVERIFY(dialog->Frame1->isEnabled());
        QCOMPARE(dialog->Rows->text(), QStringLiteral("2"));
        QCOMPARE(dialog->Cols->text(), QStringLiteral("2"));

        // Zero rows is refused with a critical message, and the dialog stays open, which
        // ScriptedAsker records.
        dialog->Rows->setText(QStringLiteral("0"));
        dialog->OkCmd->click();
        QCOMPARE(asker.texts(), QStringList{QStringLiteral("الرجاء إدخال عدد صحيح موجب لعدد الصفوف")});
        QCOMPARE(asker.asked.first().icon, QMessageBox::Critical);
        QVERIFY(dialog->isVisible());

        dialog->Rows->setText(QStringLiteral("3"));
        dialog->TableCaption->setText(QStringLiteral("عنوان"));
        QVERIFY(ok(dialog));
        const QString html = surface()->DocumentHTML();
        // One table is the original and the other is the one just inserted.
        QCOMPARE(html.count(QStringLiteral("<table")), 2);
        QVERIFY(html.contains(QStringLiteral("<caption>عنوان</caption>")));
        // The slice runs from the new caption to the first "</table>" after it, so it counts only
        // the inserted table: 3 rows by 2 columns gives 6 cells, each 100/2 = 50% wide.
        const int inserted = int(html.indexOf(QStringLiteral("<caption>")));
        const QString table = html.mid(inserted, html.indexOf(QStringLiteral("</table>"), inserted) - inserted);
        QCOMPARE(table.count(QStringLiteral("<tr")), 3);
        QCOMPARE(table.count(QStringLiteral("<td")), 6);
        QCOMPARE(table.count(QStringLiteral("width=\"50%\""), Qt::CaseInsensitive), 6);
    }

    // With no active page the host still returns a dialog, in insert mode, and OK then leaves the
    // document exactly as it was.
    void withoutPageNewTableModeChangesNothing()
    {
        m_page->host.active = nullptr;
        const QString before = surface()->DocumentHTML();
        auto *dialog = qobject_cast<TablePropertiesDialog *>(quorvel::showTableProperties(m_page->host));
        QVERIFY(dialog);
        QVERIFY(dialog->InsertMode());
        QVERIFY(ok(dialog));
        QCOMPARE(surface()->DocumentHTML(), before);
    }
};

QTEST_MAIN(TestTableProperties)
#include "test_tableproperties.moc"
