#include "pagesavedialog.h"

#include "browserdialog.h"
#include "dialogframe.h"
#include "documenthost.h"
#include "filemessages.h"
#include "messages.h"
#include "frmmain.h"
#include "pagefolderbrowser.h"
#include "paths.h"
#include "savetarget.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

PageSaveDialog::PageSaveDialog(DocumentHost &host, const QString &caption, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
{
    setWindowTitle(caption);
    m_browser = new PageFolderBrowser(
        PageFolderBrowser::Mode::Save,
        QStringLiteral("إذا أردت حفظ الصفحة في سطح المكتب فاضغط على زر سطح المكتب أو في مجلد المستندات فاضغط زر المستندات."),
        this);

    const auto buttons = quorvel::layOutBrowserDialog(this, m_browser, QStringLiteral("حفظ"));
    Command1 = buttons.accept;
    Command2 = buttons.cancel;

    // A page that belongs to a page folder is meant to be saved there; a page with a
    // file starts beside it; anything else in the documents folder.
    QStringList starts;
    if (frmMain *form = host.activeForm()) {
        starts << form->folders.pageFolder;
        if (form->hasFile())
            starts << quorvel::FolderOf(form->pagePath());
    }
    starts << PageFolderBrowser::DossierSpecial(5);
    for (const QString &start : std::as_const(starts))
        if (m_browser->setFolder(start))
            break;

    connect(Command1, &QPushButton::clicked, this, &PageSaveDialog::onSave);
    connect(m_browser, &PageFolderBrowser::fileActivated, this, &PageSaveDialog::onSave);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void PageSaveDialog::onSave()
{
    if (quorvel::isBlankFileName(m_browser->typedName())) {
        quorvel::showPlainMessage(this, QString::fromUtf8(quorvel::kMsgNoFileName));
        return;
    }
    const QString target = m_browser->computeTargetPath();
    // Another file of that name is the user's own work: replaced only when they say so.
    if (replacesAnotherFile(target)
        && !quorvel::askYesNo(this, quorvel::replaceFileQuestion(QFileInfo(target).fileName())))
        return;
    // A page that could not be written keeps the dialog open to choose another place.
    if (commit())
        accept();
}

bool PageSaveDialog::replacesAnotherFile(const QString &target) const
{
    const QFileInfo file(target);
    if (!file.exists() || file.isDir()) // a folder is not replaced: the write reports it
        return false;
    const frmMain *form = m_host.activeForm();
    return !form || !form->hasFile() || file.absoluteFilePath() != QFileInfo(form->pagePath()).absoluteFilePath();
}
