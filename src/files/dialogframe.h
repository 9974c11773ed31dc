#pragma once

class QDialog;

namespace quorvel {

// The frame every page-file dialog has: fixed size, no minimise or maximise box, right
// to left, deleted when closed unless the caller keeps it.
void setUpFileDialogFrame(QDialog *dialog);

} // namespace quorvel
