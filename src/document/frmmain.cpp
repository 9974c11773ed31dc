#include "frmmain.h"

#include "clickedtext.h"
#include "designevents.h"
#include "dhtmledit.h"
#include "documenthost.h"
#include "messages.h"
#include "pagecodec.h"
#include "paths.h"
#include "previewpage.h"
#include "sourceview.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

using quorvel::View;

// Handlers let pending events run at the points where the page's own events may arrive;
// the user's input waits until the handler is done.
void drain()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString withNewlines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QWidget *viewPage(QWidget *parent, QWidget *view, QWidget *under = nullptr)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view->setParent(page);
    layout->addWidget(view, 1);
    if (under) {
        under->setParent(page);
        layout->addWidget(under);
    }
    return page;
}

} // namespace

frmMain::frmMain(DocumentHost *host, QWidget *parent)
    : QWidget(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("صفحة غير معروفة"));
    setLayoutDirection(Qt::RightToLeft);

    buildViews();

    // Tags, attribute names, attribute values, declarations (&H00BBGGRR).
    SourceColors = SourceView::DefaultSourceColors;

    m_designEvents = new DesignEvents(this);
    connect(DHTML1, &DHTMLEdit::DocumentComplete, this, &frmMain::onDocumentComplete);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmMain::onTabChanged);
    connect(m_sourceView, &SourceView::editStateChanged, this, [this](bool hasSelection, bool canPaste) {
        if (m_host)
            m_host->sourceEditStateChanged(this, hasSelection, canPaste);
    });
    DHTML1->Refresh();
}

frmMain::~frmMain()
{
    // The preview's page must go before the profile it runs in.
    delete webPreview;
    webPreview = nullptr;
    delete m_previewProfile;
}

void frmMain::buildViews()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setTabPosition(QTabWidget::South);
    SSTab1->setDocumentMode(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SSTab1);

    DHTML1 = new DHTMLEdit;
    DHTML1->setObjectName(QStringLiteral("DHTML1"));
    DHTML1->setAccessibleName(QStringLiteral("التصميم"));

    m_sourceView = new SourceView;
    rt1 = m_sourceView;
    rt1->setObjectName(QStringLiteral("rt1"));
    rt1->setAccessibleName(QStringLiteral("الشفرة"));
    pbSyntax = new QProgressBar;
    pbSyntax->setObjectName(QStringLiteral("pbSyntax"));
    pbSyntax->setAccessibleName(QStringLiteral("الشفرة"));
    pbSyntax->setTextVisible(false);
    pbSyntax->setMaximumHeight(pbSyntax->sizeHint().height() / 2 + 2);
    pbSyntax->hide(); // shown from the first colouring on

    webPreview = new QWebEngineView;
    webPreview->setObjectName(QStringLiteral("webPreview"));
    webPreview->setAccessibleName(QStringLiteral("العرض"));
    m_previewProfile = createPreviewProfile(this);
    m_previewPage = new PreviewPage(m_previewProfile, webPreview);
    webPreview->setPage(m_previewPage);
    lblStatus = new QLabel(QStringLiteral("تمثال المستعرض"));
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblStatus->setLineWidth(1);
    lblStatus->setAutoFillBackground(true);
    QPalette statusPalette = lblStatus->palette();
    statusPalette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    lblStatus->setPalette(statusPalette);
    connect(m_previewPage, &QWebEnginePage::linkHovered, lblStatus, &QLabel::setText);

    SSTab1->addTab(viewPage(SSTab1, DHTML1), QStringLiteral("التصميم"));
    SSTab1->addTab(viewPage(SSTab1, rt1, pbSyntax), QStringLiteral("الشفرة"));
    SSTab1->addTab(viewPage(SSTab1, webPreview, lblStatus), QStringLiteral("العرض"));
    SSTab1->setCurrentIndex(quorvel::tabOf(View::Design));
}

