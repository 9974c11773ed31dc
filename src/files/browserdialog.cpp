/*
 * Lays out a dialog as the given browser widget above a row of two buttons pushed to the right,
 * and returns both buttons so the caller can connect them.
 */
#include "browserdialog.h"

#include "dialogframe.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

DialogButtons layOutBrowserDialog(QDialog *dialog, QWidget *browser, const QString &acceptText)
{
    DialogButtons b;
    b.accept = new QPushButton(acceptText, dialog);
    // The object names let other code find the buttons by name.
    b.accept->setObjectName(QStringLiteral("Command1"));
    b.accept->setDefault(true);
    b.cancel = new QPushButton(QStringLiteral("إلغاء الأمر"), dialog);
    b.cancel->setObjectName(QStringLiteral("Command2"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b.accept);
    buttons->addWidget(b.cancel);

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addLayout(buttons);
    setUpDialogFrame(dialog);
    // The dialog is left non-modal.
    dialog->setModal(false);
    return b;
}

} // namespace quorvel
