#pragma once

#include "insertdialog.h"

class QComboBox;
class QLineEdit;

namespace quorvel::forms {

// "إضافة شكل": the opening tag of a form. Insert does nothing while a field is empty.
class addform : public InsertDialog
{
    Q_OBJECT

public:
    addform(DocumentHost *host, QWidget *parent = nullptr);

protected:
    void onInsert() override;

private:
    QLineEdit *txtAction = nullptr;
    QComboBox *CoMethod = nullptr;
    QComboBox *CoType = nullptr;
};

} // namespace quorvel::forms
