/*
 * Implements the main window that hosts the pages and routes commands. The constructor builds the
 * client area, then the formatting bar, colours and printing. It then creates the command UI,
 * whose widgets come from the command table, and the dispatcher that sends each triggered command
 * either to a command the window handles itself or to one another unit provided. Edit-bar and
 * context-menu states come from status queries to the active page's editing surface, and answers
 * are cached for one refresh. Events from a page are deferred through queued calls and checked
 * with QPointer, because handling them can close the page.
 */
#include "mfrmprogram.h"

#include "aboutbox.h"
#include "commanddispatcher.h"
#include "commandtable.h"
#include "commandui.h"
#include "formatbar.h"
#include "formatcolors.h"
#include "formcommands.h"
#include "insertcommands.h"
#include "propertycommands.h"
#include "pagecommands.h"
#include "previewprinting.h"
#include "sitepanel.h"
#include "sitetree.h"
#include "sitetreecommands.h"
#include "spellingcommands.h"
#include "statusbars.h"
#include "statustexts.h"
#include "templatecommands.h"
#include "viewstate.h"
#include "windowmenu.h"

#include <dhtmledit.h>
#include <frmmain.h>
#include <inserthtml.h>

#include <tinzel/colorpicker.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineView>

using namespace quorvel::shell;

namespace {

MfrmProgram *g_instance = nullptr;

} // namespace

