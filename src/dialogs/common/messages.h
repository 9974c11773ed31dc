#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message box of the program goes through showMessage(), so that one hook can
// answer them all in tests (and nothing else ever blocks on a box nobody sees). Without
// a hook a real, right-to-left message box is shown, its text always plain text.
namespace quorvel {

struct Message {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString title = QStringLiteral("Zelvani");
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

using MessageHook = std::function<QMessageBox::StandardButton(QWidget *parent, const Message &message)>;

// Shows the message and returns the button chosen; closing the box counts as its escape
// button (Cancel or No where there is one).
QMessageBox::StandardButton showMessage(QWidget *parent, const Message &message);

// An empty hook puts the real boxes back.
void setMessageHook(MessageHook hook);

// A dialog's check of its input: plain box, OK only, title "Zelvani".
void showPlainMessage(QWidget *parent, const QString &text);

// A question with Yes and No, title "Zelvani": true for Yes.
bool askYesNo(QWidget *parent, const QString &text);

} // namespace quorvel
