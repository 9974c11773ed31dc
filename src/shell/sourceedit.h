#pragma once

#include <QString>

#include <optional>

class QClipboard;
class QPlainTextEdit;

namespace quorvel::shell {

// The edit operations that depend on the view shown.
enum class EditOp { Cut, Copy, Paste, Delete, SelectAll };
std::optional<EditOp> editOpFromName(const QString &name);
// The surface's command for an operation in the design view ("CUT", ...).
QString designCommandOf(EditOp op);

// An operation in the source view, on the source box and the clipboard's plain text.
// Cut clears the clipboard and puts the selection there, also when the selection is empty;
// Paste with no text on the clipboard leaves the box alone.
void runSourceEdit(EditOp op, QPlainTextEdit *box, QClipboard *clipboard);

} // namespace quorvel::shell
