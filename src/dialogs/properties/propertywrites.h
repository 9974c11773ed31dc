#pragma once

#include "pathlog.h"

#include <QString>

#include <optional>

class QWidget;

// How the property dialogs write to a page.
namespace quorvel {

// A picture chosen with Browse, copied into the page's images folder under its own name:
// the reference the page gets ("images/sky.jpg"). Nothing when it could not be copied; the
// user is told why, and the background is left as it was.
std::optional<QString> copyBackgroundPicture(QWidget *parent, const PageFolderSettings &folders,
                                             const QString &file);

} // namespace quorvel
