#pragma once

#include <QByteArray>
#include <QDialog>

#include <functional>

// The one-instance rule of modeless dialogs: opening a dialog that is already open for
// the same owner (the main window, or the document host it acts for) brings that window up again; otherwise a fresh one is
// made, starting from its initial values. A dialog made here deletes itself when closed.
namespace quorvel {

QDialog *showModeless(const void *owner, const QByteArray &kind, const std::function<QDialog *()> &make);

// The open dialog of this kind for this owner, or nullptr.
QDialog *openModeless(const void *owner, const QByteArray &kind);

template <class D, class Make>
D *showModeless(const void *owner, Make make)
{
    return static_cast<D *>(showModeless(owner, D::staticMetaObject.className(),
                                         [&make]() -> QDialog * { return make(); }));
}

} // namespace quorvel
