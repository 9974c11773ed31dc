#pragma once

#include "insertdialog.h"

class ColorPicker;
class QLineEdit;
class QRadioButton;

namespace quorvel::forms {

// "إضافة خط أفقي": a horizontal line with its width, size, colour and alignment.
class addline : public InsertDialog
{
    Q_OBJECT

public:
    addline(DocumentHost *host, QWidget *parent = nullptr);

protected:
    void onInsert() override;

private:
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    ColorPicker *ColorPicker1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option3 = nullptr;
    QString m_colorText;   // the picker's colour as of loading or its last Click
};

} // namespace quorvel::forms
