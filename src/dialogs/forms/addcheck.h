#pragma once

#include "formcontrols.h"
#include "insertdialog.h"

class QCheckBox;
class QLineEdit;

namespace quorvel::forms {

// "إضافة صندوق اختيار مربع": a check box with its name, value and text.
class addcheck : public InsertDialog
{
    Q_OBJECT

public:
    addcheck(DocumentHost *host, QWidget *parent = nullptr);

protected:
    addcheck(DocumentHost *host, QWidget *parent, ChoiceKind kind);
    void onInsert() override;

private:
    ChoiceKind m_kind;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtValue = nullptr;
    QLineEdit *txtCaption = nullptr;
    QCheckBox *Checked = nullptr;
};

// "إضافة صندوق اختيار مدور": the same for a round choice box.
class addradio : public addcheck
{
    Q_OBJECT

public:
    addradio(DocumentHost *host, QWidget *parent = nullptr);
};

} // namespace quorvel::forms
