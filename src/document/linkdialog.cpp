/*
 * Builds the link dialog: an address field and an editable target box filled from
 * quorvel::linkTargets, so a target outside that list can be typed. Both getters trim. accept
 * refuses an empty address only for a new link; when editing, an empty address passes and tells
 * the caller to remove the link.
 */
#include "linkdialog.h"

#include "surfacedialogmodel.h"

#include <QComboBox>
#include <QLineEdit>

LinkDialog::LinkDialog(bool editing, QWidget *parent)
    : RtlDialog(QStringLiteral("ارتباط"), parent)
    , m_editing(editing)
{
    setObjectName(QStringLiteral("frmHyperlink"));
    m_address = addLineEdit(QStringLiteral("العنوان:"), QStringLiteral("txtAddress"));
    // Addresses are written left to right whatever the dialog's direction.
    m_address->setLayoutDirection(Qt::LeftToRight);
    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("cboTarget"));
    m_target->setEditable(true);
    m_target->addItems(quorvel::linkTargets());
    addField(QStringLiteral("الهدف:"), m_target);
    addOkCancel();
}

void LinkDialog::setAddress(const QString &address)
{
    m_address->setText(address);
}

void LinkDialog::setTarget(const QString &target)
{
    // Uses setEditText, so a target missing from the list still shows.
    m_target->setEditText(target);
}

QString LinkDialog::address() const
{
    return m_address->text().trimmed();
}

QString LinkDialog::target() const
{
    return m_target->currentText().trimmed();
}

void LinkDialog::accept()
{
    if (address().isEmpty() && !m_editing) {
        showMessage(QStringLiteral(" يجب أن تدخل عنوان الوصلة"));
        m_address->setFocus();
        return;
    }
    RtlDialog::accept();
}
