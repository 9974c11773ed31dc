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
// the accept and cancel buttons under it, in the program's dialog frame, modeless.
DialogButtons layOutBrowserDialog(QDialog *dialog, QWidget *browser, const QString &acceptText);

} // namespace quorvel
