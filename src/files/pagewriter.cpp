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

constexpr int kSourceTab = 1;
constexpr int kPreviewTab = 2;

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
    const int tab = form.SSTab1 ? form.SSTab1->currentIndex() : 0;
    if (tab == kSourceTab && form.rt1)
        return writeText(target, form.rt1->toPlainText());
    if (tab == kPreviewTab && QFileInfo(form.FileName).isFile()) {
        // The preview shows the temporary file, which holds the page as last edited in
        // whichever view came before.
        QFile shown(form.FileName);
        if (shown.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = shown.readAll();
            if (!writeFileAtomically(target, bytes))
                return failed(target);
            return {true, decodePage(bytes).text, QString()};
        }
    }
    if (!form.DHTML1 || form.DHTML1->SaveDocument(target) != 0)
        return failed(target);
    return {true, form.DHTML1->DocumentHTML(), QString()};
}

} // namespace quorvel
