#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

class QFormLayout;
class QRadioButton;
class QWidget;

namespace quorvel::forms {

struct OptionSpec {
    const char *name;
    QString text;
};

// A row of exclusive options under one label (none when `label` is empty), the option
// at `chosen` selected. Returns the buttons in the order given.
QList<QRadioButton *> addOptionRow(QWidget *owner, QFormLayout *form, const QString &label,
                                   std::initializer_list<OptionSpec> options, int chosen);

} // namespace quorvel::forms
