#pragma once

#include "insertdialog.h"

class ColorPicker;
class QLineEdit;
class QPlainTextEdit;

namespace quorvel::forms {

// "إضافة نص متعدد السطور": a text area with its text and background colours.
class addmultitext : public InsertDialog
{
    Q_OBJECT

public:
    addmultitext(DocumentHost *host, QWidget *parent = nullptr);

protected:
    void onInsert() override;

private:
    QLineEdit *Text1 = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    ColorPicker *c1 = nullptr;
    ColorPicker *c2 = nullptr;
};

} // namespace quorvel::forms
