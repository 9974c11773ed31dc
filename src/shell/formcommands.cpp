/*
 * Registers named commands on the main window, each acting only when the active page is in the
 * design or source view. Two commands insert fixed HTML snippets, nine open modeless dialogs
 * through showModeless, and one command per gadget catalogue entry inserts that gadget by its
 * name. Each handler captures a pointer to the window and tests the view only when the command
 * runs, so the page and view at that moment decide.
 */
#include "formcommands.h"

#include "mfrmprogram.h"

#include <addcheck.h>
#include <adddive.h>
#include <addform.h>
#include <addline.h>
#include <addmultitext.h>
#include <addtext.h>
#include <form4.h>
#include <formcontrols.h>
#include <frmmain.h>
#include <frmmain1.h>
#include <gadgetinsertion.h>
#include <gadgets.h>
#include <modeless.h>

namespace quorvel::shell {

namespace {

// The dialogs and insertions act on a page shown in the design or the source view: with
// no page, or in the preview, the command does nothing.
bool pageTakesInsertion(MfrmProgram &window)
{
    const frmMain *form = window.activeForm();
    // No active page gives false, as does a page in any view other than design or source.
    return form && (form->view() == quorvel::View::Design || form->view() == quorvel::View::Source);
}

template <class Dialog>
void provideDialog(MfrmProgram &window, const QString &name)
{
    MfrmProgram *w = &window;
    window.provide(name, [w] {
        if (pageTakesInsertion(*w))
            showModeless<Dialog>(w, [w] { return new Dialog(w, w); });
    });
}

void provideInsertion(MfrmProgram &window, const QString &name, std::function<void(MfrmProgram &)> insert)
{
    MfrmProgram *w = &window;
    window.provide(name, [w, insert = std::move(insert)] {
        if (pageTakesInsertion(*w))
            insert(*w);
    });
}

} // namespace

void provideFormCommands(MfrmProgram &window)
{
    provideInsertion(window, QStringLiteral("fille1"), [](MfrmProgram &w) { w.InsertHTML(forms::buttonSnippet()); });
    provideInsertion(window, QStringLiteral("fille6"), [](MfrmProgram &w) { w.InsertHTML(forms::labelSnippet()); });
    provideDialog<forms::addtext>(window, QStringLiteral("fille2"));
    provideDialog<forms::addmultitext>(window, QStringLiteral("fille10"));
    provideDialog<forms::addcheck>(window, QStringLiteral("fille3"));
    provideDialog<forms::addradio>(window, QStringLiteral("fille4"));
    provideDialog<forms::addform>(window, QStringLiteral("fille5"));
    provideDialog<forms::addline>(window, QStringLiteral("fille8"));
    provideDialog<forms::adddive>(window, QStringLiteral("fille9"));
    provideDialog<forms::frmMain1>(window, QStringLiteral("frmMain1"));
    provideDialog<forms::Form4>(window, QStringLiteral("Form4"));
    for (const forms::Gadget &gadget : forms::gadgetCatalogue()) {
        const QString command = QString::fromLatin1(gadget.command);
        // The name is captured by value, so each handler inserts its own gadget after the loop has
        // ended.
        provideInsertion(window, command, [command](MfrmProgram &w) { forms::insertGadget(&w, command); });
    }
}

} // namespace quorvel::shell
