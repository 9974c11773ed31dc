#pragma once

#include <QString>
#include <QVariant>

// The program's persistent settings: named text values in sections, kept in an INI file
// in the user's configuration folder under the vendor and the product "Zelvani".
// Only the recent-file history lives here.
namespace quorvel {

inline constexpr auto kVendor = "quorvel";
inline constexpr auto kProduct = "Zelvani";

// The file that holds the store. Defaults to <config>/quorvel/Zelvani.ini; tests and
// embedders point it elsewhere before the first use.
QString settingsFilePath();
void setSettingsFilePath(const QString &iniPath);

// The stored text, or defaultValue when the value is missing, empty or not text.
// A text is cut at its first NUL character.
QString GetSettingValue(const QString &section, const QString &key,
                        const QVariant &defaultValue = QVariant());

// Stores value's text form; creates the section when it does not exist yet.
void SaveSettingValue(const QString &section, const QString &key, const QVariant &value);

} // namespace quorvel
