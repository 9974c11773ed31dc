/*
 * Reads picture files with QImageReader and decides the format from the file's content rather than
 * its extension. pictureSize first asks the reader for the size without decoding, and decodes the
 * whole picture only when no valid size comes back. PicturePreview decodes the file and shows it
 * scaled into a fixed 120 by 120 box.
 */
#include "picturepreview.h"

#include <QImageReader>
#include <QPixmap>

namespace quorvel {

std::optional<QSize> pictureSize(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QSize size = reader.size();
    if (!size.isValid()) {
        // Formats that do not tell their size without reading the picture.
        const QImage image = reader.read();
        // A file that neither reports a size nor decodes gives no value, rather than an invalid
        // size.
        if (image.isNull())
            return std::nullopt;
        size = image.size();
    }
    return size;
}

PicturePreview::PicturePreview(QWidget *parent)
    : QLabel(parent)
{
    setScaledContents(true);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setFixedSize(120, 120);
}

bool PicturePreview::showFile(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // An unreadable file returns before setPixmap, so the picture shown before stays shown.
    if (image.isNull())
        return false;
    setPixmap(QPixmap::fromImage(image));
    setAccessibleDescription(path);
    return true;
}

} // namespace quorvel
