#pragma once

#include <QString>

class ColorPicker;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// Behaviours the boxes of the property dialogs share.
namespace quorvel {

// The box selects its whole text whenever it gets the focus.
void selectAllOnFocus(QLineEdit *box);
// The box takes only the digits 0 to 9, typed or pasted (Backspace still deletes).
void acceptOnlyDigits(QLineEdit *box);
// A box left with no number in it (empty too) shows "1".
void fillWithOneWhenNotANumber(QLineEdit *box);

// A named one-line box.
QLineEdit *namedBox(QWidget *parent, const QString &name, const QString &text = QString());
// A named push button.
QPushButton *namedButton(QWidget *parent, const QString &name, const QString &text);
// A named colour picker holding colour (&H00BBGGRR).
ColorPicker *namedPicker(QWidget *parent, const QString &name, qint32 colour);

// A label and its field on a row of a grid: the label's buddy is the field, whose
// accessible name is the label's text without its colon.
void addLabelledRow(QGridLayout *grid, int row, const QString &label, QWidget *field);

} // namespace quorvel
