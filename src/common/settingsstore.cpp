/*
 * Keeps named text values in an INI file through QSettings, with each key written as
 * "section/key". The file comes from settingsFilePath, which prefers a path set with
 * setSettingsFilePath over the default in the generic config location. Each read or save opens a
 * new QSettings on that path, so a changed path applies from the next call on.
 */
#include "settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace quorvel {

namespace {

// A function-local static, so the override exists before its first use and stays empty until it is
// set.
QString &overridePath()
{
    static QString path;
    return path;
}

QString defaultPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QLatin1Char('/') + QLatin1String(kVendor) + QLatin1Char('/')
        + QLatin1String(kProduct) + QStringLiteral(".ini");
}

QString keyPath(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString settingsFilePath()
{
    return overridePath().isEmpty() ? defaultPath() : overridePath();
}

void setSettingsFilePath(const QString &iniPath)
{
    overridePath() = iniPath;
}

QString GetSettingValue(const QString &section, const QString &key, const QVariant &defaultValue)
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    const QVariant stored = settings.value(keyPath(section, key));
    // Only a plain text value counts; lists and typed @Variant values read as absent.
    QString text;
    if (stored.typeId() == QMetaType::QString)
        text = stored.toString();
    else if (stored.typeId() == QMetaType::QByteArray)
        text = QString::fromUtf8(stored.toByteArray());
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    // An empty text, including one cut to nothing by a leading NUL, gives the default's text form;
    // an empty QVariant default gives an empty string.
    if (text.isEmpty())
        return defaultValue.toString();
    return text;
}

void SaveSettingValue(const QString &section, const QString &key, const QVariant &value)
{
    // The folder is created first, so the first save on a fresh system has somewhere to write.
    QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue(keyPath(section, key), value.toString());
    // sync flushes the value to the file before the function returns.
    settings.sync();
}

} // namespace quorvel
