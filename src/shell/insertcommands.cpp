#include "insertcommands.h"

#include "mfrmprogram.h"

#include <insertdialogs.h>

namespace quorvel::shell {

void provideInsertCommands(MfrmProgram &window)
{
    MfrmProgram *w = &window;
    for (const QString &name : insertDialogNames())
        window.provide(name, [w, name] { showInsertDialog(name, *w); });
}

} // namespace quorvel::shell