frmMain *frmMain::create(DocumentHost *host)
{
    auto *form = new frmMain(host);
    QMdiArea *area = host ? host->mdiArea() : nullptr;
    if (!area) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    }
    QMdiSubWindow *sub = area->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setLayoutDirection(Qt::RightToLeft);
    sub->hide();
    connect(sub, &QMdiSubWindow::windowStateChanged, form,
            [form](Qt::WindowStates before, Qt::WindowStates now) {
                if (!before.testFlag(Qt::WindowActive) && now.testFlag(Qt::WindowActive))
                    form->Activate();
            });
    return form;
}

DocumentHost *frmMain::host() const
{
    return m_host;
}

QMdiSubWindow *frmMain::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void frmMain::setVisible(bool visible)
{
    QMdiSubWindow *sub = subWindow();
    const bool showsSubWindow = visible && sub && !sub->isVisible() && !m_showingSubWindow;
    QWidget::setVisible(visible);
    if (!showsSubWindow)
        return;
    // Showing the window shows its subwindow, maximised, as the active page.
    m_showingSubWindow = true;
    sub->showMaximized();
    if (QMdiArea *area = sub->mdiArea())
        area->setActiveSubWindow(sub);
    m_showingSubWindow = false;
}

void frmMain::setPagePath(const QString &path)
{
    m_pagePath = path;
    const QString temporary = quorvel::temporaryFileOf(path);
    if (m_temporaryFile != temporary) {
        if (!m_temporaryFile.isEmpty())
            removeTemporaryFile(m_temporaryFile); // the page moved: its old temporary file goes
        m_temporaryCurrent = false;
    }
    m_temporaryFile = temporary;
}

void frmMain::beginPage(const QString &path, bool hasFile)
{
    setPagePath(path);
    m_hasFile = hasFile;
    m_state = PageState::Holding;
    m_takeBaseline = true;
}

void frmMain::closeToReopen()
{
    m_closingToReopen = true;
    closeWindow();
}

void frmMain::discardPage()
{
    m_state = PageState::Discarded;
    closeWindow();
}

View frmMain::view() const
{
    return quorvel::viewOfTab(SSTab1->currentIndex());
}

void frmMain::showView(View view)
{
    SSTab1->setCurrentIndex(quorvel::tabOf(view));
}

void frmMain::rememberTemporaryFile(const QString &path)
{
    m_madeTemporaryFiles.insert(path);
}

void frmMain::removeTemporaryFile(const QString &path)
{
    if (m_madeTemporaryFiles.remove(path))
        QFile::remove(path);
    if (path == m_temporaryFile)
        m_temporaryCurrent = false;
}

void frmMain::discardTemporaryFile()
{
    for (const QString &path : std::as_const(m_madeTemporaryFiles))
        QFile::remove(path);
    m_madeTemporaryFiles.clear();
    m_temporaryCurrent = false;
}

bool frmMain::CreateTMP()
{
    m_temporaryCurrent = quorvel::writePageFile(m_temporaryFile, m_sourceView->sourceText());
    if (m_temporaryCurrent)
        rememberTemporaryFile(m_temporaryFile);
    return m_temporaryCurrent;
}

QString frmMain::handedPage() const
{
    // The source view's changes until the design view takes them in; else the design
    // view holds the page.
    return m_sourceChanges ? *m_sourceChanges : DHTML1->DocumentHTML();
}

QString frmMain::shownText() const
{
    switch (view()) {
    case View::Design:
        return DHTML1->DocumentHTML();
    case View::Source:
        return m_sourceView->sourceText();
    default: {
        quorvel::DecodedPage page;
        if (m_temporaryCurrent && quorvel::readPageFile(m_temporaryFile, &page))
            return page.text;
        return handedPage();
    }
    }
}

bool frmMain::isChanged() const
{
    // The preview cannot be edited, yet it cannot tell either: it counts as changed.
    if (view() == View::Preview)
        return true;
    // The source box keeps line ends as single newlines; a baseline with CR LF is the
    // same text.
    return withNewlines(shownText()) != withNewlines(HTMLString);
}

