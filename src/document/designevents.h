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
