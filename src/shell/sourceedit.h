#pragma once

#include <QString>

#include <optional>

class SourceView;

namespace quorvel::shell {

// The edit operations that depend on the view shown.
enum class EditOp { Cut, Copy, Paste, Delete, SelectAll };
std::optional<EditOp> editOpFromName(const QString &name);
// The surface's command for an operation in the design view ("CUT", ...).
QString designCommandOf(EditOp op);

// An operation in the source view, carried out by the source box itself (on the
// clipboard's plain text). Cut, copy and delete with nothing selected change nothing;
// paste with no text on the clipboard leaves the box alone. (`::SourceView`: the shell's
// view index of the same name is not meant.)
void runSourceEdit(EditOp op, ::SourceView *view);

} // namespace quorvel::shell
