#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message box the document window shows goes through one function, so that tests
// (and anything else that must not block) can answer it. Without a hook a real,
// right-to-left message box is shown.
namespace quorvel {

struct DocumentMessage {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

using DocumentAsker = std::function<QMessageBox::StandardButton(QWidget *parent, const DocumentMessage &message)>;

// Replaces the way messages are shown; an empty function restores the real boxes.
void setDocumentAsker(DocumentAsker asker);

// Shows the message (or hands it to the hook) and returns the button chosen; closing
// the box counts as its escape button (Cancel where there is one).
QMessageBox::StandardButton askDocument(QWidget *parent, const DocumentMessage &message);

} // namespace quorvel
