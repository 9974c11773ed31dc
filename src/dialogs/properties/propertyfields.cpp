/*
 * Behaviours and factories for the boxes of the property dialogs. Each behaviour is an event
 * filter or validator created with the box as its parent, so it lives exactly as long as the box.
 * The factories give widgets object names, and addLabelledRow ties a label to its field for
 * keyboard and accessibility use.
 */
#include "propertyfields.h"

#include "pagevalues.h"
#include "tablevalues.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

#include <tinzel/colorpicker.h>

namespace quorvel {

namespace {

// Installed only on QLineEdit boxes, which the static_cast below relies on.
class SelectAllOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the focus event, or a click that brought the focus would put the caret
            // back where it landed.
            auto *box = static_cast<QLineEdit *>(watched);
            // With the box as context, the queued call is dropped if the box is deleted first.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        // False lets the box go on handling the event itself.
        return false;
    }
};

class OneWhenNotANumber : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto *box = static_cast<QLineEdit *>(watched);
            // Set only when the text differs, so a box that already shows a number is not
            // rewritten.
            const QString shown = numberBoxText(box->text());
            if (shown != box->text())
                box->setText(shown);
        }
        return false;
    }
};

class DigitsValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int & /*pos*/) const override
    {
        // Invalid rejects the whole edit, so a paste holding one non-digit is refused entirely;
        // empty text is Acceptable, so Backspace can clear the box.
        return isMarginText(input) ? Acceptable : Invalid;
    }
};

} // namespace

void selectAllOnFocus(QLineEdit *box)
{
    box->installEventFilter(new SelectAllOnFocus(box));
}

void acceptOnlyDigits(QLineEdit *box)
{
    box->setValidator(new DigitsValidator(box));
}

void fillWithOneWhenNotANumber(QLineEdit *box)
{
    box->installEventFilter(new OneWhenNotANumber(box));
}

QLineEdit *namedBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    return box;
}

QPushButton *namedButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

ColorPicker *namedPicker(QWidget *parent, const QString &name, qint32 colour)
{
    auto *picker = new ColorPicker(parent);
    picker->setObjectName(name);
    picker->setColor(colour);
    return picker;
}

void addLabelledRow(QGridLayout *grid, int row, const QString &label, QWidget *field)
{
    // The label belongs to the grid's widget, not to the field.
    auto *text = new QLabel(label, grid->parentWidget());
    text->setBuddy(field);
    // "العرض:" gives "العرض"; only one trailing colon is dropped.
    QString name = label;
    if (name.endsWith(u':'))
        name.chop(1);
    field->setAccessibleName(name);
    grid->addWidget(text, row, 0);
    grid->addWidget(field, row, 1);
}

} // namespace quorvel
