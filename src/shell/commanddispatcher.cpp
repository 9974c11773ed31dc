/*
 * Routes each command row to a handler chosen by its kind, and runs the edit-bar refresh before or
 * after when the row's flags ask for it. Everything outside comes in through the Context: the
 * active page, the refresh, the runners of provided and own routines, the built actions and
 * printing. Each handler looks up the active page itself and stops when there is none or when it
 * lacks the part the handler needs. viewOf turns the page's tab index into the view the handlers
 * branch on.
 */
#include "commanddispatcher.h"

#include "commandui.h"
#include "previewprinting.h"
#include "sourceedit.h"

#include <dhtmledit.h>
#include <frmmain.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

namespace quorvel::shell {

namespace {

int viewOf(frmMain *form)
{
    // A page without its tab widget counts as no page, so view-dependent commands skip it.
    return form && form->SSTab1 ? form->SSTab1->currentIndex() : NoPage;
}

} // namespace

CommandDispatcher::CommandDispatcher(Context context) : m(std::move(context)) {}

void CommandDispatcher::dispatch(const CommandSpec &c)
{
    if (c.has(RefreshBefore))
        m.refreshEditBar();
    switch (c.kind) {
    case Kind::Component: component(c); break;
    case Kind::ViewEdit: viewEdit(c); break;
    case Kind::SourceEdit: sourceEdit(c); break;
    case Kind::Toggle: toggle(c); break;
    case Kind::Print: print(c); break;
    case Kind::Provided: m.runProvided(QString::fromLatin1(c.arg)); break;
    case Kind::Own: m.runOwn(QString::fromLatin1(c.arg)); break;
    // Menus, submenus, toolbars, separators, widget places and NoAction rows reach this branch and
    // do nothing.
    default: break;
    }
    if (c.has(RefreshAfter))
        m.refreshEditBar();
}

void CommandDispatcher::component(const CommandSpec &c)
{
    frmMain *form = m.activeForm();
    if (!form || !form->DHTML1)
        return;
    if (c.has(DesignViewOnly) && viewOf(form) != DesignView)
        return;
    form->DHTML1->ExecCommand(QString::fromLatin1(c.arg));
}

void CommandDispatcher::viewEdit(const CommandSpec &c)
{
    frmMain *form = m.activeForm();
    // Both a page and a known operation name are needed; an operation name that is not recognised
    // makes the command do nothing.
    const auto op = editOpFromName(QString::fromLatin1(c.arg));
    if (!form || !op)
        return;
    switch (viewOf(form)) {
    case DesignView:
        if (form->DHTML1)
            form->DHTML1->ExecCommand(designCommandOf(*op));
        break;
    case SourceView:
        runSourceEdit(*op, form->sourceView());
        break;
    // In the preview, or when there is no tab widget, the operation is dropped.
    default:
        break;
    }
}

void CommandDispatcher::sourceEdit(const CommandSpec &c)
{
    frmMain *form = m.activeForm();
    const auto op = editOpFromName(QString::fromLatin1(c.arg));
    // Unlike viewEdit, this acts on the source view whichever tab is shown.
    if (form && op)
        runSourceEdit(*op, form->sourceView());
}

void CommandDispatcher::toggle(const CommandSpec &c)
{
    // The action has already inverted its own check mark.
    QAction *item = m.ui->action(c.objectName());
    if (!item)
        return;
    const bool on = item->isChecked();
    // The pop-up menu's details item also sets the View menu's (not the other way round:
    // the pop-up item takes the surface's state each time it opens).
    const CommandSpec *menu = c.parent ? findCommand(QString::fromLatin1(c.parent)) : nullptr;
    // Mirroring happens only when the clicked item sits in a pop-up-only menu; an item elsewhere
    // changes just its own check mark.
    if (c.has(DetailsToggle) && menu && menu->has(PopupOnly)) {
        for (const CommandSpec &other : commandTable()) {
            if (other.has(DetailsToggle) && &other != &c) {
                if (QAction *mirror = m.ui->action(other.objectName()))
                    mirror->setChecked(on);
            }
        }
    }
    // Mirroring is done before this check, so the check marks stay in step even when no page is
    // open.
    frmMain *form = m.activeForm();
    if (!form || !form->DHTML1)
        return;
    // Snap is tested first; a Toggle row with neither flag changes no surface setting.
    if (c.has(SnapToggle))
        form->DHTML1->setSnapToGrid(on);
    else if (c.has(DetailsToggle))
        form->DHTML1->setShowDetails(on);
}

void CommandDispatcher::print(const CommandSpec &c)
{
    const QString which = QString::fromLatin1(c.arg);
    // Page setup needs no page, so it runs before the active-page check.
    if (which == QLatin1String("PageSetup")) {
        m.printing->pageSetup();
        return;
    }
    frmMain *form = m.activeForm();
    if (!form || !form->webPreview)
        return;
    // Any other arg, Preview included, shows the print preview.
    if (which == QLatin1String("Print"))
        m.printing->print(form->webPreview);
    else
        m.printing->preview(form->webPreview);
}

} // namespace quorvel::shell
