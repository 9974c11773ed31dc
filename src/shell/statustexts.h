#pragma once

#include <QString>

// The texts of the main status bar's panels. The page's own values are set apart as
// isolates (the title in its own direction, the path left to right), so the Arabic
// around them cannot reorder them.
namespace quorvel::shell {

QString lineText(int line);             // "الصف " + line
QString titleText(const QString &title); // "العنوان: " + title
QString fileText(const QString &path);   // "الملف على:  " + path

} // namespace quorvel::shell
