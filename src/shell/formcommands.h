#pragma once

class MfrmProgram;

namespace quorvel::shell {

// Gives the main window the form menu's commands, the drop-down menu dialog, the
// ready-made gadgets and the raw-HTML dialog.
void provideFormCommands(MfrmProgram &window);

} // namespace quorvel::shell
