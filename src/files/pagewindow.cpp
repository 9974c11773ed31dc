#include "pagewindow.h"

#include "frmmain.h"

#include <QLineEdit>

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
    form.Text5->setText(QStringLiteral("1"));
    form.closeWindow();
}

void discardPageWindow(frmMain &form)
{
    form.Flags = QStringLiteral("Exit");
    form.closeWindow();
}

} // namespace quorvel
