#include "templateinstaller.h"

#include "documentasker.h"
#include "documenthost.h"
#include "filemessages.h"
#include "form2.h"
#include "frmmain.h"
#include "pagefiles.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

using namespace quorvel;

TemplateInstaller::TemplateInstaller(DocumentHost &host, PageOpener opener)
    : m_host(host)
    , m_open(opener ? std::move(opener) : PageOpener(&OpenPage))
{
}

TemplateInstaller::Outcome TemplateInstaller::install(const TemplateSource &source, const QString &targetFolder,
                                                      QWidget *parent)
{
    if (folderHoldsPage(targetFolder)) {
        DocumentMessage question;
        question.icon = QMessageBox::Question;
        question.title = QStringLiteral("Zelvani");
        question.text = QString::fromUtf8(kAskReplaceTemplatePage);
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        if (askDocument(parent, question) != QMessageBox::Yes)
            return Outcome::Declined;
    }

    const TemplateCopyResult copied = copyTemplate(source, targetFolder);
    if (!copied.ok) {
        showFileMessage(parent, FileMessageKind::Warning, copied.message);
        return Outcome::CopyFailed;
    }

    // A page that did not open has been reported; its settings must not go to whatever
    // page happens to be active instead.
    frmMain *page = m_open(m_host, installedPagePath(targetFolder));
    if (!page)
        return Outcome::OpenFailed;
    page->Text1->setText(targetFolder);
    page->Text2->setText(QStringLiteral("images"));
    page->Text3->setText(installedImagesFolder(targetFolder));

    QWidget *owner = m_host.mdiArea() ? m_host.mdiArea()->window() : nullptr;
    m_settings = new Form2(m_host, owner);
    m_settings->setAttribute(Qt::WA_DeleteOnClose);
    m_settings->Command4->setEnabled(false);
    m_settings->show();
    m_settings->raise();
    m_settings->activateWindow();
    return Outcome::Installed;
}

Form2 *TemplateInstaller::settingsDialog() const
{
    return m_settings;
}
