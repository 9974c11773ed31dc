#pragma once

#include "htmlelement.h"

#include <QString>
#include <QWidget>

class DHTMLEdit;
class DocumentHost;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QWebEngineView;

// One open page: a child window of the main window's MDI area with three views (design,
// source, preview) that hand the page to one another through a temporary file beside it.
// Other windows and dialogs read and write the members below by these names.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(DocumentHost *host, QWidget *parent = nullptr);
    ~frmMain() override;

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
};