MfrmProgram::MfrmProgram(QWidget *parent) : QMainWindow(parent)
{
    // The destructor clears this only while it still points here, so destroying an older window
    // never wipes a newer one.
    g_instance = this;
    setObjectName(QStringLiteral("MfrmProgram"));
    setWindowTitle(QStringLiteral("Zelvani"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowState(windowState() | Qt::WindowMaximized);
    // By default addresses go to the desktop; setExternalOpener swaps this out.
    m_opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    DHTMLEdit::setWatchedCommands(displayedStatuses());

    // Client area: the site panel (hidden until asked for) at the left edge, beside the
    // pages.
    auto *client = new QWidget(this);
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_pLeft = new SitePanel(client);
    m_pLeft->hide();
    m_mdi = new QMdiArea(client);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // Behind the pages: the system's inactive caption colour.
    const qint32 inactiveCaption = ColorPicker::TranslateColor(qint32(0x80000003));
    // The translated colour packs red in its lowest byte, green in the next and blue in the third:
    // for example, 0x00C0A080 gives red 0x80, green 0xA0 and blue 0xC0.
    m_mdi->setBackground(QColor(inactiveCaption & 0xFF, (inactiveCaption >> 8) & 0xFF, (inactiveCaption >> 16) & 0xFF));
    // Watching the viewport lets eventFilter catch each sub window as it joins the area and strip
    // its Ctrl+W.
    m_mdi->viewport()->installEventFilter(this);
    // The row runs right to left: its last item is at the left edge.
    row->addWidget(m_mdi, 1);
    // Added after the MDI area, so in this right-to-left row the panel lands at the left edge.
    row->addWidget(m_pLeft);
    column->addLayout(row, 1);
    m_status = std::make_unique<StatusBars>(client);
    // The property bar sits above the main bar, and the site panel writes to the property bar.
    column->addWidget(m_status->staProp());
    column->addWidget(m_status->staMain());
    m_pLeft->setStatusBar(m_status->staProp());
    setCentralWidget(client);

    // Both get a callback instead of a page, so they always act on whichever page is active when
    // they are called.
    m_format = new FormatBar([this] { return activeForm(); }, this);
    m_format->fillSizes();
    m_format->fillFonts();
    m_colors = new FormatColors([this] { return activeForm(); }, this);
    m_printing = new PreviewPrinting(this);

    // Maps placement names from the command table to live widgets; an unknown place gets an empty
    // list.
    const auto widgetsFor = [this](const QString &place) -> QList<QWidget *> {
        if (place == QLatin1String("formatBoxes"))
            return m_format->boxes();
        if (place == QLatin1String("cellBoxes"))
            return m_format->cellBoxes();
        if (place == QLatin1String("colorButtons"))
            return m_colors->widgets();
        return {};
    };
    // CommandUi asks isProvided to decide which commands are available.
    m_ui = new CommandUi(this, widgetsFor, [this](const QString &name) { return isProvided(name); });
    m_windowMenu = new WindowMenu(m_mdi, m_ui->menu(QStringLiteral("mnuWindow")));
    // The recent-pages menu is refilled each time it is about to show, through the provided
    // "recentPages" command.
    if (QMenu *recent = m_ui->menu(QStringLiteral("mnuRecent")))
        connect(recent, &QMenu::aboutToShow, this, &MfrmProgram::fillRecentPages);

    m_dispatcher = std::make_unique<CommandDispatcher>(CommandDispatcher::Context{
        [this] { return activeForm(); }, [this] { RefreshEditBar(); },
        [this](const QString &name) { runProvided(name); }, [this](const QString &name) { runOwn(name); },
        m_ui, m_printing});
    connect(m_ui, &CommandUi::triggered, this, [this](const CommandSpec *c) { m_dispatcher->dispatch(*c); });
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { takeCloseShortcutFromSubWindows(); });

    // Must follow the creation of m_ui, since provideOwnCommands looks up an action and every
    // provide call refreshes availability through it.
    provideOwnCommands();
    providePageCommands(*this);
    provideTemplateCommands(*this);
    provideFormCommands(*this);
    provideInsertCommands(*this);
    providePropertyCommands(*this);
    provideSiteTreeCommands(*this);
    provideSpellingCommands(*this);
    buildTimers();
}

MfrmProgram::~MfrmProgram()
{
    if (g_instance == this)
        g_instance = nullptr;
}

MfrmProgram *MfrmProgram::instance()
{
    return g_instance;
}

void MfrmProgram::buildTimers()
{
    // Timer1 starts at once; Timer3 and Timer5 wait for enableTimers.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { ApplyViewState(activeTab()); });
    Timer1->start();

    // These run from the first page that completes loading (enableTimers).
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(100);
    connect(Timer3, &QTimer::timeout, this, &MfrmProgram::writeStatusTexts);
    Timer5 = new QTimer(this);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    Timer5->setInterval(500);
    connect(Timer5, &QTimer::timeout, this, [this] { m_status->repaint(); });
}

void MfrmProgram::provideOwnCommands()
{
    // Own commands go through runOwn and are not counted by isProvided.
    m_own.insert(QStringLiteral("closePage"), [this] { closeActivePage(); });
    m_own.insert(QStringLiteral("exit"), [this] { close(); });
    m_own.insert(QStringLiteral("cascade"), [this] { m_windowMenu->cascade(); });
    m_own.insert(QStringLiteral("tileHorizontal"), [this] { m_windowMenu->tileHorizontal(); });
    m_own.insert(QStringLiteral("tileVertical"), [this] { m_windowMenu->tileVertical(); });
    m_own.insert(QStringLiteral("about"), [this] { showAbout(); });
    m_own.insert(QStringLiteral("webSite"), [this] { openWebSite(); });
    // The update item is enabled only when the program has a web site address.
    if (QAction *site = m_ui->action(QStringLiteral("checkupdate")))
        site->setEnabled(!programWebSite().isEmpty());
}

void MfrmProgram::runOwn(const QString &name)
{
    // A name with nothing registered does nothing.
    if (const auto run = m_own.value(name))
        run();
}

void MfrmProgram::runProvided(const QString &name)
{
    if (const auto run = m_provided.value(name))
        run();
}

void MfrmProgram::provide(const QString &name, std::function<void()> run)
{
    // An existing name is overwritten, and an empty function removes the name, which makes its
    // command unavailable again.
    if (run)
        m_provided.insert(name, std::move(run));
    else
        m_provided.remove(name);
    // Runs on every call, so registering many commands refreshes availability once for each of
    // them.
    m_ui->refreshAvailability();
}

bool MfrmProgram::isProvided(const QString &name) const
{
    return m_provided.contains(name);
}

void MfrmProgram::setExternalOpener(std::function<bool(const QUrl &)> opener)
{
    m_opener = std::move(opener);
}

QWidget *MfrmProgram::pLeft() const
{
    return m_pLeft;
}

void MfrmProgram::LoadWeb(const QString &path)
{
    m_pLeft->tvW->LoadWeb(path);
}

// --- the active page ------------------------------------------------------------------

QMdiArea *MfrmProgram::mdiArea()
{
    return m_mdi;
}

frmMain *MfrmProgram::activeForm()
{
    // The current page stays current while a dialog has the focus.
    QMdiSubWindow *sub = m_mdi->currentSubWindow();
    // Null when there is no sub window, or when the sub window holds something other than a page.
    return sub ? qobject_cast<frmMain *>(sub->widget()) : nullptr;
}

int MfrmProgram::activeTab()
{
    frmMain *form = activeForm();
    // NoPage covers both a missing page and a page without a tab widget.
    return form && form->SSTab1 ? form->SSTab1->currentIndex() : NoPage;
}

void MfrmProgram::closeActivePage()
{
    if (QMdiSubWindow *sub = m_mdi->currentSubWindow())
        sub->close();
}

void MfrmProgram::takeCloseShortcutFromSubWindows()
{
    // A page window's system menu claims Ctrl+W too, and a shortcut with two owners
    // fires neither: the File menu's close item keeps it.
    const QKeySequence closeKey(QStringLiteral("Ctrl+W"));
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (QMenu *menu = sub->systemMenu()) {
            for (QAction *a : menu->actions()) {
                // Only the actions that carry Ctrl+W lose their shortcuts; all of that action's
                // shortcuts are cleared.
                if (a->shortcuts().contains(closeKey))
                    a->setShortcuts({});
            }
        }
    }
}

