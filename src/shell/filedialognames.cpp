/*
 * Installed once as an event filter on the application, it catches each file dialog as it is
 * shown, puts it in list view and hides the buttons that would switch it to the detail view.
 */
#include "filedialognames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>

void FileDialogNames::install(QObject *application)
{
    application->installEventFilter(new FileDialogNames(application));
}

bool FileDialogNames::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QFileDialog *>(watched)) {
            dialog->setViewMode(QFileDialog::List);
            // The buttons that switch between the two views.
            for (const char *name : {"listModeButton", "detailModeButton"}) {
                if (auto *button = dialog->findChild<QWidget *>(QLatin1String(name)))
                    button->hide();
            }
        }
    }
    // The base result is returned, so the show event still reaches the dialog as usual.
    return QObject::eventFilter(watched, event);
}
