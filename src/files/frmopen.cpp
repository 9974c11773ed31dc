#include "frmopen.h"

#include "browserdialog.h"
#include "dialogframe.h"
#include "filemessages.h"
#include "messages.h"
#include "pagefiles.h"
#include "pagefolderbrowser.h"

#include <QLineEdit>
#include <QPushButton>

using namespace quorvel;

frmopen::frmopen(DocumentHost &host, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmopen"));
    setWindowTitle(QStringLiteral("فتح"));
    m_browser = new PageFolderBrowser(
        PageFolderBrowser::Mode::Open,
        QStringLiteral("إذا أردت فتح صفحة في سطح المكتب فاضغط على زر سطح المكتب أو في مجلد المستندات فاضغط زر المستندات."),
        this);

    const auto buttons = layOutBrowserDialog(this, m_browser, QStringLiteral("فتح"));
    Command1 = buttons.accept;
    Command2 = buttons.cancel;
    setAttribute(Qt::WA_DeleteOnClose);

    m_browser->setFolder(PageFolderBrowser::DossierSpecial(5));

    connect(Command1, &QPushButton::clicked, this, &frmopen::onOpen);
    connect(m_browser, &PageFolderBrowser::fileActivated, this, &frmopen::onOpen);
    // Cancel and the window frame end the dialog; the next opening starts afresh.
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &QDialog::rejected, this, &QWidget::close);
}

void frmopen::onOpen()
{
    const QString path = m_browser->pickedPath();
    if (path.isEmpty()) {
        showPlainMessage(this, QString::fromUtf8(kMsgNoFileToOpen));
        return;
    }
    // The settings come from the folder the list shows, and go only to the page just
    // opened: a page that failed to open leaves the others as they were.
    if (frmMain *page = OpenPage(m_host, path))
        applyPathLog(*page, m_browser->folder());
    hide();
}
