/*
 * Builds a row of radio buttons under one optional label in a form. A QButtonGroup owned by
 * `owner` makes the buttons exclusive. A `chosen` outside the options leaves none checked, and an
 * empty label makes the row span the form.
 */
#include "optiongroup.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace quorvel::forms {

QList<QRadioButton *> addOptionRow(QWidget *owner, QFormLayout *form, const QString &label,
                                   std::initializer_list<OptionSpec> options, int chosen)
{
    auto *group = new QButtonGroup(owner);
    auto *row = new QHBoxLayout;
    QList<QRadioButton *> buttons;
    for (const OptionSpec &option : options) {
        auto *button = new QRadioButton(option.text, owner);
        button->setObjectName(QLatin1String(option.name));
        group->addButton(button);
        row->addWidget(button);
        buttons.append(button);
    }
    // The stretch keeps the buttons packed at the start of the row.
    row->addStretch();
    if (chosen >= 0 && chosen < buttons.size())
        buttons.at(chosen)->setChecked(true);
    if (label.isEmpty())
        form->addRow(row);
    else
        form->addRow(new QLabel(label, owner), row);
    return buttons;
}

} // namespace quorvel::forms
