/*
 * Builds the common frame and body of the page-file dialogs. layOutBrowserDialog makes the two
 * buttons with the dialog as their parent, installs a vertical layout holding the browser above
 * the button row, and then calls setUpFileDialogFrame. That call must come after the layout
 * exists, because the fixed-size constraint is applied only to a layout that is already installed.
 */
#include "dialogframe.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

void setUpFileDialogFrame(QDialog *dialog)
{
    // With CustomizeWindowHint, only the title and close hints listed are kept, so the window has
    // no minimise or maximise box.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog->setLayoutDirection(Qt::RightToLeft);
    dialog->setModal(false);
    // A dialog without a layout yet gets no size constraint, so callers set this frame up after
    // laying out.
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

DialogButtons layOutBrowserDialog(QDialog *dialog, QWidget *browser, const QString &acceptText)
{
    DialogButtons b;
    b.accept = new QPushButton(acceptText, dialog);
    b.accept->setObjectName(QStringLiteral("Command1"));
    b.accept->setDefault(true);
    b.cancel = new QPushButton(QStringLiteral("إلغاء الأمر"), dialog);
    b.cancel->setObjectName(QStringLiteral("Command2"));

    // In the right-to-left frame the leading stretch takes the right end, so the buttons gather at
    // the left.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b.accept);
    buttons->addWidget(b.cancel);

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addLayout(buttons);
    setUpFileDialogFrame(dialog);
    return b;
}

} // namespace quorvel
