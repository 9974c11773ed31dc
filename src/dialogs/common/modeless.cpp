/*
 * Tracks open modeless dialogs in a static table keyed by the owner pointer and a kind name.
 * showModeless raises the dialog already recorded for a key. Otherwise it builds one with the
 * caller's factory, records it, and drops the entry when the dialog is destroyed.
 */
#include "modeless.h"

#include <QHash>
#include <QPair>
#include <QPointer>

namespace quorvel {

namespace {

using Key = QPair<const void *, QByteArray>;

QHash<Key, QPointer<QDialog>> &openDialogs()
{
    // A QPointer value reads as null once its dialog is deleted, so a lookup never returns a
    // dangling pointer.
    static QHash<Key, QPointer<QDialog>> dialogs;
    return dialogs;
}

void bringUp(QDialog *dialog)
{
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

QDialog *openModeless(const void *owner, const QByteArray &kind)
{
    const auto found = openDialogs().constFind({owner, kind});
    return found == openDialogs().cend() ? nullptr : found->data();
}

QDialog *showModeless(const void *owner, const QByteArray &kind, const std::function<QDialog *()> &make,
                      OnClose onClose)
{
    if (QDialog *open = openModeless(owner, kind)) {
        bringUp(open);
        return open;
    }
    QDialog *dialog = make();
    // A factory that returns null records nothing, so the next call tries the factory again.
    if (!dialog)
        return nullptr;
    // With OnClose::Hide the dialog survives its close and keeps its entry, so the next call shows
    // the same window with its state.
    if (onClose == OnClose::Delete)
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    openDialogs().insert({owner, kind}, dialog);
    // A dialog that goes is forgotten at once, so that the next opening makes a new one.
    QObject::connect(dialog, &QObject::destroyed, [owner, kind]() { openDialogs().remove({owner, kind}); });
    bringUp(dialog);
    return dialog;
}

} // namespace quorvel
