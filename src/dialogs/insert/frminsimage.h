#pragma once

#include "mediainsertdialog.h"

class QCheckBox;
class QComboBox;

namespace quorvel {
class PicturePreview;
}

// "إدراج صورة": a picture, optionally wrapped in a link, inserted at the caret of the active
// page. A chosen picture is shown and its size fills the width and height boxes.
class frminsimage : public MediaInsertDialog
{
    Q_OBJECT

public:
    explicit frminsimage(DocumentHost &host);

    quorvel::PicturePreview *Picture1;
    QLineEdit *Text4; // width
    QLineEdit *Text5; // height
    QLineEdit *Text2; // border
    QLineEdit *Text6; // alt
    QCheckBox *Check1; // wrap in a link
    QLineEdit *Text1;  // link address
    QComboBox *Combo2; // link target

    // The size of the last picture read successfully (0 until one is).
    qint32 WidthPixels = 0;
    qint32 HeightPixels = 0;
    // Reads the picture's size into WidthPixels and HeightPixels; false (and both kept)
    // when the file cannot be read as a picture.
    bool ImageReadOK(const QString &file);

    quorvel::PictureInput input() const;

private:
    void fileChosen(const QString &file) override;
    void onInsert() override;
};