void frmMain::onTabChanged(int newTab)
{
    QPointer<frmMain> self(this);
    const View previous = m_shownView;
    m_shownView = quorvel::viewOfTab(newTab);
    if (previous == View::Design)
        leaveDesign();
    else if (previous == View::Source)
        leaveSource();
    if (!self)
        return;
    switch (m_shownView) {
    case View::Design:
        enterDesign(previous);
        break;
    case View::Source:
        enterSource();
        break;
    case View::Preview:
        enterPreview();
        break;
    default:
        break;
    }
}

void frmMain::leaveDesign()
{
    // The design view holds the page: what it is now is what the other views show.
    m_sourceChanges.reset();
    m_designLeft = DHTML1->changeMark();
    const qint64 error = DHTML1->SaveDocument(m_temporaryFile);
    m_temporaryCurrent = error == 0;
    if (error == 0)
        rememberTemporaryFile(m_temporaryFile);
    else if (error == DHTMLEdit::ErrFileAccess)
        warnTemporaryNotWritten();
}

void frmMain::leaveSource()
{
    const QString text = m_sourceView->sourceText();
    if (text != m_sourceAsShown)
        m_sourceChanges = text;
    if (!CreateTMP())
        warnTemporaryNotWritten();
}

void frmMain::warnTemporaryNotWritten()
{
    quorvel::showMessage(this, {QMessageBox::Warning,
                                QStringLiteral("خطأ رقم: ") + QString::number(DHTMLEdit::ErrFileAccess)
                                    + QStringLiteral(" خطأ في حفظ الملف"),
                                QString()});
}

bool frmMain::designHoldsPage()
{
    // Nothing was changed in the source, and nothing changed the design view meanwhile.
    return !m_sourceChanges && m_designLeft.isValid() && DHTML1->changeMark() == m_designLeft;
}

qint64 frmMain::loadDesign()
{
    if (m_temporaryCurrent) {
        const qint64 error = DHTML1->LoadDocument(m_temporaryFile);
        if (error != DHTMLEdit::ErrFileAccess)
            return error;
    }
    // The temporary file could not carry the page: the text goes in directly.
    return DHTML1->setDocumentHTML(handedPage()) ? 0 : DHTMLEdit::ErrHtmlRefused;
}

void frmMain::enterDesign(View previous)
{
    QPointer<frmMain> self(this);
    // A look at the source that changed nothing: the design view stays as it was, and the
    // main window's bars show its state again (the other view had set them for itself).
    if (designHoldsPage()) {
        if (m_host)
            m_host->documentDisplayChanged(this);
        return;
    }
    const qint64 error = loadDesign();
    if (!self)
        return;
    if (error == 0) {
        m_sourceChanges.reset();
        return;
    }
    if (previous == View::Source || error == DHTMLEdit::ErrHtmlRefused) {
        quorvel::showMessage(this, {QMessageBox::Warning, QStringLiteral("يوجد نص كود هتمل غير صحيح"),
                                    QString()});
        if (self)
            returnToSource(previous == View::Source);
    }
    // Any other failure leaves the design view with the page it held.
}

void frmMain::returnToSource(bool keepText)
{
    // The design view never took the page, so it is not written over the temporary
    // file on the way back; the source view keeps the user's text exactly.
    const QString text = m_sourceView->sourceText();
    {
        const QSignalBlocker blocker(SSTab1);
        SSTab1->setCurrentIndex(quorvel::tabOf(View::Source));
    }
    m_shownView = View::Source;
    if (!keepText) {
        enterSource();
        return;
    }
    if (m_sourceView->sourceText() != text)
        m_sourceView->setPlainText(text);
    drain();
    colourSource();
}

QString frmMain::sourceFromTemporary() const
{
    quorvel::DecodedPage page;
    const bool read = m_temporaryCurrent && quorvel::readPageFile(m_temporaryFile, &page);
    return withNewlines(read ? page.text : handedPage());
}

