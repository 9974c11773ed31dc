#include "propertycommands.h"

#include "mfrmprogram.h"

#include <frmmain.h>
#include <imgp.h>

namespace quorvel::shell {

namespace {

// The property dialogs work on the design view's elements: with no page, or another view
// shown, the command does nothing.
bool designShown(MfrmProgram &window)
{
    const frmMain *form = window.activeForm();
    return form && form->view() == quorvel::View::Design;
}

} // namespace

void providePropertyCommands(MfrmProgram &window)
{
    MfrmProgram *w = &window;
    window.provide(QStringLiteral("imageProperties"), [w] {
        if (!designShown(*w))
            return;
        if (std::unique_ptr<imgp> dialog = imgp::forActivePage(*w))
            dialog->exec();
    });
}

} // namespace quorvel::shell
