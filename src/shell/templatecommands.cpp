/*
 * Registers on the main window, under the name Form3, a command that opens the template installer
 * for that window.
 */
#include "templatecommands.h"

#include "mfrmprogram.h"

#include <form3.h>

namespace quorvel::shell {

void provideTemplateCommands(MfrmProgram &window)
{
    MfrmProgram *w = &window;
    window.provide(QStringLiteral("Form3"), [w] { showTemplateInstaller(*w); });
}

} // namespace quorvel::shell
