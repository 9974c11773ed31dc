#pragma once

class MfrmProgram;

namespace quorvel::shell {

// Gives the main window the property dialogs it opens (modal, owned by it): the picture
// properties.
void providePropertyCommands(MfrmProgram &window);

} // namespace quorvel::shell
