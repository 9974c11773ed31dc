#include "dialogframe.h"

#include <QDialog>
#include <QLayout>

namespace quorvel {

void setUpFileDialogFrame(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog->setLayoutDirection(Qt::RightToLeft);
    dialog->setModal(false);
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace quorvel
