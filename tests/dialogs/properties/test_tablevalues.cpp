/*
 * Tests the widget-free layer behind the table and cell dialogs. tableValuesOf reads an element
 * into TableValues, and the tests change its fields the way the dialog would. tableAttributeWrites
 * then turns those values into an ordered list of attribute changes. Align captions map to list
 * positions and back to attribute values; numberBoxText normalises number boxes; and checkNewTable
 * validates a row and column count and builds the insert parameters. Elements are built in memory,
 * so no page or engine is needed.
 */
#include "tablevalues.h"

#include "htmlelement.h"

#include <QJsonObject>
#include <QTest>

using namespace quorvel;

using Attributes = QList<QPair<QString, QString>>;

namespace {

// Only the handle, tag and attributes are set, which is what the value functions read here.
HtmlElement elementWith(const QString &tag, const Attributes &attributes)
{
    HtmlElement element;
    element.handle = 7;
    element.tagName = tag;
    element.attributes = attributes;
    return element;
}

// This returns the value of the first change with that name, and a change that carries no value
// reads as empty. The sentinel string lets a test tell an attribute that was not written at all
// from one written empty.
QString written(const AttributeWrites &writes, const QString &name)
{
    for (const AttributeChange &change : writes) {
        if (change.name == name)
            return change.value.value_or(QString());
    }
    return QStringLiteral("<not written>");
}

} // namespace

class TestTableValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Even a TABLE with no attributes yields all eleven writes, in this fixed order.
    void writesEveryValueInOrder()
    {
        const TableValues values = tableValuesOf(elementWith(QStringLiteral("TABLE"), {}));
        QStringList names;
        for (const AttributeChange &write : tableAttributeWrites(values, QString()))
            names << write.name;
        QCOMPARE(names, (QStringList{"cellpadding", "cellspacing", "border", "height", "width", "align", "background",
                                     "bgcolor", "bordercolor", "bordercolordark", "bordercolorlight"}));
    }

    // Attribute names are read regardless of case, so "cellPadding" comes back as "cellpadding".
    // Align is lowered ("CENTER" becomes "center"). An align outside the list ("middle") maps to
    // position -1 and so is written empty. Colour names are kept when left untouched.
    void untouchedRoundTrip_data()
    {
        QTest::addColumn<Attributes>("attributes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("padding 4") << Attributes{{"cellPadding", "4"}} << "cellpadding" << "4";
        QTest::newRow("width in percent") << Attributes{{"width", "100%"}} << "width" << "100%";
        QTest::newRow("centred stays centred") << Attributes{{"align", "CENTER"}} << "align" << "center";
        QTest::newRow("unset align stays unset") << Attributes{} << "align" << "";
        QTest::newRow("an align not in the list goes") << Attributes{{"align", "middle"}} << "align" << "";
        QTest::newRow("colour kept") << Attributes{{"bgcolor", "#00ff00"}} << "bgcolor" << "#00ff00";
        QTest::newRow("no colour: none written") << Attributes{} << "bordercolor" << "";
        QTest::newRow("colour name kept") << Attributes{{"borderColorDark", "navy"}} << "bordercolordark" << "navy";
    }
    void untouchedRoundTrip()
    {
        QFETCH(Attributes, attributes);
        QFETCH(QString, name);
        QFETCH(QString, value);
        TableValues values = tableValuesOf(elementWith(QStringLiteral("TABLE"), attributes));
        // What the dialog does with the align it read: its list position, back to a value.
        values.align = alignValueAt(PropertiesTarget::Table, alignPosition(PropertiesTarget::Table, values.align));
        // The background the values carry is passed back in as the second argument.
        QCOMPARE(written(tableAttributeWrites(values, values.background), name), value);
    }

    // Only six hex digits, with or without "#", count as a colour. Names and the three-digit short
    // form start out transparent with a white picker. The picker holds red in the low byte:
    // "#FF8000" becomes 0x0080FF.
    void colourStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<qint32>("colour");
        QTest::newRow("unset: transparent, white picker") << QString() << true << 0xFFFFFF;
        QTest::newRow("name: transparent") << QStringLiteral("red") << true << 0xFFFFFF;
        QTest::newRow("short form: transparent") << QStringLiteral("#abc") << true << 0xFFFFFF;
        QTest::newRow("#RRGGBB") << QStringLiteral("#FF8000") << false << 0x0080FF;
        QTest::newRow("without # and lower case") << QStringLiteral("ff0000") << false << 0x0000FF;
    }
    void colourStart()
    {
        QFETCH(QString, text);
        QFETCH(bool, transparent);
        QFETCH(qint32, colour);
        const TableValues values = tableValuesOf(elementWith(QStringLiteral("TD"), {{"bgcolor", text}}));
        QCOMPARE(values.colours[0].transparent, transparent);
        QCOMPARE(values.colours[0].colour, colour);
    }

    // Transparent writes an empty value whatever colour the picker holds. Otherwise the picker is
    // written in "#RRGGBB" form: 0x0000FF gives "#FF0000".
    void changedColours_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<qint32>("colour");
        QTest::addColumn<QString>("written");
        QTest::newRow("made transparent: empty") << QStringLiteral("#123456") << true << 0x563412 << QString();
        QTest::newRow("given a colour") << QString() << false << 0xFFFFFF << QStringLiteral("#FFFFFF");
        QTest::newRow("picked anew") << QStringLiteral("#000000") << false << 0x0000FF << QStringLiteral("#FF0000");
    }
    void changedColours()
    {
        QFETCH(QString, start);
        QFETCH(bool, transparent);
        QFETCH(qint32, colour);
        QFETCH(QString, written);
        TableValues values = tableValuesOf(elementWith(QStringLiteral("TABLE"), {{"bgcolor", start}}));
        values.colours[0].transparent = transparent;
        values.colours[0].colour = colour;
        QCOMPARE(::written(tableAttributeWrites(values, QString()), QStringLiteral("bgcolor")), written);
    }

    // A caption's position in its list must give back its value, and that value in upper case must
    // give back the same position. This shows the lookup ignores case.
    void alignLists_data()
    {
        QTest::addColumn<PropertiesTarget>("target");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::newRow("table left") << PropertiesTarget::Table << "يسار" << "left";
        QTest::newRow("table right") << PropertiesTarget::Table << "يمين" << "right";
        QTest::newRow("table centre") << PropertiesTarget::Table << "وسط" << "center";
        QTest::newRow("cell default") << PropertiesTarget::Cell << "الأصل" << "";
        QTest::newRow("cell right") << PropertiesTarget::Cell << "يمين" << "right";
        QTest::newRow("cell justify") << PropertiesTarget::Cell << "ترتيب" << "justify";
    }
    void alignLists()
    {
        QFETCH(PropertiesTarget, target);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        const int position = int(alignCaptions(target).indexOf(caption));
        QVERIFY(position >= 0);
        QCOMPARE(alignValueAt(target, position), value);
        QCOMPARE(alignPosition(target, value.toUpper()), position);
    }

    // Position -1 and an empty value map to each other. "middle" is not in the cell list, so it
    // also gives -1.
    void alignNothingChosen()
    {
        QCOMPARE(alignPosition(PropertiesTarget::Table, QString()), -1);
        QCOMPARE(alignValueAt(PropertiesTarget::Table, -1), QString());
        QCOMPARE(alignPosition(PropertiesTarget::Cell, QStringLiteral("middle")), -1);
    }

    // Only text made wholly of digits is kept, including "0". Empty, blank, letters and "4px" all
    // show as "1".
    void numberBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number kept") << "4" << "4";
        QTest::newRow("zero kept") << "0" << "0";
        QTest::newRow("empty") << "" << "1";
        QTest::newRow("blanks") << "  " << "1";
        QTest::newRow("letters") << "abc" << "1";
        QTest::newRow("unit") << "4px" << "1";
    }
    void numberBox()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(numberBoxText(text), shown);
    }

    // Rows are checked before columns, so "x" by "0" reports the rows message. rowsRefused tells
    // which box failed. Empty or non-numeric rows get a message ending in a full stop, while zero
    // or negative rows get one without it. Each cell's width is the integer part of 100 divided by
    // the columns: 100/3 gives 33%.
    void newTable_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("rowsRefused");
        QTest::addColumn<QString>("cellAttributes");
        QTest::newRow("3 x 2") << "3" << "2" << "" << false << "Width=50%";
        QTest::newRow("3 columns: integer part") << "1" << "3" << "" << false << "Width=33%";
        QTest::newRow("rows empty") << "" << "2" << "الرجاء إدخال عدد صحيح موجب لعدد الصفوف." << true << "";
        QTest::newRow("rows zero") << "0" << "2" << "الرجاء إدخال عدد صحيح موجب لعدد الصفوف" << true << "";
        QTest::newRow("rows negative") << "-1" << "2" << "الرجاء إدخال عدد صحيح موجب لعدد الصفوف" << true << "";
        QTest::newRow("rows before columns") << "x" << "0" << "الرجاء إدخال عدد صحيح موجب لعدد الصفوف." << true << "";
        QTest::newRow("columns empty") << "2" << "" << "الرجاء إدخال عدد صحيح موجب لعدد الأعمدة." << false << "";
        QTest::newRow("columns zero") << "2" << "0" << "الرجاء إدخال عدد صحيح موجب لعدد الأعمدة." << false << "";
    }
    void newTable()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(QString, message);
        QFETCH(bool, rowsRefused);
        QFETCH(QString, cellAttributes);
        const NewTableCheck check = checkNewTable(rows, columns, QStringLiteral("عنوان"));
        QCOMPARE(check.message, message);
        QCOMPARE(check.rowsRefused, rowsRefused);
        // A table is built exactly when there is no message.
        QCOMPARE(check.table.has_value(), message.isEmpty());
        if (!check.table)
            return;
        QCOMPARE(check.table->cellAttributes(), cellAttributes);
        // The insert parameters carry the counts, the caption and the same cell attribute string.
        const QJsonObject parameters = check.table->insertTableParameters();
        QCOMPARE(parameters.value("NumRows").toInt(), rows.toInt());
        QCOMPARE(parameters.value("NumCols").toInt(), columns.toInt());
        QCOMPARE(parameters.value("Caption").toString(), QStringLiteral("عنوان"));
        QCOMPARE(parameters.value("CellAttrs").toString(), cellAttributes);
    }
};

QTEST_GUILESS_MAIN(TestTableValues)
#include "test_tablevalues.moc"
