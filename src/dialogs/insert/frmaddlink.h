#pragma once

#include "linkbuilder.h"

#include <insertdialog.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "إضافة وصلة": a link to a page or site, inserted at the caret of the active page.
class frmaddlink : public quorvel::forms::InsertDialog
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
    void onInsert() override;
};
