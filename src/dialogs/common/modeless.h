#pragma once

#include <QByteArray>
#include <QDialog>

#include <functional>

// The one-instance rule of modeless dialogs: opening a dialog that is already open for
// the same owner (the main window, or the document host it acts for) brings that window up again; otherwise a fresh one is
// made, starting from its initial values. A dialog made here deletes itself when closed,
// unless it is one that keeps its state between uses (OnClose::Hide): closing hides it, and
// the next opening shows the same window again.
namespace quorvel {

enum class OnClose { Delete, Hide };

QDialog *showModeless(const void *owner, const QByteArray &kind, const std::function<QDialog *()> &make,
                      OnClose onClose = OnClose::Delete);

// The open dialog of this kind for this owner, or nullptr.
QDialog *openModeless(const void *owner, const QByteArray &kind);

template <class D, class Make>
D *showModeless(const void *owner, Make make, OnClose onClose = OnClose::Delete)
{
    return static_cast<D *>(showModeless(owner, D::staticMetaObject.className(),
                                         [&make]() -> QDialog * { return make(); }, onClose));
}

} // namespace quorvel
