#pragma once

#include "tablepropertiesdialog.h"

// "خصائص الخلية": the cell at the selection.
class cellp : public TablePropertiesDialog
{
    Q_OBJECT

public:
    cellp(frmMain *page, QWidget *parent = nullptr);
};
