#include "templateinstaller.h"

#include "documenthost.h"
#include "form2.h"
#include "frmmain.h"
#include "messages.h"
#include "modeless.h"
#include "pagefiles.h"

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
    if (folderHoldsPage(targetFolder) && !askYesNo(parent, QString::fromUtf8(kAskReplaceTemplatePage)))
        return Outcome::Declined;

    const TemplateCopyResult copied = copyTemplate(source, targetFolder);
    if (!copied.ok) {
        showMessage(parent, {QMessageBox::Warning, copied.message});
        return Outcome::CopyFailed;
    }

    // A page that did not open has been reported; its settings must not go to whatever
    // page happens to be active instead.
    frmMain *page = m_open(m_host, installedPagePath(targetFolder));
    if (!page)
        return Outcome::OpenFailed;
    page->folders.pageFolder = targetFolder;
    page->folders.imagesFolderName = QStringLiteral("images");
    page->folders.imagesFolderPath = installedImagesFolder(targetFolder);

    // One settings dialog a main window: one still open for another page goes, unconfirmed,
    // as if closed by its frame, and the new page's takes its place.
    delete openModeless(&m_host, Form2::staticMetaObject.className());
    QWidget *owner = m_host.mdiArea() ? m_host.mdiArea()->window() : nullptr;
    m_settings = showModeless<Form2>(&m_host, [this, owner] { return new Form2(m_host, owner); });
    if (m_settings)
        m_settings->Command4->setEnabled(false);
    return Outcome::Installed;
}

Form2 *TemplateInstaller::settingsDialog() const
{
    return m_settings;
}
