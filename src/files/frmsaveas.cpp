#include "frmsaveas.h"

#include "documenthost.h"
#include "filemessages.h"
#include "fileproblems.h"
#include "frmmain.h"
#include "pagecodec.h"
#include "pagefiles.h"
#include "pagefolderbrowser.h"
#include "pagewindow.h"
#include "pagewriter.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

using namespace quorvel;

namespace {

constexpr int kPreviewTab = 2;

} // namespace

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
    if (form->cIsSave->isChecked())
        clearReadOnly(target);
    const PageWriteResult result = writeShownPage(*form, target);
    if (!result.ok) {
        // The page keeps its old name and file.
        showFileMessage(this, FileMessageKind::Warning, result.message);
        return false;
    }

    if (target != form->txtFile->text()) {
        // The page moves: its temporary file moves with it.
        const QString oldTemporary = form->FileName;
        discardTemporaryFile(*form);
        setPagePath(*form, target);
        // The preview goes back to another view through the temporary file: give it one.
        if (form->SSTab1 && form->SSTab1->currentIndex() == kPreviewTab && oldTemporary != form->FileName) {
            QFile written(target);
            if (written.open(QIODevice::ReadOnly))
                writeFileAtomically(form->FileName, written.readAll());
        }
    }
    form->cIsSave->setChecked(true);
    setPageCaption(*form, target);
    form->HTMLString = result.baseline;
    applyPathLog(*form, browser()->folder());
    return true;
}
