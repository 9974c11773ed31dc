#pragma once

#include "emailbuilder.h"

#include <insertdialog.h>

class QCheckBox;
class QLineEdit;

// "إدراج وصلة بريد": an e-mail link, inserted at the caret of the active page.
class frmEMail : public quorvel::forms::InsertDialog
{
    Q_OBJECT

public:
    explicit frmEMail(DocumentHost &host);

    quorvel::EmailInput input() const;

    QLineEdit *txtEMail;   // address
    QLineEdit *txtDesc;    // link name
    QCheckBox *chkSubject; // whether a subject is added
    QLineEdit *txtSubject; // subject, enabled by chkSubject

private:
    void onInsert() override;
};
