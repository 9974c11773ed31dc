#pragma once

#include "insertdialog.h"

class QLineEdit;
class QRadioButton;

namespace quorvel::forms {

// "إضافة نص": a one-line field of type file, password or plain text.
class addtext : public InsertDialog
{
    Q_OBJECT

public:
    addtext(DocumentHost *host, QWidget *parent = nullptr);

protected:
    void onInsert() override;

private:
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text4 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
};

} // namespace quorvel::forms
