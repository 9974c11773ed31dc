/*
 * Turns the table dialog's texts into the table markup it inserts. buildTable reads the column and
 * row boxes through tableCount and builds the width attribute with tableWidthFragment. It passes
 * both to AddTable, which writes the opening tag, repeats one prebuilt row and closes the table.
 * The alignment helpers map Combo1's captions to Combo2's values by position in two parallel
 * lists.
 */
#include "tablebuilder.h"

#include "colorconv.h"
#include "insertpieces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Any other fraction
// goes to the nearest integer.
double roundHalfToEven(double x)
{
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest < 0.5)
        return down;
    if (rest > 0.5)
        return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

} // namespace

QStringList tableAlignCaptions()
{
    return {QStringLiteral("يسار"), QStringLiteral("وسط"), QStringLiteral("يمين")};
}

QStringList tableAlignValues()
{
    return {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")};
}

int tableAlignPosition(const QString &combo1Text)
{
    // indexOf gives -1 for a text that is none of the captions, and tableAlignValue turns that
    // into an empty value.
    return int(tableAlignCaptions().indexOf(combo1Text));
}

QString tableAlignValue(int position)
{
    const QStringList values = tableAlignValues();
    return position >= 0 && position < values.size() ? values.at(position) : QString();
}

std::optional<qint32> tableCount(const QString &text)
{
    bool ok = false;
    // QString::toDouble reads the C locale, whatever the user's: "2.5" is two and a half.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfToEven(value);
    // The range is checked on the double before the cast, because casting an out-of-range double
    // to qint32 is undefined.
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(rounded);
}

QString tableWidthFragment(bool widthOn, const QString &width, bool inPixels)
{
    if (!widthOn)
        return {};
    return QStringLiteral(" width=") + width + (inPixels ? QString() : QStringLiteral("%"));
}

std::optional<QString> AddTable(const TableStyle &style, qint32 columns, qint32 rows,
                                const QString &width)
{
    // Columns below 1 still give one cell a row, while rows below 1 give no rows. The product is
    // taken in 64 bits, so two large 32-bit counts cannot overflow before the comparison; 400 by
    // 300 makes 120000 and is refused.
    const qint64 cellsPerRow = std::max<qint64>(1, columns);
    const qint64 rowCount = std::max<qint64>(0, rows);
    if (cellsPerRow * rowCount > kMaxTableCells)
        return std::nullopt;

    // A transparent border or background writes an empty attribute value rather than leaving the
    // attribute out.
    const QString borderColor = style.borderTransparent ? QString() : ColorToText(style.borderColor);
    const QString background = style.backgroundTransparent ? QString() : ColorToText(style.background);
    // The width fragment sits right after cellpadding's closing quote and brings its own leading
    // space. An empty fragment leaves only the space before cellspacing.
    QString text = QStringLiteral("<TABLE Align=\"") + quotedValue(style.align)
        + QStringLiteral("\" Border=\"") + quotedValue(style.border)
        + QStringLiteral("\" cellpadding=\"") + quotedValue(style.padding) + QLatin1Char('"') + width
        + QStringLiteral(" cellspacing=\"") + quotedValue(style.spacing)
        + QStringLiteral("\" borderColorDark=\"") + ColorToText(style.darkColor)
        + QStringLiteral("\" borderColor=\"") + borderColor
        + QStringLiteral("\" bgColor=\"") + background + QStringLiteral("\">") + kCrLf;

    // One row text is built once and appended for every row. With 2 columns it is <TR>, two <TD>
    // lines, then </TR> with no line end.
    const QString cell = QStringLiteral("<TD>&nbsp;</TD>") + kCrLf;
    QString row = QStringLiteral("<TR>") + kCrLf;
    for (qint64 c = 0; c < cellsPerRow; ++c)
        row += cell;
    row += QStringLiteral("</TR>"); // the next row's <TR> follows on the same line
    // Reserving up front keeps the string from regrowing while up to kMaxTableCells cells are
    // appended.
    text.reserve(text.size() + row.size() * rowCount + 10);
    for (qint64 r = 0; r < rowCount; ++r)
        text += row;
    text += QStringLiteral("</TABLE>") + kCrLf;
    return text;
}

std::optional<QString> buildTable(const TableInput &input)
{
    const std::optional<qint32> columns = tableCount(input.columns);
    const std::optional<qint32> rows = tableCount(input.rows);
    // A box that does not read as a number gives nothing, the same result as a table that is too
    // large.
    if (!columns || !rows)
        return std::nullopt;
    return AddTable(input.style, *columns, *rows,
                    tableWidthFragment(input.widthOn, input.width, input.widthInPixels));
}

} // namespace quorvel
