#pragma once

#include "dhtmledit.h"
#include "htmlelement.h"
#include "pathlog.h"
#include "view.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class DesignEvents;
class DocumentHost;
class PreviewPage;
class QCloseEvent;
class QLabel;
class QMdiSubWindow;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QWebEngineProfile;
class QWebEngineView;
class SourceView;

// One open page: a child window of the main window's MDI area with three views (design,
// source, preview) that hand the page to one another through a temporary file beside it.
// Other windows and dialogs read and write the members below by these names.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(DocumentHost *host, QWidget *parent = nullptr);
    ~frmMain() override;

    // A new document window inside the host's MDI area (a subwindow that deletes itself
    // when closed), still hidden: fill it, then show() it; it opens maximised. Without
    // an MDI area the window stands alone.
    static frmMain *create(DocumentHost *host);

    // Views and their controls.
    QTabWidget *SSTab1 = nullptr;       // tab index: see quorvel::View
    DHTMLEdit *DHTML1 = nullptr;
    QPlainTextEdit *rt1 = nullptr;
    QProgressBar *pbSyntax = nullptr;
    QWebEngineView *webPreview = nullptr;
    QLabel *lblStatus = nullptr;

    // Where the page's pictures go: the page folder (Text1), the images folder's name
    // (Text2) and its full path (Text3), as path.log records them.
    quorvel::PageFolderSettings folders;

    QString NewPage;                    // the blank page template
    HtmlElement en;                     // the element at the selection at the last click
    QString HTMLString;                 // the baseline
    QString ClickedText;

    // How a page comes into the window: `path` is its file (a placeholder for a new page),
    // `hasFile` tells whether that file on disk is the page's own. From then on the window
    // holds the page, and the baseline is taken when the design view next completes.
    void beginPage(const QString &path, bool hasFile);

    QString pagePath() const { return m_pagePath; }          // txtFile
    QString temporaryFile() const { return m_temporaryFile; } // FileName, from txtFile
    bool hasFile() const { return m_hasFile; }               // saved at least once
    void setHasFile(bool hasFile) { m_hasFile = hasFile; }
    bool holdsPage() const { return m_state == PageState::Holding; }
    bool isDesignReady() const { return m_designReady; }     // the design view completed
    bool baselinePending() const { return m_takeBaseline; }  // taken at the next completion

    // A saved new page makes way for the window on its saved file: closes without the
    // save question and leaves no temporary file behind.
    void closeToReopen();
    // A page that could not be opened: the window closes without the question.
    void discardPage();

    quorvel::View view() const;
    void showView(quorvel::View view);

    DocumentHost *host() const;

    // The subwindow that holds this window in the MDI area, if any.
    QMdiSubWindow *subWindow() const;

    // Sets the page's file and derives its temporary file from it. When the page moves to another file
    // (Save As), the temporary file this window made beside the old one is removed.
    void setPagePath(const QString &path);

    // Removes every temporary file this window has written (never a file it did not
    // write itself); a missing file is no error.
    void discardTemporaryFile();

    // Writes the whole text of the source view into the temporary file; false when it
    // cannot be written.
    bool CreateTMP();

    // The page as the view on screen holds it: the design view's document, the source
    // view's text, or in the preview the temporary file it shows (the page as last edited).
    // What saving writes, what the temporary file carries and what closing compares.
    QString shownText() const;
    // Whether closing would ask to save: the HTML of the view shown differs from the
    // baseline, or the preview is shown.
    bool isChanged() const;

    // Closes the window the way the user does: through the subwindow when there is one.
    // False when the window stays open.
    bool closeWindow();

    // The window got the focus: brings the main window's bars and the design view up to
    // date for the view shown.
    void Activate();

    // The element at the selection of the design view.
    HtmlElement GetActiveElement();

    // rt1 as the source view it is: colours, selection and edit commands.
    SourceView *sourceView() const { return m_sourceView; }

    // The element kinds of the design view's hover information (see DesignEvents).
    DesignEvents *designEvents() const { return m_designEvents; }

    // The colours of tags, attribute names, attribute values and declarations in the
    // source view, as colour integers (&H00BBGGRR).
    const std::array<qint32, 4> &sourceColors() const { return SourceColors; }

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildViews();
    void onTabChanged(int newTab);
    void leaveDesign();
    void leaveSource();
    void warnTemporaryNotWritten();
    void enterDesign(quorvel::View previous);
    bool designHoldsPage();
    qint64 loadDesign();
    void enterSource();
    void enterPreview();
    void returnToSource(bool keepText);
    QString sourceFromTemporary() const;
    QString handedPage() const;
    void colourSource();
    void selectClickedText();
    void onDocumentComplete();
    bool queryUnload();
    void removeTemporaryFile(const QString &path);
    void rememberTemporaryFile(const QString &path);

    enum class PageState { Empty, Holding, Discarded };

    DocumentHost *m_host = nullptr;
    QString m_pagePath;
    QString m_temporaryFile;
    bool m_hasFile = false;
    bool m_designReady = false;
    bool m_takeBaseline = false;
    bool m_closingToReopen = false;
    PageState m_state = PageState::Empty;
    quorvel::View m_shownView = quorvel::View::Design;
    DesignEvents *m_designEvents = nullptr;
    QWebEngineProfile *m_previewProfile = nullptr;
    PreviewPage *m_previewPage = nullptr;
    SourceView *m_sourceView = nullptr;
    std::array<qint32, 4> SourceColors{};
    QSet<QString> m_madeTemporaryFiles;  // temporary files this window wrote

    // How the page goes from view to view. The temporary file carries it while it can be
    // written and read; when it cannot, the next view takes the text from the one before,
    // so that no edit is lost. A look at the source that changes nothing keeps the design
    // view as it was (its undo history, selection and scroll position).
    bool m_temporaryCurrent = false;        // the temporary file holds the page as handed on
    std::optional<QString> m_sourceChanges; // the source text, once changed there, until the
                                            // design view takes it in
    QString m_sourceAsShown;                // the source text as the source view was entered
    DHTMLEdit::ChangeMark m_designLeft;     // the design view's state when it was left
    bool m_showingSubWindow = false;
};
