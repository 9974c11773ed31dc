/*
 * Sends every document-window message through one replaceable hook, kept in a function-local
 * static shared by setDocumentAsker and askDocument; without a hook, a modal right-to-left
 * plain-text box is shown.
 */
#include "documentasker.h"

#include <QWidget>

namespace quorvel {

namespace {

DocumentAsker &hook()
{
    static DocumentAsker asker;
    return asker;
}

QMessageBox::StandardButton showRealBox(QWidget *parent, const DocumentMessage &message)
{
    QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setTextFormat(Qt::PlainText);
    // Closing the box then returns Cancel rather than another button.
    if (message.buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    return static_cast<QMessageBox::StandardButton>(answer);
}

} // namespace

void setDocumentAsker(DocumentAsker asker)
{
    hook() = std::move(asker);
}

QMessageBox::StandardButton askDocument(QWidget *parent, const DocumentMessage &message)
{
    // An empty std::function tests false, so setting an empty asker restores the real box.
    if (hook())
        return hook()(parent, message);
    return showRealBox(parent, message);
}

} // namespace quorvel
