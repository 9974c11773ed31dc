#pragma once

#include "insertdialog.h"
#include "linkbuilder.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "إضافة وصلة": a link to a page or site, inserted at the caret of the active page.
class frmaddlink : public quorvel::InsertDialog
{
    Q_OBJECT

public:
    explicit frmaddlink(DocumentHost &host);

    quorvel::AddLinkInput input() const;

    QLineEdit *Text1;      // address
    QPlainTextEdit *Text2; // description, the link text
    QComboBox *Combo2;     // target
    QPlainTextEdit *Text3; // title
    QLabel *Label5;        // hint

private:
    void Command1_Click();
};
