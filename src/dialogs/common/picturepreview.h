#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

#include <optional>

// Pictures chosen in a dialog: their pixel size and a box that shows them.
namespace quorvel {

// The width and height in pixels of a picture file (BMP, GIF, JPEG, PNG and the other
// formats Qt reads), recognised by its content; nothing when it cannot be read.
std::optional<QSize> pictureSize(const QString &path);

// A box that shows a picture stretched to the box. A file that cannot be read leaves what
// was shown before.
class PicturePreview : public QLabel
{
    Q_OBJECT

public:
    explicit PicturePreview(QWidget *parent = nullptr);

    bool showFile(const QString &path);
};

} // namespace quorvel
