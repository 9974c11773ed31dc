#pragma once

class MfrmProgram;

namespace quorvel::shell {

// Gives the main window the page-file commands: new pages, open, save, save as, the page
// save settings and the recent pages of the File menu.
void providePageCommands(MfrmProgram &window);

} // namespace quorvel::shell
