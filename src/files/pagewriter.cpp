#include "pagewriter.h"

#include "dhtmledit.h"
#include "filemessages.h"
#include "fileproblems.h"
#include "frmmain.h"
#include "pagecodec.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace quorvel {

namespace {

PageWriteResult failed(const QString &target)
{
    PageWriteResult result;
    result.message = saveErrorMessage(target, describeWriteFailure(target));
    return result;
}

PageWriteResult writeText(const QString &target, const QString &text)
{
    if (!writePageFile(target, text))
        return failed(target);
    return {true, text, QString()};
}

} // namespace

PageWriteResult writeShownPage(frmMain &form, const QString &target)
{
    // The design view writes its own document; the source view's text and the page the
    // preview shows are written as the window shows them.
    if (form.view() != View::Design) {
        const QString shown = form.shownText();
        if (form.view() == View::Source || !shown.isEmpty())
            return writeText(target, shown);
    }
    if (!form.DHTML1 || form.DHTML1->SaveDocument(target) != 0)
        return failed(target);
    return {true, form.DHTML1->DocumentHTML(), QString()};
}

} // namespace quorvel
