#pragma once

#include "htmlelement.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <array>

class DHTMLEdit;
class DesignEvents;
class DocumentHost;
class PreviewPage;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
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
    QTabWidget *SSTab1 = nullptr;       // tab index: 0 design, 1 source, 2 preview
    DHTMLEdit *DHTML1 = nullptr;
    QPlainTextEdit *rt1 = nullptr;
    QProgressBar *pbSyntax = nullptr;
    QWebEngineView *webPreview = nullptr;
    QLabel *lblStatus = nullptr;

    // Hidden members.
    QLineEdit *txtFile = nullptr;       // the page's file (a placeholder for a new page)
    QLineEdit *Text1 = nullptr;         // page folder
    QLineEdit *Text2 = nullptr;         // images folder name
    QLineEdit *Text3 = nullptr;         // images folder full path
    QLineEdit *Text5 = nullptr;         // "1": closing to reopen the saved file
    QCheckBox *cIsSave = nullptr;       // checked: the page has a file on disk
    QString NewPage;                    // the blank page template

    // Public fields.
    QString FileName;                   // the temporary file, derived from txtFile
    HtmlElement en;                     // the element at the selection at the last click
    qint16 TabN = 0;
    QString DReady;                     // "OK" once the design view completed loading
    QString Flags;                      // "OK" holding a page; "Exit" being discarded
    QString HTMLString;                 // the baseline
    QString Tag;                        // "GetHTML": take the baseline at the next completion
    QString ClickedText;

    DocumentHost *host() const;

    // The subwindow that holds this window in the MDI area, if any.
    QMdiSubWindow *subWindow() const;

    // Sets txtFile and derives FileName from it. When the page moves to another file
    // (Save As), the temporary file this window made beside the old one is removed.
    void setPagePath(const QString &path);

    // Removes every temporary file this window has written (never a file it did not
    // write itself); a missing file is no error.
    void discardTemporaryFile();

    // Writes the whole text of the source view into the temporary file; false when it
    // cannot be written.
    bool CreateTMP();

    // The page's HTML as the view on screen holds it; empty in the preview.
    QString currentHTML() const;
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
    void saveDesignToTemporary();
    void enterDesign(int previous);
    void enterSource();
    void enterPreview(int previous);
    void returnToSource(bool keepText);
    void loadSourceFromTemporary();
    void colourSource();
    void selectClickedText();
    void onDocumentComplete();
    bool queryUnload();
    void removeTemporaryFile(const QString &path);
    void rememberTemporaryFile(const QString &path);

    DocumentHost *m_host = nullptr;
    DesignEvents *m_designEvents = nullptr;
    QWebEngineProfile *m_previewProfile = nullptr;
    PreviewPage *m_previewPage = nullptr;
    SourceView *m_sourceView = nullptr;
    std::array<qint32, 4> SourceColors{};
    QSet<QString> m_madeTemporaryFiles;  // temporary files this window wrote
    bool m_showingSubWindow = false;
};
