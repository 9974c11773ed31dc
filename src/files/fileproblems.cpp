/*
 * Turns a failed page read or write into a plain Arabic reason. It does this by inspecting the
 * file and its folder after the failure, with the most basic causes checked first. The overload
 * that takes a WriteFailure prefers the cause the system reported and falls back to inspection for
 * any other cause.
 */
#include "fileproblems.h"

#include "paths.h"

#include <QFile>
#include <QFileInfo>

namespace quorvel {

namespace {

// The error number the editing surface gives for a page it cannot take in.
constexpr qint64 kHtmlRefused = 0x80100004;

} // namespace

// Filesystem causes are checked before the surface's error. The refusal text appears only for an
// existing, readable file that is not a folder and whose load returned kHtmlRefused.
QString describeReadFailure(const QString &path, qint64 errorNumber)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("الملف غير موجود");
    if (info.isDir())
        return QStringLiteral("المسار مجلد وليس ملفا");
    if (!info.isReadable())
        return QStringLiteral("لا توجد صلاحية لقراءة الملف");
    if (errorNumber == kHtmlRefused)
        return QStringLiteral("محتوى الملف ليس صفحة يمكن تحريرها");
    return QStringLiteral("تعذرت قراءة الملف");
}

// The folder is checked before the file, so a path in a missing folder reports the folder. A
// folder with the file's name is reported before any permission problem.
QString describeWriteFailure(const QString &path)
{
    const QFileInfo info(path);
    const QFileInfo folder(FolderOf(path));
    if (!folder.exists())
        return QStringLiteral("المجلد غير موجود");
    if (!folder.isDir())
        return QStringLiteral("المسار لا يشير إلى مجلد");
    if (info.isDir())
        return QStringLiteral("يوجد مجلد بنفس الاسم");
    if (!folder.isWritable())
        return QStringLiteral("لا توجد صلاحية للكتابة في المجلد");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("الملف للقراءة فقط");
    return QStringLiteral("تعذرت الكتابة على القرص");
}

QString describeWriteFailure(const QString &path, WriteFailure cause)
{
    switch (cause) {
    case WriteFailure::NoSpace:
        return QStringLiteral("لا توجد مساحة كافية على القرص");
    case WriteFailure::PermissionDenied:
        return QStringLiteral("لا توجد صلاحية لكتابة الملف");
    case WriteFailure::InputOutput:
        return QStringLiteral("خطأ في القرص أثناء الكتابة");
    // Any other cause is described by looking at the path and its folder.
    default:
        return describeWriteFailure(path);
    }
}

// Only regular files are touched, so a missing path or a folder returns at once. The owner and
// user write bits are added to the permissions already there.
void clearReadOnly(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return;
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

} // namespace quorvel
