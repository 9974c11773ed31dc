/*
 * The site tree's file operations, built on Qt's file classes, with std::filesystem used for a
 * rename that replaces and for the same-file test. Each operation returns a FileOpResult carrying
 * the error text of the call that failed. A replacing copy writes through QSaveFile, so a failed
 * copy leaves the old target in place.
 */
#include "sitefileops.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace quorvel::shell {

namespace {

namespace fs = std::filesystem;

// The name goes to std::filesystem in the same local 8-bit encoding QFile uses, so names outside
// ASCII reach the same file.
fs::path nativePath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

FileOpResult fromQFile(bool ok, const QFile &file)
{
    return ok ? FileOpResult::success() : FileOpResult::failure(file.errorString());
}

// A replacing copy goes through a file saved beside the target, which takes the target's
// place only once it is whole.
FileOpResult copyReplacing(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return FileOpResult::failure(source.errorString());
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return FileOpResult::failure(target.errorString());
    // The file is copied in 64 KiB chunks. A read of 0 means end of file; a negative read is an
    // error.
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0) {
            // Cancelling makes sure the partial copy never takes the target's place.
            target.cancelWriting();
            return FileOpResult::failure(source.errorString());
        }
        if (n == 0)
            break;
        if (target.write(buffer, n) != n)
            return FileOpResult::failure(target.errorString());
    }
    if (!target.commit())
        return FileOpResult::failure(target.errorString());
    return FileOpResult::success();
}

} // namespace

FileOpResult ShellDelete(const QString &path)
{
    QFile file(path);
    return fromQFile(file.moveToTrash(), file);
}

FileOpResult ShellCopy(const QString &from, const QString &to, Existing existing)
{
    // A copy or move of a file onto itself succeeds without touching the file.
    if (isSameFile(from, to))
        return FileOpResult::success();
    if (QFileInfo::exists(to) && existing == Existing::Replace)
        return copyReplacing(from, to);
    QFile file(from);
    return fromQFile(file.copy(to), file);
}

FileOpResult ShellMove(const QString &from, const QString &to, Existing existing)
{
    if (isSameFile(from, to))
        return FileOpResult::success();
    if (!QFileInfo::exists(to) || existing == Existing::Refuse) {
        QFile file(from);
        return fromQFile(file.rename(to), file); // copies and removes across file systems
    }
    // Over an existing file: the system's rename replaces it in one step.
    std::error_code ec;
    fs::rename(nativePath(from), nativePath(to), ec);
    if (!ec)
        return FileOpResult::success();
    // Only a move across file systems falls back to copying and then removing; any other rename
    // error is reported with the system's message.
    if (ec != std::errc::cross_device_link)
        return FileOpResult::failure(QString::fromLocal8Bit(QByteArray::fromStdString(ec.message())));
    const FileOpResult copied = copyReplacing(from, to);
    if (!copied.ok)
        return copied;
    // The source is removed only after the copy has committed. If removal fails, the target
    // already holds the copy and both files remain.
    QFile source(from);
    return fromQFile(source.remove(), source);
}

FileOpResult ShellRename(const QString &from, const QString &to)
{
    QFile file(from);
    return fromQFile(file.rename(to), file);
}

bool isSameFile(const QString &a, const QString &b)
{
    std::error_code ec;
    // A path that does not exist makes equivalent report an error, so such a pair counts as
    // different files.
    return fs::equivalent(nativePath(a), nativePath(b), ec) && !ec;
}

} // namespace quorvel::shell
