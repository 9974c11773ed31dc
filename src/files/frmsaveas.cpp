#include "frmsaveas.h"

#include "documenthost.h"
#include "filemessages.h"
#include "messages.h"
#include "fileproblems.h"
#include "frmmain.h"
#include "pagefiles.h"
#include "pagefolderbrowser.h"
#include "pagewindow.h"
#include "pagewriter.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTabWidget>

using namespace quorvel;

frmsaveas::frmsaveas(DocumentHost &host, QWidget *parent)
    : PageSaveDialog(host, QStringLiteral("حفظ باسم"), parent)
{
    setObjectName(QStringLiteral("frmsaveas"));
}

bool frmsaveas::SaveAs()
{
    frmMain *form = host().activeForm();
    if (!form)
        return false;
    const QString target = browser()->computeTargetPath();
    if (form->hasFile())
        clearReadOnly(target);
    const PageWriteResult result = writeShownPage(*form, target);
    if (!result.ok) {
        // The page keeps its old name and file.
        showMessage(this, {QMessageBox::Warning, result.message});
        return false;
    }

    if (target != form->pagePath()) {
        // The page moves, and its temporary file with it.
        setPagePath(*form, target);
        // The preview hands the page to the next view through the temporary file: the
        // moved page needs one at its new place.
        if (form->view() == View::Preview) {
            form->rt1->setPlainText(result.baseline);
            form->CreateTMP();
        }
    }
    form->setHasFile(true);
    setPageCaption(*form, target);
    form->HTMLString = result.baseline;
    applyPathLog(*form, browser()->folder());
    return true;
}
