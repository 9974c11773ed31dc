#pragma once

#include "tablebuilder.h"

#include <insertdialog.h>

class ColorPicker;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// "إدراج جدول": a table of empty cells with the chosen numbers, alignment, sizes and
// colours, inserted at the caret of the active page.
class frmTables : public quorvel::forms::InsertDialog
{
    Q_OBJECT

public:
    explicit frmTables(DocumentHost &host);

    // What Insert would read now.
    quorvel::TableInput input() const;

    QLineEdit *Text1;          // columns
    QLineEdit *Text2;          // rows
    QComboBox *Combo1;         // alignment
    QLineEdit *Text3;          // border
    QLineEdit *Text4;          // cell padding
    QLineEdit *Text5;          // cell spacing
    QCheckBox *Check1;         // width wanted
    QLineEdit *Text6;          // width
    QRadioButton *Option1_0;   // in pixels
    QRadioButton *Option1_1;   // in percent
    ColorPicker *ColorPicker3; // border colour
    QCheckBox *cc1;            // border transparent
    ColorPicker *ColorPicker4; // background
    QCheckBox *Check3;         // background transparent

private:
    void onInsert() override;

    // The Align value (the hidden list of English values in step with Combo1): "center"
    // until Combo1 changes, then the value at Combo1's position, empty for a typed text.
    QString m_align = QStringLiteral("center");
};
