#include "propertydialogs.h"

#include "cellp.h"
#include "frmprop.h"
#include "frmtable.h"

#include "documenthost.h"
#include "frmmain.h"

#include <modeless.h>

#include <QMdiArea>
#include <QPointer>

namespace quorvel {

namespace {

QWidget *mainWindowOf(DocumentHost &host)
{
    QMdiArea *area = host.mdiArea();
    return area ? area->window() : nullptr;
}

// Modal for the user, yet not a nested event loop: the caller goes on at once.
QDialog *showModal(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}

} // namespace

QDialog *showPageProperties(DocumentHost &host, bool modeless)
{
    QPointer<frmMain> page = host.activeForm();
    if (!page || page->view() == View::Preview)
        return nullptr;
    if (page->view() == View::Source) {
        page->showView(View::Design);
        if (!page || page->view() != View::Design)
            return nullptr; // the text was refused and the page stays in its source
    }
    if (!modeless)
        return showModal(new frmProp(host, page, false, mainWindowOf(host)));
    QDialog *dialog = showModeless<frmProp>(&host, [&host, &page] {
        return new frmProp(host, page, true, mainWindowOf(host));
    });
    return dialog;
}

QDialog *showTableProperties(DocumentHost &host)
{
    return showModal(new frmTable(host.activeForm(), mainWindowOf(host)));
}

QDialog *showCellProperties(DocumentHost &host)
{
    return showModal(new cellp(host.activeForm(), mainWindowOf(host)));
}

} // namespace quorvel
