/*
 * Routes every message box through showMessage, which hands the message to the hook when one is
 * set and otherwise builds a real QMessageBox. The hook is a single function-local static shared
 * by all callers. showPlainMessage and askYesNo only fill in a Message and interpret the answer.
 */
#include "messages.h"

#include <QWidget>

namespace quorvel {

namespace {

MessageHook &hook()
{
    static MessageHook messageHook;
    return messageHook;
}

QMessageBox::StandardButton showRealBox(QWidget *parent, const Message &message)
{
    QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setTextFormat(Qt::PlainText); // texts may quote the page: never markup
    // Cancel is checked before No, so a Yes/No/Cancel box that is closed by Escape answers Cancel.
    if (message.buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (message.buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    // exec returns the value of the chosen standard button, which maps back to StandardButton.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QMessageBox::StandardButton showMessage(QWidget *parent, const Message &message)
{
    if (hook())
        return hook()(parent, message);
    return showRealBox(parent, message);
}

void setMessageHook(MessageHook messageHook)
{
    hook() = std::move(messageHook);
}

void showPlainMessage(QWidget *parent, const QString &text)
{
    showMessage(parent, {QMessageBox::NoIcon, text});
}

bool askYesNo(QWidget *parent, const QString &text)
{
    // Any answer other than Yes counts as no, including a hook's answer of Cancel or NoButton.
    return showMessage(parent, {QMessageBox::Question, text, QStringLiteral("Zelvani"),
                                QMessageBox::Yes | QMessageBox::No})
        == QMessageBox::Yes;
}

} // namespace quorvel
