#include "frmsave.h"

#include "documenthost.h"
#include "filemessages.h"
#include "messages.h"
#include "frmmain.h"
#include "pagefiles.h"
#include "pagefolderbrowser.h"
#include "pagewindow.h"
#include "pagewriter.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace quorvel;

frmsave::frmsave(DocumentHost &host, QWidget *parent)
    : PageSaveDialog(host, QStringLiteral("حفظ"), parent)
{
    setObjectName(QStringLiteral("frmsave"));
}

bool frmsave::Save()
{
    frmMain *form = host().activeForm();
    if (!form)
        return false;
    if (form->hasFile())
        return savePageInPlace(*form);

    const QString target = browser()->computeTargetPath();
    const PageWriteResult result = writeShownPage(*form, target);
    if (!result.ok) {
        showMessage(this, {QMessageBox::Warning, result.message});
        return false;
    }
    // The page now lives in its file: the window on the placeholder makes way for one
    // opened on that file, which takes its baseline once loaded.
    closeForReopen(*form);
    if (frmMain *page = OpenPage(host(), target))
        applyPathLog(*page, browser()->folder());
    return true;
}
