#pragma once

#include "htmlelement.h"

#include <QObject>
#include <QString>
#include <QUrl>

class DHTMLEdit;
class frmMain;

// The document window's answers to the design view's events: the formatting bar follows
// the selection, the context menu, the element under the pointer in the main window's
// status bar, clicks (the selected element, the cell boxes) and double-clicks on links
// and pictures. What the main window shows is its own business (DocumentHost).
class DesignEvents : public QObject
{
    Q_OBJECT

public:
    explicit DesignEvents(frmMain *form);

    // The last element of each kind the pointer passed over. They live as long as the
    // window and are only ever replaced, never cleared.
    HtmlElement EleA;
    HtmlElement EleBody;
    HtmlElement EleFont;
    HtmlElement EleHR;
    HtmlElement EleImg;
    HtmlElement EleInput;
    HtmlElement EleSpan;
    HtmlElement EleTD;
    HtmlElement EleTable;

    // The status text shown when the pointer enters an element; `shown` is false for
    // kinds that leave the status bar as it is. Values from the page sit in isolates so
    // that the Arabic text around them cannot reorder them.
    struct HoverText {
        bool shown = false;
        QString text;
    };
    static HoverText enterText(const HtmlElement &element);
    // Whether leaving an element of this kind clears the status text.
    static bool clearsOnLeave(const QString &tagName);
    // A link's address as the desktop should open it: relative addresses against the
    // page's own file; backslashes of local references read as separators.
    static QUrl linkTarget(const QString &href, const QString &pagePath);
    // Whether a double-clicked link's target goes to the desktop: web, ftp and e-mail
    // addresses and local files that exist. A script address or any other scheme would
    // hand a page's choice of program or action to the desktop, so it does nothing.
    static bool mayOpen(const QUrl &target);

    // Hover information for the element under the pointer.
    void DynaInfo(const HtmlElement &underPointer);

private:
    void onDisplayChanged();
    void onContextMenu(int x, int y);
    void onClick(const HtmlElement &underPointer, const HtmlElement &active);
    void onMouseOver(const HtmlElement &element);
    void onMouseOut(const HtmlElement &element);
    void onDoubleClick(const HtmlElement &element);

    frmMain *m_form;
};
