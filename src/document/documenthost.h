#pragma once

#include "htmlelement.h"

#include <QPoint>
#include <QString>
#include <QUrl>

class QMdiArea;
class frmMain;

// What a document window asks of the main window that holds it. The main window
// implements it; tests give a small fake. Every call is allowed to do nothing.
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;

    virtual QMdiArea *mdiArea() { return nullptr; }
    virtual frmMain *activeForm() { return nullptr; }

    // The main window's Save and Save As commands (the Yes answer of the close question).
    virtual void Save() {}
    virtual void SaveAs() {}

    virtual bool detailChecked() const { return false; } // mnuDetail
    virtual void enableTimers() {}                       // after a document completed
    virtual void applyViewState(int /*tab*/) {}          // formatting bar and menus for a view
    virtual void refreshToolStrip() {}
    virtual void refreshStatusBars() {}
    virtual void focusMainWindow() {}

    // Editing events of a document window's design view.
    virtual void documentDisplayChanged(frmMain * /*form*/) {}
    virtual void documentContextMenu(frmMain * /*form*/, const QPoint & /*globalPos*/) {}
    virtual void setPropStatus(int /*panel*/, const QString & /*text*/) {} // staProp 1 or 2
    // A click directly in a cell (enable) or on an element inside one (disable).
    virtual void cellClicked(frmMain * /*form*/, const HtmlElement & /*cell*/, bool /*enable*/) {}

    // The source view's selection or the clipboard changed: whether cut, copy and delete
    // (something selected) and paste (text on the clipboard) can act.
    virtual void sourceEditStateChanged(frmMain * /*form*/, bool /*hasSelection*/, bool /*canPaste*/) {}

    // Opens an address or file with the desktop's default handler; false when none took it.
    virtual bool openExternally(const QUrl & /*url*/) { return false; }

    // The main window's count of new pages in this run: the next page's number (1, 2, ...).
    int raiseNewPageCounter() { return ++m_newPageCounter; }

private:
    int m_newPageCounter = 0;
};
