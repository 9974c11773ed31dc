#pragma once

#include <QIcon>

namespace quorvel::shell {

struct CommandSpec;

// A toolbar button's picture: the desktop theme's icon when it has one, else the picture
// bundled with the program, so that no button is blank.
QIcon commandIcon(const CommandSpec &command);

} // namespace quorvel::shell