bool MfrmProgram::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mdi->viewport() && event->type() == QEvent::ChildPolished)
        takeCloseShortcutFromSubWindows();
    // Nothing is swallowed: every event continues to the base class.
    return QMainWindow::eventFilter(watched, event);
}

void MfrmProgram::Save()
{
    // Does nothing until some unit provides "Save"; SaveAs works the same way.
    runProvided(QStringLiteral("Save"));
}

void MfrmProgram::SaveAs()
{
    runProvided(QStringLiteral("SaveAs"));
}

bool MfrmProgram::detailChecked() const
{
    QAction *detail = m_ui->action(QStringLiteral("mnuDetail"));
    // False when the menu has no detail action.
    return detail && detail->isChecked();
}

void MfrmProgram::enableTimers()
{
    // Each timer is started only when idle, because start() on a running QTimer restarts its
    // interval, and every page that loads calls this.
    if (!Timer1->isActive())
        Timer1->start();
    if (!Timer3->isActive())
        Timer3->start();
    if (!Timer5->isActive())
        Timer5->start();
}

void MfrmProgram::refreshToolStrip()
{
    for (const char *name : {"tbrSimFunction", "tbrGeneral", "tbrEdit"}) {
        if (QToolBar *bar = m_ui->toolbar(QLatin1String(name)))
            bar->update();
    }
}

void MfrmProgram::refreshStatusBars()
{
    m_status->repaint();
}

void MfrmProgram::focusMainWindow()
{
    activateWindow();
    raise();
}

// --- menu and toolbar state -------------------------------------------------------------

void MfrmProgram::applyViewState(int tab)
{
    ApplyViewState(tab);
}

void MfrmProgram::ApplyViewState(int tab)
{
    m_ui->apply(viewStateChanges(tab));
}

int MfrmProgram::queryStatus(const QString &command)
{
    // m_statusCache is set only during RefreshEditBar; at other times every call asks the surface.
    if (m_statusCache) {
        const auto it = m_statusCache->constFind(command);
        if (it != m_statusCache->constEnd())
            return *it;
    }
    frmMain *form = activeForm();
    // With no page or no surface the answer is NotSupported, and inside a refresh that answer is
    // cached too.
    const int status = form && form->DHTML1 ? form->DHTML1->QueryStatus(command) : DHTMLEdit::NotSupported;
    if (m_statusCache)
        m_statusCache->insert(command, status);
    return status;
}

bool MfrmProgram::CommandEnabled(const QString &command)
{
    return DHTMLEdit::isAvailable(queryStatus(command));
}

bool MfrmProgram::CommandLatched(const QString &command)
{
    return DHTMLEdit::isOn(queryStatus(command));
}

