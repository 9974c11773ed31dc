/*
 * Thin wrappers that each forward one page-window step to the matching frmMain call, so the
 * page-file commands reach windows only through these functions.
 */
#include "pagewindow.h"

#include "frmmain.h"


namespace quorvel {

frmMain *createPageWindow(DocumentHost &host)
{
    return frmMain::create(&host);
}

void setPagePath(frmMain &form, const QString &path)
{
    form.setPagePath(path);
}

void setPageCaption(frmMain &form, const QString &caption)
{
    form.setWindowTitle(caption);
}

void showPageWindow(frmMain &form)
{
    form.show();
}

void closeForReopen(frmMain &form)
{
    form.closeToReopen();
}

void discardPageWindow(frmMain &form)
{
    form.discardPage();
}

} // namespace quorvel
