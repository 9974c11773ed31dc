/*
 * Copies a browsed background picture into the page's images folder and returns its reference; on
 * any failure it shows one critical message and returns nothing.
 */
#include "propertywrites.h"

#include "imagesfolder.h"

#include <messages.h>

namespace quorvel {

std::optional<QString> copyBackgroundPicture(QWidget *parent, const PageFolderSettings &folders,
                                             const QString &file)
{
    const std::optional<ImagesFolder> images = trustedImagesFolder(folders);
    const ImageCopy copy = images ? copyIntoImagesFolder(file, *images) : ImageCopy{};
    if (images && copy.ok())
        return copy.reference;
    // Without a usable images folder the copy is never tried and a fixed reason is shown.
    const QString reason = images ? copy.error : QStringLiteral("مجلد الصور غير صالح");
    showMessage(parent, {QMessageBox::Critical, copyFailureMessage(file, reason)});
    return std::nullopt;
}

} // namespace quorvel
