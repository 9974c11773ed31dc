/*
 * The e-mail dialog takes an address, a link name and an optional subject, gathers them into an
 * EmailInput, and checks for an empty address or name before buildEmail builds the link. The
 * subject box is enabled only while its check box is ticked.
 */
#include "frmemail.h"

#include "insertlayout.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quorvel;

frmEMail::frmEMail(DocumentHost &host)
    : InsertDialog(&host, "frmEMail", QStringLiteral("إدراج وصلة بريد"), mainWindowOf(host),
                   {"Command1", "Command2"})
{
    QBoxLayout *layout = body();
    auto *form = new QFormLayout;
    txtEMail = new QLineEdit(this);
    txtEMail->setObjectName(QStringLiteral("txtEMail"));
    txtEMail->setMinimumWidth(260);
    txtDesc = new QLineEdit(this);
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    chkSubject = new QCheckBox(QStringLiteral("إدراج موضوع"), this);
    chkSubject->setObjectName(QStringLiteral("chkSubject"));
    txtSubject = new QLineEdit(this);
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    txtSubject->setAccessibleName(QStringLiteral("الموضوع"));
    txtSubject->setEnabled(false); // a disabled box shows the inactive colours of the style
    form->addRow(fieldLabel(QStringLiteral("البريد الالكتروني"), txtEMail), txtEMail);
    form->addRow(fieldLabel(QStringLiteral("اسم الوصلة"), txtDesc), txtDesc);
    form->addRow(chkSubject, txtSubject);
    layout->addLayout(form);
    // toggled passes the new state straight to setEnabled, so the subject box follows the tick.
    connect(chkSubject, &QCheckBox::toggled, txtSubject, &QWidget::setEnabled);
    finishLayout();
}

EmailInput frmEMail::input() const
{
    // The subject text is read even when the box is unticked; buildEmail ignores it unless
    // withSubject is true.
    return {.address = txtEMail->text(),
            .description = txtDesc->text(),
            .withSubject = chkSubject->isChecked(),
            .subject = txtSubject->text()};
}

void frmEMail::onInsert()
{
    const EmailInput in = input();
    if (const std::optional<InputProblem> problem = checkEmail(in))
        return refuse(problem->message, findChild<QWidget *>(problem->focus));
    insertAndClose(buildEmail(in));
}
