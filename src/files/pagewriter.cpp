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

PageWriteResult failed(const QString &target, WriteFailure cause)
{
    PageWriteResult result;
    result.message = saveErrorMessage(target, describeWriteFailure(target, cause));
    return result;
}

PageWriteResult writeText(const QString &target, const QString &text)
{
    WriteFailure cause = WriteFailure::None;
    if (!writePageFile(target, text, nullptr, &cause))
        return failed(target, cause);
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
    if (!form.DHTML1)
        return failed(target, WriteFailure::Other);
    if (form.DHTML1->SaveDocument(target) != 0)
        return failed(target, form.DHTML1->saveFailure());
    return {true, form.DHTML1->DocumentHTML(), QString()};
}

} // namespace quorvel
