#pragma once

class QDialog;
class QWidget;

namespace quorvel {

// The frame every dialog of the program has: laid out right to left, a fixed size (the
// layout's), a title bar with a close button and no minimise or maximise box.
void setUpDialogFrame(QDialog *dialog);

// Centres the dialog over its parent window (or the screen without one); call once its
// size is known, before it is shown.
void centreDialog(QDialog *dialog);

} // namespace quorvel
