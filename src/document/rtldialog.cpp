/*
 * Lays out a vertical box holding a form of labelled rows with a button box below it, then applies
 * the shared dialog frame. Subclasses add rows through addLineEdit or addField and buttons through
 * addButton, in display order; addOkCancel adds the last two and wires them to accept and reject.
 */
#include "rtldialog.h"

#include "dialogframe.h"
#include "messages.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RtlDialog::RtlDialog(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addLayout(m_form);
    m_buttons = new QDialogButtonBox(Qt::Horizontal, this);
    layout->addWidget(m_buttons);
    quorvel::setUpDialogFrame(this);
}

QLineEdit *RtlDialog::addLineEdit(const QString &label, const QString &objectName)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    edit->setMinimumWidth(280);
    addField(label, edit);
    return edit;
}

void RtlDialog::addField(const QString &label, QWidget *field)
{
    auto *caption = new QLabel(label, this);
    caption->setBuddy(field);
    // The label text becomes the field's accessible name, replacing any name the field already
    // had.
    field->setAccessibleName(label);
    m_form->addRow(caption, field);
}

QPushButton *RtlDialog::addButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(objectName);
    // Not auto-default: only the button marked default in addOkCancel answers Enter.
    button->setAutoDefault(false);
    m_buttons->addButton(button, QDialogButtonBox::ActionRole);
    return button;
}

void RtlDialog::addOkCancel()
{
    QPushButton *ok = addButton(QStringLiteral("موافق"), QStringLiteral("cmdOK"));
    ok->setDefault(true);
    // The pointer to the virtual QDialog::accept dispatches to an override, so a subclass's checks
    // run before the dialog closes.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton *cancel = addButton(QStringLiteral("إلغاء"), QStringLiteral("cmdCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void RtlDialog::showMessage(const QString &text)
{
    quorvel::showMessage(this, {QMessageBox::Information, text, windowTitle()});
}
