#pragma once

#include "mediainsertdialog.h"

// "إدراج فلاش": a Flash movie of a chosen size, inserted at the caret of the active page.
class frmaddflash : public MediaInsertDialog
{
    Q_OBJECT

public:
    explicit frmaddflash(DocumentHost &host);

    QLineEdit *Text5; // width
    QLineEdit *Text4; // height

private:
    void onInsert() override;
};
