#pragma once

class MfrmProgram;

namespace quorvel::shell {

// Gives the main window spell checking: the View menu's switch, kept in the settings
// (section Program, key SpellCheck, on unless "0"), and at the top of the design view's
// pop-up menu the suggestions for a misspelt word under the right click.
void provideSpellingCommands(MfrmProgram &window);

} // namespace quorvel::shell
