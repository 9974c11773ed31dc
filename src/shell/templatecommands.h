#pragma once

class MfrmProgram;

namespace quorvel::shell {

// Gives the main window the template installer (Form3, the menu item "اختيار قالب...").
void provideTemplateCommands(MfrmProgram &window);

} // namespace quorvel::shell
