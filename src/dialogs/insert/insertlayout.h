#pragma once

#include <QString>

class DocumentHost;
class QLabel;
class QWidget;

// Small layout pieces of the table, link, e-mail, bookmark, list, date, symbol and marquee
// dialogs; their frame, buttons, checks and hand-over are the insertion dialogs' shared
// base (quorvel::forms::InsertDialog).
namespace quorvel {

// The main window a dialog acting for `host` sits on, or nullptr without one.
QWidget *mainWindowOf(DocumentHost &host);

// A label for a field: the field is its buddy and takes its text as accessible name.
QLabel *fieldLabel(const QString &text, QWidget *field);

} // namespace quorvel
