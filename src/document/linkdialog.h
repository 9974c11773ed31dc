#pragma once

#include "rtldialog.h"

class QComboBox;
class QLineEdit;

// The link dialog of the design view: the address and target of the link being made
// from the selection, or of the existing link being edited.
class LinkDialog : public RtlDialog
{
    Q_OBJECT

public:
    // editing: an existing link, whose address may be cleared to remove the link.
    LinkDialog(bool editing, QWidget *parent = nullptr);

    void setAddress(const QString &address);
    void setTarget(const QString &target);
    QString address() const;
    QString target() const;

    void accept() override;

private:
    bool m_editing = false;
    QLineEdit *m_address = nullptr;
    QComboBox *m_target = nullptr;
};
