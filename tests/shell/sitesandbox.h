#pragma once

// The site tree's tests work in one temporary folder that also holds the home and data
// folders, so the trash that deletions use is the test's own.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

inline QTemporaryDir &sandbox()
{
    static QTemporaryDir dir;
    return dir;
}

// Before the application object: home, data and settings folders inside the sandbox. The
// trash is the home's only when both exist on the same file system.
inline void useSandboxAsHome()
{
    qputenv("HOME", QFile::encodeName(sandbox().filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox().filePath(QStringLiteral("home/.local/share"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox().filePath(QStringLiteral("home/.config"))));
    QDir().mkpath(sandbox().filePath(QStringLiteral("home/.local/share")));
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
