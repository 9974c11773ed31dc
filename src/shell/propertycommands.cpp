#include "propertycommands.h"

#include "mfrmprogram.h"

#include <frmmain.h>
#include <imgp.h>
#include <propertydialogs.h>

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
    // Page properties read the page as last edited: from the source view they take it to
    // the design view themselves. Table and cell properties open in their new-table mode
    // when there is no table or cell to edit.
    window.provide(QStringLiteral("frmProp"), [w] { quorvel::showPageProperties(*w, false); });
    window.provide(QStringLiteral("frmPropModeless"), [w] { quorvel::showPageProperties(*w, true); });
    window.provide(QStringLiteral("tableProperties"), [w] { quorvel::showTableProperties(*w); });
    window.provide(QStringLiteral("cellProperties"), [w] { quorvel::showCellProperties(*w); });
}

} // namespace quorvel::shell
