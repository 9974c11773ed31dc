#include "inserthtml.h"

#include "dhtmledit.h"
#include "documenthost.h"
#include "frmmain.h"
#include "sourceview.h"

namespace {

InsertHook &insertHook()
{
    static InsertHook hook;
    return hook;
}

} // namespace

void setInsertHook(InsertHook hook)
{
    insertHook() = std::move(hook);
}

void InsertHTML(DocumentHost *host, const QString &html, InsertOptions options)
{
    if (insertHook()) {
        insertHook()(host, html, options);
        return;
    }
    frmMain *form = host ? host->activeForm() : nullptr;
    if (!form)
        return;
    switch (form->view()) {
    case quorvel::View::Design:
        // A control range (picture, table, form control) offers no paste.
        if (form->DHTML1->selectionType() != QLatin1String("Control"))
            form->DHTML1->pasteHTML(html);
        break;
    case quorvel::View::Source:
        // Typed-in text: the format at the caret, coloured at the next entry into the view.
        form->sourceView()->replaceSelection(html, options.selectInSource);
        break;
    default:
        break;
    }
}
