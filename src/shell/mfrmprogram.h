#pragma once

#include <documenthost.h>
#include <htmlelement.h>

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QMdiArea;
class QMenu;
class QTimer;
class QWidget;
class frmMain;

namespace quorvel::shell {
class CommandDispatcher;
class CommandUi;
class FormatBar;
class FormatColors;
class PreviewPrinting;
class SitePanel;
class StatusBars;
class WindowMenu;
struct CommandSpec;
} // namespace quorvel::shell

// The main window: the pages in an MDI area, the menus and toolbars built from the
// command table, the formatting bar, two status bars and the timers that keep menus,
// toolbars and status texts in step with the active page.
class MfrmProgram : public QMainWindow, public DocumentHost
{
    Q_OBJECT

public:
    explicit MfrmProgram(QWidget *parent = nullptr);
    ~MfrmProgram() override;

    // The program's one main window while it exists (for dialogs that act on the page).
    static MfrmProgram *instance();

    // DocumentHost
    QMdiArea *mdiArea() override;
    frmMain *activeForm() override;
    void Save() override;
    void SaveAs() override;
    bool detailChecked() const override;
    void enableTimers() override;
    void applyViewState(int tab) override;
    void refreshToolStrip() override;
    void refreshStatusBars() override;
    void focusMainWindow() override;
    void documentDisplayChanged(frmMain *form) override;
    void documentContextMenu(frmMain *form, const QPoint &globalPos) override;
    void setPropStatus(int panel, const QString &text) override;
    void cellClicked(frmMain *form, const HtmlElement &cell, bool enable) override;
    void sourceEditStateChanged(frmMain *form, bool hasSelection, bool canPaste) override;
    bool openExternally(const QUrl &url) override;

    // Menus and toolbars follow the view shown: 0 design, 1 source, 2 preview, -1 no page.
    void ApplyViewState(int tab);
    // Edit and formatting controls from the surface's status of their commands.
    void RefreshEditBar();
    bool CommandEnabled(const QString &command);
    bool CommandLatched(const QString &command);
    // The element at the selection of the active page; invalid when there is none.
    HtmlElement GetActiveElement();
    // The display-state update: the edit bar, font, block format, size and colours of the
    // selection of form, the active page.
    void updateDisplayState(frmMain *form);
    // Puts generated HTML at the caret of the active page.
    void InsertHTML(const QString &html);

    // What other units provide under the names of the command table (dialogs, insertions):
    // the commands that open them are enabled once something is provided.
    void provide(const QString &name, std::function<void()> run);
    bool isProvided(const QString &name) const;

    // How addresses and files are handed to the desktop (tests observe it): true when a
    // program took the address or file.
    void setExternalOpener(std::function<bool(const QUrl &)> opener);

    // Shows the folder path as the site tree of the site panel.
    void LoadWeb(const QString &path);

    quorvel::shell::CommandUi &commands() const { return *m_ui; }
    quorvel::shell::FormatBar &formatBar() const { return *m_format; }
    quorvel::shell::StatusBars &statusBars() const { return *m_status; }
    QWidget *pLeft() const;
    quorvel::shell::SitePanel *sitePanel() const { return m_pLeft; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTimers();
    void provideOwnCommands();
    void runOwn(const QString &name);
    void runProvided(const QString &name);
    void closeActivePage();
    void showAbout();
    void openWebSite();
    void fillRecentPages();
    void showContextMenu(frmMain *form, const QPoint &globalPos);
    void writeStatusTexts();
    void takeCloseShortcutFromSubWindows();
    int activeTab();
    int queryStatus(const QString &command);

    QMdiArea *m_mdi = nullptr;
    quorvel::shell::SitePanel *m_pLeft = nullptr;
    std::unique_ptr<quorvel::shell::StatusBars> m_status;
    quorvel::shell::FormatBar *m_format = nullptr;
    quorvel::shell::FormatColors *m_colors = nullptr;
    quorvel::shell::CommandUi *m_ui = nullptr;
    quorvel::shell::PreviewPrinting *m_printing = nullptr;
    quorvel::shell::WindowMenu *m_windowMenu = nullptr;
    std::unique_ptr<quorvel::shell::CommandDispatcher> m_dispatcher;
    QHash<QString, std::function<void()>> m_provided;
    QHash<QString, std::function<void()>> m_own;
    std::function<bool(const QUrl &)> m_opener;
    // Status answers within one RefreshEditBar, so each command is asked once.
    QHash<QString, int> *m_statusCache = nullptr;
    QPointer<frmMain> m_displayForm;
    bool m_displayUpdateQueued = false;

public:
    QTimer *Timer1 = nullptr; // 50 ms: view state
    QTimer *Timer3 = nullptr; // 100 ms: status texts
    QTimer *Timer5 = nullptr; // 500 ms: status bars repainted
};
