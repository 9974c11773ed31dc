#pragma once

class MfrmProgram;

namespace quorvel::shell {

// Gives the main window the insertion dialogs it opens: table, link, e-mail link,
// bookmark, list, date and time, symbol, marquee, picture, Flash and media.
void provideInsertCommands(MfrmProgram &window);

} // namespace quorvel::shell
