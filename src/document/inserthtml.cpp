#include "inserthtml.h"

#include "dhtmledit.h"
#include "documenthost.h"
#include "frmmain.h"
#include "sourceview.h"

#include <QTabWidget>

void InsertHTML(DocumentHost *host, const QString &html)
{
    frmMain *form = host ? host->activeForm() : nullptr;
    if (!form)
        return;
    switch (form->SSTab1->currentIndex()) {
    case 0:
        // A control range (picture, table, form control) offers no paste.
        if (form->DHTML1->selectionType() != QLatin1String("Control"))
            form->DHTML1->pasteHTML(html);
        break;
    case 1:
        // Typed-in text: the format at the caret, coloured at the next entry into the view.
        form->sourceView()->replaceSelection(html);
        break;
    default:
        break;
    }
}
