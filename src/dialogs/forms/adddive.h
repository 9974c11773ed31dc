#pragma once

#include "insertdialog.h"

class ColorPicker;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace quorvel::forms {

// "إضافة مربع نص": an absolutely placed box with its size and background, or a small
// transparent one.
class adddive : public InsertDialog
{
    Q_OBJECT

public:
    adddive(DocumentHost *host, QWidget *parent = nullptr);

protected:
    void onInsert() override;

private:
    void showTransparency(bool transparent);

    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    ColorPicker *ColorPicker1 = nullptr;
    QLabel *m_transparentNote = nullptr;
    QCheckBox *Check2 = nullptr;
    QString m_colorText;   // the picker's colour as of loading or its last Click
};

} // namespace quorvel::forms
