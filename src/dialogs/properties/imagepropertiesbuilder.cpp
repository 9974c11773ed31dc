/*
 * Helpers without a window for the picture properties dialog. They map align attributes to list
 * entries, decide what OK does with the typed source, and turn the dialog's boxes into attribute
 * changes for an existing IMG or into the text of a new tag. imageAttributeChanges and
 * buildImageTag share optionalParts. Both therefore drop the same non-integer sizes and spacings
 * and treat the "Default" alignment alike.
 */
#include "imagepropertiesbuilder.h"

#include <insertpieces.h>

#include <QFileInfo>

namespace quorvel {

const QList<ImageAlignChoice> &imageAlignChoices()
{
    // Entry 0 must stay "Default". imageAlignIndex falls back to it, and optionalParts treats that
    // value as "leave align alone".
    static const QList<ImageAlignChoice> choices = {
        {QStringLiteral("الأصل"), QStringLiteral("Default")},
        {QStringLiteral("يسار"), QStringLiteral("Left")},
        {QStringLiteral("يمين"), QStringLiteral("Right")},
        {QStringLiteral("أعلى"), QStringLiteral("Top")},
        {QStringLiteral("أعلى النص"), QStringLiteral("Texttop")},
        {QStringLiteral("المنتصف"), QStringLiteral("Middle")},
        {QStringLiteral("أسفل"), QStringLiteral("Bottom")},
        {QStringLiteral("المركز"), QStringLiteral("Center")},
    };
    return choices;
}

int imageAlignIndex(const QString &alignAttribute)
{
    const QList<ImageAlignChoice> &choices = imageAlignChoices();
    // The match ignores case and surrounding spaces, so " left " gives 1. Anything not listed,
    // including empty text, gives 0.
    for (int i = 1; i < choices.size(); ++i) {
        if (choices.at(i).value.compare(alignAttribute.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

bool editsPicture(const QString &selectionType, const HtmlElement &element)
{
    const QString type = selectionType.toLower();
    // Text and none selections, or an invalid element, mean a new picture is inserted.
    if (type == QLatin1String("text") || type == QLatin1String("none") || !element.isValid())
        return false;
    return element.tagName.toLower() == QLatin1String("img")
        && element.attribute(QStringLiteral("dynsrc")).isEmpty();
}

std::optional<QString> int32Text(const QString &typed)
{
    bool ok = false;
    // Base-10 toInt fails on fractions, percentages and values beyond int. For example "50%" gives
    // nothing, while " 007 " gives "7".
    const int value = typed.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return QString::number(value);
}

QString imageDimensionText(const QString &attribute, int shownPixels)
{
    if (const std::optional<QString> number = int32Text(attribute))
        return *number;
    return QString::number(shownPixels);
}

SourcePlan planImageSource(const QString &typed, bool changedByUser, const QString &pageFolder)
{
    // An Empty source falls to Keep, so an insert with an empty box adds nothing.
    const ImageSource source = resolveImageSource(typed, pageFolder);
    switch (source.kind) {
    case ImageSource::Empty:
        return {};
    case ImageSource::AsWritten:
        // Text used as written is written only when the user changed it; otherwise src stays as it
        // is.
        return changedByUser ? SourcePlan{SourcePlan::Write, source.text} : SourcePlan{};
    case ImageSource::LocalFile: {
        const QFileInfo file(source.text);
        // An unchanged local file is copied only when it is a readable file. A changed one is
        // copied even when unreadable, so the copy step reports the failure.
        if (changedByUser || (file.isFile() && file.isReadable()))
            return {SourcePlan::CopyFile, source.text};
        return {};
    }
    }
    // Reached only for a kind the switch does not handle; it keeps the source.
    return {};
}

namespace {

// The parts both the changes and the tag write, in the tag's order after alt.
struct OptionalParts {
    std::optional<QString> align; // empty text: remove
    std::optional<QString> hspace, vspace, width, height;
};

OptionalParts optionalParts(const ImageProperties &p)
{
    OptionalParts parts;
    // "Default" leaves align unset. Any other value is set, even an empty one, which the callers
    // treat as removal.
    if (p.align != QLatin1String("Default"))
        parts.align = p.align;
    parts.hspace = int32Text(p.hspace);
    parts.vspace = int32Text(p.vspace);
    // Without a fixed size, width and height stay unset, so neither the changes nor the tag
    // include them.
    if (p.fixedSize) {
        parts.width = int32Text(p.width);
        parts.height = int32Text(p.height);
    }
    return parts;
}

} // namespace

QList<AttributeChange> imageAttributeChanges(const ImageProperties &p, const std::optional<QString> &src,
                                             const QString &currentAlign)
{
    QList<AttributeChange> changes;
    if (src)
        changes.append({QStringLiteral("src"), *src});
    changes.append({QStringLiteral("alt"), p.alt});
    changes.append({QStringLiteral("lowsrc"), p.lowsrc.isEmpty() ? std::nullopt : std::optional(p.lowsrc)});
    const OptionalParts parts = optionalParts(p);
    // align is changed only when it differs from the current value, ignoring case. For example,
    // choosing "Left" over align="left" writes nothing.
    if (parts.align && parts.align->compare(currentAlign, Qt::CaseInsensitive) != 0) {
        changes.append({QStringLiteral("align"),
                        parts.align->isEmpty() ? std::nullopt : std::optional(*parts.align)});
    }
    // border, like alt, is set exactly as typed, even when empty.
    changes.append({QStringLiteral("border"), p.border});
    // Changes follow the order hspace, vspace, height, width. Values that are not integers are
    // skipped, which leaves those attributes as they are.
    const std::pair<const char *, std::optional<QString>> numbers[] = {
        {"hspace", parts.hspace}, {"vspace", parts.vspace}, {"height", parts.height}, {"width", parts.width}};
    for (const auto &[name, value] : numbers) {
        if (value)
            changes.append({QLatin1String(name), *value});
    }
    return changes;
}

QString buildImageTag(const ImageProperties &p, const QString &src)
{
    // A part that is unset or empty is left out, so for example an hspace of "abc" writes no
    // hspace at all.
    const auto attribute = [](const char *name, const std::optional<QString> &value) {
        if (!value || value->isEmpty())
            return QString();
        return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + quotedValue(*value)
            + QLatin1Char('"');
    };
    const OptionalParts parts = optionalParts(p);
    // src, border and alt are always written through quotedValue, even when they are empty.
    return QStringLiteral("<IMG SRC=\"") + quotedValue(src) + QStringLiteral("\" border=\"") + quotedValue(p.border)
        + QStringLiteral("\" alt=\"") + quotedValue(p.alt) + QLatin1Char('"') + attribute("align", parts.align)
        + attribute("hspace", parts.hspace) + attribute("vspace", parts.vspace) + attribute("width", parts.width)
        + attribute("height", parts.height) + QLatin1Char('>');
}

} // namespace quorvel