void MfrmProgram::RefreshEditBar()
{
    // The guard turns null if the page is deleted while its statuses are being asked.
    QPointer<frmMain> form = activeForm();
    // Only the design view drives these buttons.
    if (!form || activeTab() != DesignView)
        return;
    QHash<QString, int> statuses;
    // Points at a local: every path from here must reach the reset at the end, or later calls
    // would read a dead hash.
    m_statusCache = &statuses;
    // Every step asks the page again; a page closed meanwhile ends the refresh.
    for (const CommandSpec *c : commandsInGroup(StatusGroup::EditBar)) {
        const bool on = CommandEnabled(QString::fromLatin1(c->query));
        if (!form)
            break;
        m_ui->setCommandEnabled(*c, on);
    }
    if (form) {
        // The format bar asks through CommandEnabled, so it shares this refresh's cache.
        m_format->refreshEnabled([this](const QString &command) { return CommandEnabled(command); });
        for (const CommandSpec *c : commandsInGroup(StatusGroup::FormatBar)) {
            if (!form)
                break;
            const QString query = QString::fromLatin1(c->query);
            // A button with no action is only enabled or disabled; its checked state comes from
            // the latched status.
            if (QAction *button = m_ui->action(c->objectName()))
                button->setChecked(CommandLatched(query));
            m_ui->setCommandEnabled(*c, CommandEnabled(query));
        }
    }
    m_statusCache = nullptr;
}

HtmlElement MfrmProgram::GetActiveElement()
{
    frmMain *form = activeForm();
    // An invalid element when there is no page or no surface.
    if (!form || !form->DHTML1)
        return {};
    return form->DHTML1->GetActiveElement();
}

void MfrmProgram::InsertHTML(const QString &html)
{
    ::InsertHTML(this, html);
}

// --- editing events of the pages ----------------------------------------------------------

// The surface reports its events from inside its own message handling, where it cannot
// answer further questions yet: the main window answers once control is back in the event
// loop. Several display changes in a row make one update.
void MfrmProgram::documentDisplayChanged(frmMain *form)
{
    // A later call before the queued update runs replaces this, so only the most recent page is
    // updated.
    m_displayForm = form;
    if (m_displayUpdateQueued)
        return;
    // The flag is raised before queuing and lowered inside the call, so a burst of changes queues
    // one update.
    m_displayUpdateQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_displayUpdateQueued = false;
        // m_displayForm is a QPointer: a page deleted before the update runs reads as null and is
        // skipped.
        if (m_displayForm)
            updateDisplayState(m_displayForm);
    }, Qt::QueuedConnection);
}

void MfrmProgram::updateDisplayState(frmMain *form)
{
    QPointer<frmMain> guard(form);
    // A page that is no longer in front is ignored.
    if (guard != activeForm())
        return;
    // Each following step may close the page, so the guard is checked between the steps.
    RefreshEditBar();
    if (!guard)
        return;
    m_format->showSelection(guard);
    if (!guard)
        return;
    m_colors->showSelection(guard);
}

void MfrmProgram::documentContextMenu(frmMain *form, const QPoint &globalPos)
{
    // The guard travels into the queued call, so a page closed before it runs gets no menu.
    QPointer<frmMain> guard(form);
    QMetaObject::invokeMethod(this, [this, guard, globalPos] {
        if (guard)
            showContextMenu(guard, globalPos);
    }, Qt::QueuedConnection);
}

