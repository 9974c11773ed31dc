#include "formcommands.h"

#include "mfrmprogram.h"

#include <formcontrols.h>
#include <gadgetinsertion.h>
#include <gadgets.h>

namespace quorvel::shell {

void provideFormCommands(MfrmProgram &window)
{
    MfrmProgram *w = &window;
    window.provide(QStringLiteral("fille1"), [w] { w->InsertHTML(forms::buttonSnippet()); });
    window.provide(QStringLiteral("fille6"), [w] { w->InsertHTML(forms::labelSnippet()); });
    for (const forms::Gadget &gadget : forms::gadgetCatalogue()) {
        const QString command = QString::fromLatin1(gadget.command);
        window.provide(command, [w, command] { forms::insertGadget(w, command); });
    }
}

} // namespace quorvel::shell
