#pragma once

#include "tablepropertiesdialog.h"

// "خصائص الجدول": the table at the selection.
class frmTable : public TablePropertiesDialog
{
    Q_OBJECT

public:
    frmTable(frmMain *page, QWidget *parent = nullptr);
};
