/*
 * Holds the texts of the picture, flash and media dialogs for each kind, along with their messages
 * and input checks. It also builds the IMG and embed tags, and every attribute value passes
 * through the same escaping and double quotes.
 */
#include "mediabuilder.h"

namespace quorvel {

namespace {

// Pairs of a description and a pattern list, all separated by "|".
const QString kPictureFilter = QStringLiteral(
    "جميع الصور(*.jpg *.gif)|*.jpg;*.gif|Jpeg(*.jpg)|*.jpg|Gif(*.gif)|*.gif|جميع الملفات(*.*)|*.*");

QString quoted(const QString &typed)
{
    // Example: a"b becomes "a&quot;b", with the quotes included.
    return QLatin1Char('"') + quotedValue(typed) + QLatin1Char('"');
}

} // namespace

const MediaTexts &mediaTexts(MediaKind kind)
{
    // Function-local statics, built on the first call and then kept, so the returned references
    // stay valid for the rest of the program.
    static const MediaTexts picture{
        .caption = QStringLiteral("إدراج صورة"),
        .frame = QStringLiteral("الصورة"),
        .browseButton = QStringLiteral("..."),
        .browseTitle = QStringLiteral("فتح"),
        .filter = kPictureFilter,
        .defaultExtension = QStringLiteral("JPEG"),
        .missingFile = QStringLiteral(" يجب أن تختار صورة"),
        .reminder = QStringLiteral(" إذا لم تظهر الصورة فيجب حفظ الصفحة حتى تظهر الصورة"),
    };
    static const MediaTexts flash{
        .caption = QStringLiteral("إدراج فلاش"),
        .frame = QStringLiteral("إدراج فلاش"),
        .browseButton = QStringLiteral("استعراض..."),
        .browseTitle = QStringLiteral("Open"),
        .filter = QStringLiteral("ملف فلاش (*.swf)|*.swf"),
        .defaultExtension = QStringLiteral("SWF"),
        .missingFile = QStringLiteral(" يجب أن تختار ملف فلاش"),
        .reminder = QStringLiteral(" إذا لم يظهر الفلاش فيجب حفظ الصفحة حتى يظهر الفلاش"),
    };
    static const MediaTexts media{
        .caption = QStringLiteral("إدراج ملف فيديو أو صوتي"),
        .frame = QStringLiteral("إدراج فيديو"),
        .browseButton = QStringLiteral("استعراض..."),
        .browseTitle = QStringLiteral("فتح"),
        .filter = QStringLiteral("..(*.avi *.mid *.ra *.ram *.rm *.wav *.mov *.mp3)|*.avi;*.mid|avi(*.avi)|*.avi|"
                                 "mid(*.mid)|*.mid|ra(*.ra)|*.ra|ram(*.ram)|*.ram|rm(*.rm)|*.rm|wav(*.wav)|*.wav|"
                                 "mov(*.mov)|*.mov|mp3(*.mp3)|*.mp3|جميع الملفات(*.*)|*.*"),
        .defaultExtension = QStringLiteral("AVI"),
        .missingFile = QStringLiteral(" يجب أن تختار ملف فيديو"),
        .reminder = QStringLiteral(" إذا لم يظهر الفيديو فيجب حفظ الصفحة حتى يظهر الفيديو"),
    };
    switch (kind) {
    case MediaKind::Picture:
        return picture;
    case MediaKind::Flash:
        return flash;
    case MediaKind::Media:
        return media;
    }
    // Only a value outside the enumerators gets here; it falls back to the picture texts.
    return picture;
}

QString noImagesFolderMessage()
{
    return QStringLiteral(" لم تدخل المجلد الخاص بالصور اذهب إلى قائمة ملف واختر خصائص حفظ الصفحة");
}

QString insertedMessage(MediaKind kind, const QString &pageFolder)
{
    // The kind's reminder, then a CR LF line break, a fixed line, and the page folder on the last
    // line.
    return mediaTexts(kind).reminder + QStringLiteral("\r\nيجب حفظ الصفحة في المسار التالي\r\n") + pageFolder;
}

std::optional<InputProblem> checkPicture(const PictureInput &in)
{
    // The file is checked first, and the address only counts when the picture is a link; e.g. no
    // file and an empty link address report the file and focus Text3.
    if (in.file.isEmpty())
        return InputProblem{mediaTexts(MediaKind::Picture).missingFile, QStringLiteral("Text3")};
    if (in.link && in.address.isEmpty())
        return InputProblem{QStringLiteral(" يجب أن تدخل عنوان الوصلة"), QStringLiteral("Text1")};
    return std::nullopt;
}

std::optional<InputProblem> checkMediaFile(MediaKind kind, const QString &file)
{
    // Each kind reports its own missing-file text, but all of them focus Text3.
    if (file.isEmpty())
        return InputProblem{mediaTexts(kind).missingFile, QStringLiteral("Text3")};
    return std::nullopt;
}

QString buildPicture(const PictureInput &in, const QString &reference)
{
    // Empty values are still written, e.g. width=""; the source is the given reference, not the
    // typed file.
    const QString tag = QStringLiteral("<IMG SRC=") + quoted(reference) + QStringLiteral(" border=")
        + quoted(in.border) + QStringLiteral(" width=") + quoted(in.width) + QStringLiteral(" height=")
        + quoted(in.height) + QStringLiteral(" alt=") + quoted(in.alt) + QLatin1Char('>');
    // Without a link the bare tag is returned; with one, the tag becomes the content of an anchor
    // carrying the address and target.
    if (!in.link)
        return tag;
    return QStringLiteral("<a href=") + quoted(in.address) + QStringLiteral(" target=") + quoted(in.target)
        + QStringLiteral(" >") + tag + QStringLiteral("</a>");
}

QString buildFlash(const QString &width, const QString &height, const QString &reference)
{
    return QStringLiteral("<embed width=") + quoted(width) + QStringLiteral(" height=") + quoted(height)
        + QStringLiteral(" src=") + quoted(reference) + QLatin1Char('>');
}

QString buildMedia(const QString &reference)
{
    // Media always gets a fixed size of 128 by 128; only the reference varies.
    return QStringLiteral("<embed width=\"128\" height=\"128\" src=") + quoted(reference) + QLatin1Char('>');
}

} // namespace quorvel
