#pragma once

class MfrmProgram;

namespace quorvel::shell {

// Gives the main window the property dialogs it opens (modal, owned by it): the picture
// properties; the page properties (modal, and modeless from the context menu), the table
// and the cell properties.
void providePropertyCommands(MfrmProgram &window);

} // namespace quorvel::shell
