#include "pagewindow.h"

#include "documenthost.h"
#include "frmmain.h"
#include "paths.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace quorvel {

namespace {

QMdiSubWindow *subWindowOf(frmMain &form)
{
    return qobject_cast<QMdiSubWindow *>(form.parentWidget());
}

} // namespace

frmMain *createPageWindow(DocumentHost &host)
{
    QMdiArea *area = host.mdiArea();
    if (!area)
        return nullptr;
    auto *form = new frmMain(&host);
    QMdiSubWindow *sub = area->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setLayoutDirection(Qt::RightToLeft);
    sub->hide();
    return form;
}

void setPagePath(frmMain &form, const QString &path)
{
    form.txtFile->setText(path);
    form.FileName = temporaryFileOf(path);
}

void setPageCaption(frmMain &form, const QString &caption)
{
    form.setWindowTitle(caption);
}

void showPageWindow(frmMain &form)
{
    QMdiSubWindow *sub = subWindowOf(form);
    if (!sub) {
        form.showMaximized();
        return;
    }
    sub->showMaximized();
    if (QMdiArea *area = sub->mdiArea())
        area->setActiveSubWindow(sub);
}

void closeForReopen(frmMain &form)
{
    const QString temporary = form.FileName;
    form.Text5->setText(QStringLiteral("1"));
    if (QMdiSubWindow *sub = subWindowOf(form))
        sub->close();
    else
        form.close();
    QFile::remove(temporary);
}

void discardPageWindow(frmMain &form)
{
    form.Flags = QStringLiteral("Exit");
    if (QMdiSubWindow *sub = subWindowOf(form))
        sub->close();
    else
        form.close();
}

void discardTemporaryFile(frmMain &form)
{
    QFile::remove(form.FileName);
}

} // namespace quorvel