void frmMain::enterSource()
{
    // Loaded and coloured in one pass; a large page goes in slices with the progress bar
    // moving and the window repainted, a small one at once.
    QPointer<frmMain> self(this);
    const QString text = sourceFromTemporary();
    pbSyntax->show();
    pbSyntax->raise();
    m_sourceView->loadColoured(text, SourceView::colorsFromIntegers(SourceColors), pbSyntax);
    if (!self)
        return;
    m_sourceAsShown = m_sourceView->sourceText();
    m_sourceView->setSel(1, 0);
    selectClickedText();
    m_sourceView->announceEditState();
}

void frmMain::colourSource()
{
    pbSyntax->show();
    pbSyntax->raise();
    rt1->hide(); // not repainted for every coloured range
    m_sourceView->colourAll(SourceView::colorsFromIntegers(SourceColors), pbSyntax);
    m_sourceView->setSel(1, 0);
    rt1->show();
}

void frmMain::selectClickedText()
{
    // The element last clicked in the design view, found by its text.
    const quorvel::TextSpan span = quorvel::findClickedText(m_sourceView->sourceText(), ClickedText);
    rt1->raise();
    m_sourceView->setSel(int(span.start), int(span.length));
}

void frmMain::enterPreview()
{
    m_previewPage->showFile(m_temporaryFile);
}

void frmMain::onDocumentComplete()
{
    if (m_takeBaseline) {
        HTMLString = DHTML1->DocumentHTML();
        m_takeBaseline = false;
    }
    if (m_host)
        m_host->enableTimers();
    m_designReady = true;
}

void frmMain::Activate()
{
    QPointer<frmMain> self(this);
    if (m_host)
        m_host->refreshToolStrip();
    drain();
    if (!self)
        return;
    if (m_host) {
        m_host->applyViewState(SSTab1->currentIndex());
        m_sourceView->announceEditState(); // the source buttons follow this window's selection
        DHTML1->setShowDetails(m_host->detailChecked());
        m_host->refreshStatusBars();
    }
    update();
    DHTML1->Refresh();
}

HtmlElement frmMain::GetActiveElement()
{
    drain();
    return DHTML1->GetActiveElement();
}

bool frmMain::queryUnload()
{
    // Closing to reopen the saved page: no question. The temporary file this window
    // made goes with it, so that saved new pages leave nothing behind.
    if (m_closingToReopen) {
        discardTemporaryFile();
        return true;
    }
    if (!isChanged()) {
        drain();
        discardTemporaryFile();
        if (m_host)
            m_host->focusMainWindow();
        return true;
    }
    if (m_state == PageState::Discarded) { // the page failed to open
        discardTemporaryFile();
        return true;
    }
    const QMessageBox::StandardButton answer = quorvel::showMessage(
        this, {QMessageBox::Question,
               QStringLiteral("هل تريد حفظ التغيرات على ") + windowTitle() + QStringLiteral("؟"),
               QStringLiteral("Zelvani"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    if (answer == QMessageBox::Yes) {
        // The main window saves the active page: make sure that is this one.
        if (QMdiSubWindow *sub = subWindow()) {
            if (QMdiArea *area = sub->mdiArea())
                area->setActiveSubWindow(sub);
        }
        if (m_host) {
            if (m_hasFile)
                m_host->Save();
            else
                m_host->SaveAs();
        }
        return false; // the window stays; once saved it closes without the question
    }
    if (answer == QMessageBox::No) {
        drain();
        discardTemporaryFile();
        return true;
    }
    return false;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!queryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closed directly rather than through its subwindow: the subwindow goes too.
    if (QMdiSubWindow *sub = subWindow())
        sub->deleteLater();
}

bool frmMain::closeWindow()
{
    if (QMdiSubWindow *sub = subWindow())
        return sub->close();
    return close();
}

void frmMain::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        Activate();
}
