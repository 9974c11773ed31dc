#pragma once

#include "listbuilder.h"

#include <insertdialog.h>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "إضافة قائمة": items collected one by one, inserted as a bulleted or numbered list at
// the caret of the active page.
class frmaddlist : public quorvel::forms::InsertDialog
{
    Q_OBJECT

public:
    explicit frmaddlist(DocumentHost &host);

    quorvel::ListInput input() const;

    QLineEdit *TexttoAdd;  // the next item
    QPushButton *Command1; // add
    QPushButton *Command2; // delete
    QPushButton *Command3; // clear
    QListWidget *List1;    // the items
    QRadioButton *Option1; // bulleted
    QRadioButton *Option2; // numbered

private:
    void Command1_Click();
    void Command2_Click();
    void onInsert() override;
};
