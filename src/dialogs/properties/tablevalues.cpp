/*
 * Converts between a table or cell element's attributes and the dialog's values, maps the
 * alignment list to and from HTML, and checks the new-table boxes. tableValuesOf reads an element
 * into TableValues, and tableAttributeWrites turns those values back into one list of writes.
 * alignPosition and alignValueAt translate between an align attribute and a combo position: tables
 * have three entries, while cells have five that start with an empty entry. checkNewTable reads
 * the rows and then the columns, and the NewTable it yields supplies the insert command's
 * parameters through insertTableParameters.
 */
#include "tablevalues.h"

#include "htmlelement.h"

#include <limits>

namespace quorvel {

TableValues tableValuesOf(const HtmlElement &element)
{
    TableValues values;
    values.background = element.attribute(QStringLiteral("background"));
    values.border = element.attribute(QStringLiteral("border"));
    values.height = element.attribute(QStringLiteral("height"));
    values.width = element.attribute(QStringLiteral("width"));
    values.padding = element.attribute(QStringLiteral("cellpadding"));
    values.spacing = element.attribute(QStringLiteral("cellspacing"));
    values.align = element.attribute(QStringLiteral("align"));
    // colours[i] goes with kTableColourAttributes[i], so the array order decides which picker gets
    // which attribute.
    for (size_t i = 0; i < values.colours.size(); ++i)
        values.colours[i] = colourFieldOf(element.attribute(QLatin1String(kTableColourAttributes[i])), 0xFFFFFF, true);
    return values;
}

AttributeWrites tableAttributeWrites(const TableValues &values, const QString &background)
{
    // The background written comes from the argument, not from values.background, so the caller
    // can pass a newly browsed or removed picture.
    AttributeWrites writes = {
        changeToText(QStringLiteral("cellpadding"), values.padding),
        changeToText(QStringLiteral("cellspacing"), values.spacing),
        changeToText(QStringLiteral("border"), values.border),
        changeToText(QStringLiteral("height"), values.height),
        changeToText(QStringLiteral("width"), values.width),
        changeToText(QStringLiteral("align"), values.align),
        changeToText(QStringLiteral("background"), background),
    };
    for (size_t i = 0; i < values.colours.size(); ++i)
        writes.append(changeToText(QLatin1String(kTableColourAttributes[i]), values.colours[i].attributeText()));
    return writes;
}

QStringList alignCaptions(PropertiesTarget target)
{
    if (target == PropertiesTarget::Table)
        return {QStringLiteral("يسار"), QStringLiteral("يمين"), QStringLiteral("وسط")};
    return {QStringLiteral("الأصل"), QStringLiteral("يسار"), QStringLiteral("يمين"), QStringLiteral("وسط"),
            QStringLiteral("ترتيب")};
}

QStringList alignValues(PropertiesTarget target)
{
    if (target == PropertiesTarget::Table)
        return {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center")};
    return {QString(), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center"),
            QStringLiteral("justify")};
}

// Cell example: " Center " becomes "center", which is position 3. For a table it is position 2.
// "middle" gives -1 for either target. An empty align is position 0 for a cell (its empty entry)
// but -1 for a table.
int alignPosition(PropertiesTarget target, const QString &align)
{
    const QString value = align.trimmed().toLower();
    return int(alignValues(target).indexOf(value));
}

QString alignValueAt(PropertiesTarget target, int position)
{
    const QStringList values = alignValues(target);
    // A position outside the list, such as -1 or 5 for a table, gives an empty value.
    return position >= 0 && position < values.size() ? values.at(position) : QString();
}

QString numberBoxText(const QString &text)
{
    bool isNumber = false;
    // The check trims, but a valid text is returned as typed: " 3 " stays " 3 ". Both "abc" and ""
    // become "1".
    text.trimmed().toDouble(&isNumber);
    return isNumber ? text : QStringLiteral("1");
}

bool isCountText(const QString &typed)
{
    return isMarginText(typed);
}

QString NewTable::cellAttributes() const
{
    // Integer division: 3 columns give "Width=33%". std::max turns 0 or negative columns into 1,
    // which gives "Width=100%".
    return QStringLiteral("Width=") + QString::number(100 / std::max(columns, 1)) + QStringLiteral("%");
}

QJsonObject NewTable::insertTableParameters() const
{
    return {{QStringLiteral("NumRows"), rows},
            {QStringLiteral("NumCols"), columns},
            {QStringLiteral("Caption"), caption},
            {QStringLiteral("CellAttrs"), cellAttributes()}};
}

namespace {

// A count box: a positive whole number, or the message that refuses it.
std::optional<int> readCount(const QString &text, const QString &notNumber, const QString &notPositive,
                             QString *message)
{
    // Empty or non-numeric text gets notNumber. A value below 1, such as "0", "0.5" or "-2", gets
    // notPositive. Otherwise the value is capped at the int maximum and cut to a whole number, so
    // "2.7" gives 2.
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    if (text.trimmed().isEmpty() || !isNumber) {
        *message = notNumber;
        return std::nullopt;
    }
    if (value < 1) {
        *message = notPositive;
        return std::nullopt;
    }
    return int(std::min<double>(value, std::numeric_limits<int>::max()));
}

} // namespace

NewTableCheck checkNewTable(const QString &rows, const QString &columns, const QString &caption)
{
    NewTableCheck check;
    NewTable table;
    table.caption = caption;
    const std::optional<int> rowCount = readCount(rows, QStringLiteral("الرجاء إدخال عدد صحيح موجب لعدد الصفوف."),
                                                  QStringLiteral("الرجاء إدخال عدد صحيح موجب لعدد الصفوف"),
                                                  &check.message);
    // Only a rows refusal sets rowsRefused. The columns are not read until the rows pass.
    if (!rowCount) {
        check.rowsRefused = true;
        return check;
    }
    const QString columnsRefused = QStringLiteral("الرجاء إدخال عدد صحيح موجب لعدد الأعمدة.");
    const std::optional<int> columnCount = readCount(columns, columnsRefused, columnsRefused, &check.message);
    // A columns refusal leaves rowsRefused false, so the message refers to the columns box, and
    // table stays empty.
    if (!columnCount)
        return check;
    table.rows = *rowCount;
    table.columns = *columnCount;
    check.table = table;
    // On success the message is empty and table holds both counts.
    check.message.clear();
    return check;
}

} // namespace quorvel