void MfrmProgram::showContextMenu(frmMain *form, const QPoint &globalPos)
{
    QMenu *menu = m_ui->menu(QStringLiteral("mnuExt"));
    if (!menu || !form || !form->DHTML1)
        return;
    QPointer<frmMain> guard(form);
    QHash<QString, int> statuses;
    // Caches answers per command for this menu, and answers 0 once the page is gone.
    const auto status = [&](const QString &command) {
        auto it = statuses.constFind(command);
        if (it == statuses.constEnd())
            it = statuses.insert(command, guard ? guard->DHTML1->QueryStatus(command) : 0);
        return *it;
    };
    for (const CommandSpec *c : commandsInGroup(StatusGroup::ContextMenu)) {
        const int s = status(QString::fromLatin1(c->query));
        m_ui->setCommandEnabled(*c, DHTMLEdit::isAvailable(s));
        if (c->has(CheckedWhenLatched))
            m_ui->action(c->objectName())->setChecked(DHTMLEdit::isOn(s));
    }
    if (!guard)
        return;
    for (const CommandSpec &c : commandTable()) {
        // Only toggles and items marked ShownWhenPopped are touched.
        QAction *item = c.kind == Kind::Toggle || c.has(ShownWhenPopped) ? m_ui->action(c.objectName()) : nullptr;
        if (!item)
            continue;
        if (c.has(DetailsToggle))
            item->setChecked(guard->DHTML1->ShowDetails());
        else if (c.has(SnapToggle))
            item->setChecked(guard->DHTML1->SnapToGrid());
        // These items are made visible here; this method never hides them.
        if (c.has(ShownWhenPopped))
            item->setVisible(true);
    }
    // popup returns at once, so the menu stays open after this method ends.
    menu->popup(globalPos);
}

void MfrmProgram::setPropStatus(int panel, const QString &text)
{
    m_status->setPropText(panel, text);
}

void MfrmProgram::cellClicked(frmMain *form, const HtmlElement &cell, bool enable)
{
    m_format->cellClicked(form, cell, enable);
}

void MfrmProgram::sourceEditStateChanged(frmMain *form, bool hasSelection, bool canPaste)
{
    // Only the page in front owns the buttons.
    if (form && form == activeForm())
        m_ui->apply(sourceEditChanges(hasSelection, canPaste));
}

bool MfrmProgram::openExternally(const QUrl &url)
{
    // False when there is no opener, the address is invalid or the opener refuses it.
    return m_opener && url.isValid() && m_opener(url);
}

// --- status texts --------------------------------------------------------------------------

void MfrmProgram::writeStatusTexts()
{
    // Panel 4, then 5, then 3; with no page the panels keep their last texts.
    frmMain *form = activeForm();
    if (!form || !form->DHTML1)
        return;
    m_status->setMainText(4, titleText(form->DHTML1->shownTitle()));
    m_status->setMainText(5, fileText(form->DHTML1->CurrentDocumentPath()));
    if (form->rt1) {
        const QTextCursor caret = form->rt1->textCursor();
        // The line of the selection's start, counted from zero: a caret in the third block reads
        // 2, and the panel shows 3.
        const int line = form->rt1->document()->findBlock(caret.selectionStart()).blockNumber();
        m_status->setMainText(3, lineText(line + 1));
    }
}

// --- help ----------------------------------------------------------------------------------

void MfrmProgram::showAbout()
{
    // Modal: the main window waits until the box closes.
    AboutBox box(this);
    box.exec();
}

void MfrmProgram::openWebSite()
{
    const QUrl site = programWebSite();
    // Without an address nothing is opened.
    if (!site.isEmpty())
        openExternally(site);
}

void MfrmProgram::fillRecentPages()
{
    runProvided(QStringLiteral("recentPages"));
}

// --- window events -------------------------------------------------------------------------

void MfrmProgram::closeEvent(QCloseEvent *event)
{
    // Every page goes through its own closing first; a page whose user cancels keeps the
    // program running.
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        // The list is a snapshot: a sub window deleted while an earlier one closed turns null here
        // and is skipped.
        QPointer<QMdiSubWindow> page(sub);
        // close() returns false when the page refuses, for example because its user cancelled
        // saving.
        if (page && !page->close()) {
            event->ignore();
            return;
        }
    }
    // The timers stop only after every page has agreed to close.
    Timer1->stop();
    Timer3->stop();
    Timer5->stop();
    event->accept();
    // Dialogs still open go with the main window, so the program ends.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Only other visible top-level windows are closed, and none that belongs to this window.
        if (w != this && w->isVisible() && w->isWindow() && w->window() != this)
            w->close();
    }
}

void MfrmProgram::changeEvent(QEvent *event)
{
    // On becoming the active window, the status bars and toolbars are repainted.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_status->repaint();
        refreshToolStrip();
    }
    QMainWindow::changeEvent(event);
}

void MfrmProgram::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A restored window goes to the top-left corner of the screen, keeping its size.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) && isVisible())
        move(0, 0);
}
