#pragma once

#include <QString>

// The file operations of the site tree, each with full paths, telling success and, on
// failure, the system's reason. None asks anything: the tree asks before it calls them.
namespace quorvel::shell {

struct FileOpResult {
    bool ok = false;
    QString reason; // why it failed; empty on success

    static FileOpResult success() { return {true, {}}; }
    static FileOpResult failure(const QString &why) { return {false, why}; }
};

enum class Existing { Refuse, Replace };

// To the desktop's trash.
FileOpResult ShellDelete(const QString &path);
// A copy at `to`; an existing file there is replaced only when asked, and then whole or
// not at all (the old file stays when the copy fails).
FileOpResult ShellCopy(const QString &from, const QString &to, Existing existing = Existing::Refuse);
// Moves the file, also to another file system (copied, then removed).
FileOpResult ShellMove(const QString &from, const QString &to, Existing existing = Existing::Refuse);
// A new name (or place) for a file or folder; an existing name is refused.
FileOpResult ShellRename(const QString &from, const QString &to);

// Whether both paths name the same file (one file under two names counts too).
bool isSameFile(const QString &a, const QString &b);

} // namespace quorvel::shell
