/*
 * Gives a dialog the program's common window frame and places it on screen. setUpDialogFrame
 * applies the fixed-size constraint only to a layout that already exists, so it belongs after the
 * layout is set. centreDialog then sizes the dialog and moves it.
 */
#include "dialogframe.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

namespace quorvel {

void setUpDialogFrame(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog->setLayoutDirection(Qt::RightToLeft);
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void centreDialog(QDialog *dialog)
{
    // adjustSize runs first so that rect() holds the final size used for centring.
    dialog->adjustSize();
    QRect area;
    if (QWidget *parent = dialog->parentWidget())
        area = parent->window()->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With no parent and no primary screen the area stays invalid, and the dialog is left where it
    // is.
    if (area.isValid())
        dialog->move(area.center() - dialog->rect().center());
}

} // namespace quorvel
