#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace quorvel {

struct DialogButtons {
    QPushButton *accept = nullptr; // the dialog's Command1
    QPushButton *cancel = nullptr; // the dialog's Command2 "إلغاء الأمر"
};

// Lays out the body of the open, save and save as dialogs: the folder browser above,
// the accept and cancel buttons under it, and the common frame.
DialogButtons layOutBrowserDialog(QDialog *dialog, QWidget *browser, const QString &acceptText);

// The frame every page-file dialog has: fixed size, no minimise or maximise box, right
// to left, deleted when closed unless the caller keeps it.
void setUpFileDialogFrame(QDialog *dialog);

} // namespace quorvel
