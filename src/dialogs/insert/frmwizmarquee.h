#pragma once

#include "marqueebuilder.h"

#include <insertdialog.h>

#include <array>

class ColorPicker;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// "نص متحرك": a scrolling text, inserted at the caret of the active page.
class frmwizMarquee : public quorvel::forms::InsertDialog
{
    Q_OBJECT

public:
    explicit frmwizMarquee(DocumentHost &host);

    quorvel::MarqueeInput input() const;

    QLineEdit *Text1;                      // the text
    std::array<QRadioButton *, 2> Option1; // direction: left, right
    QLineEdit *Text2;                      // delay
    QLineEdit *Text3;                      // amount
    std::array<QRadioButton *, 3> Option2; // style
    std::array<QRadioButton *, 3> Option3; // alignment: left, centre, right
    ColorPicker *backgroundcolor;
    QCheckBox *Check3;                     // continuously
    QLineEdit *Text6;                      // repetitions

private:
    void onInsert() override;
};
