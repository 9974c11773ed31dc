#pragma once

#include <QStringList>

class DocumentHost;
class QDialog;

// Openers of the table, link, e-mail link, bookmark, list, date, symbol and marquee
// dialogs, by their form names ("frmTables", "frmaddlink", ...). Each is modeless and
// single: opening one that is open for the same host brings it to the front, otherwise a
// fresh one starts from its initial values.
namespace quorvel {

QStringList insertDialogNames();

// The dialog shown; nullptr for a name that is none of them.
QDialog *showInsertDialog(const QString &name, DocumentHost &host);

} // namespace quorvel
