/*
 * Connects a document window's design surface to that window and to the main window's host. The
 * constructor marks link and picture double-clicks as handled here, then connects each surface
 * signal to a handler. Most handlers first drain queued non-input events. Each fetches the host
 * from the form and skips the host step when there is none. Clicks store the active element and
 * its text on the form, and pointer moves keep the element of each listed tag in its Ele* field.
 */
#include "designevents.h"

#include "hoverinfo.h"

#include "dhtmledit.h"
#include "documenthost.h"
#include "frmmain.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// Lets queued events run before a handler reads state, without admitting the user's keys or clicks
// meanwhile.
void drain()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

DesignEvents::DesignEvents(frmMain *form)
    : QObject(form)
    , m_form(form)
{
    DHTMLEdit *surface = form->DHTML1;
    // Our answers replace the surface's own double-click action on links and pictures.
    surface->setDoubleClickCancelledFor({QStringLiteral("A"), QStringLiteral("IMG")});
    connect(surface, &DHTMLEdit::DisplayChanged, this, &DesignEvents::onDisplayChanged);
    connect(surface, &DHTMLEdit::ShowContextMenu, this, &DesignEvents::onContextMenu);
    connect(surface, &DHTMLEdit::onmousemove, this, [this](const HtmlElement &underPointer) {
        drain();
        DynaInfo(underPointer);
    });
    connect(surface, &DHTMLEdit::onclick, this, &DesignEvents::onClick);
    connect(surface, &DHTMLEdit::onmouseover, this, &DesignEvents::onMouseOver);
    connect(surface, &DHTMLEdit::onmouseout, this, &DesignEvents::onMouseOut);
    connect(surface, &DHTMLEdit::ondblclick, this, &DesignEvents::onDoubleClick);
}

// Does nothing for an invalid element. Otherwise status slot 1 shows the tag name for any tag. The
// tag is compared in upper case, so "td" and "TD" both replace EleTD, and tags outside the list
// only reach the status bar.
void DesignEvents::DynaInfo(const HtmlElement &underPointer)
{
    if (!underPointer.isValid())
        return;
    DocumentHost *host = m_form->host();
    if (host)
        host->setPropStatus(1, underPointer.tagName);
    const QString tag = underPointer.tagName.toUpper();
    HtmlElement *reference = nullptr;
    if (tag == QLatin1String("IMG"))
        reference = &EleImg;
    else if (tag == QLatin1String("SPAN"))
        reference = &EleSpan;
    else if (tag == QLatin1String("A"))
        reference = &EleA;
    else if (tag == QLatin1String("FONT"))
        reference = &EleFont;
    else if (tag == QLatin1String("BODY"))
        reference = &EleBody;
    else if (tag == QLatin1String("TD"))
        reference = &EleTD;
    else if (tag == QLatin1String("TABLE"))
        reference = &EleTable;
    else if (tag == QLatin1String("INPUT"))
        reference = &EleInput;
    else if (tag == QLatin1String("HR"))
        reference = &EleHR;
    if (reference)
        *reference = underPointer;
}

void DesignEvents::onDisplayChanged()
{
    // The formatting bar follows only a page that has loaded into a live window.
    if (!m_form->isDesignReady() || !m_form->holdsPage())
        return;
    if (DocumentHost *host = m_form->host())
        host->documentDisplayChanged(m_form);
}

void DesignEvents::onContextMenu(int x, int y)
{
    drain();
    // The position arrives in surface coordinates; the host receives it in global screen
    // coordinates.
    if (DocumentHost *host = m_form->host())
        host->documentContextMenu(m_form, m_form->DHTML1->mapToGlobal(QPoint(x, y)));
}

void DesignEvents::onClick(const HtmlElement &underPointer, const HtmlElement &active)
{
    drain();
    // en and ClickedText change on every click, including clicks that go no further.
    m_form->en = active;
    m_form->ClickedText = active.innerText;
    if (underPointer.tagName.toUpper() != QLatin1String("TD"))
        return; // the cell boxes keep their state
    DocumentHost *host = m_form->host();
    if (!host)
        return;
    // If the active element is itself a td, it is passed with true; otherwise the cell under the
    // pointer is passed with false.
    if (active.tagName.toLower() == QLatin1String("td"))
        host->cellClicked(m_form, active, true);
    else
        host->cellClicked(m_form, underPointer, false); // the caret lies inside the cell
}

void DesignEvents::onMouseOver(const HtmlElement &element)
{
    // Only FONT elements drain queued events before the hover text is computed.
    if (element.tagName.toUpper() == QLatin1String("FONT"))
        drain();
    const quorvel::HoverText hover = quorvel::hoverTextOf(element);
    // When nothing is to be shown, slot 2 keeps whatever it last held rather than being cleared.
    if (!hover.shown)
        return;
    if (DocumentHost *host = m_form->host())
        host->setPropStatus(2, hover.text);
}

void DesignEvents::onMouseOut(const HtmlElement &element)
{
    // Only tags that clearsHoverOnLeave accepts empty slot 2 on leave.
    if (!quorvel::clearsHoverOnLeave(element.tagName))
        return;
    if (DocumentHost *host = m_form->host())
        host->setPropStatus(2, QString());
}

void DesignEvents::onDoubleClick(const HtmlElement &element)
{
    const QString tag = element.tagName.toUpper();
    if (tag == QLatin1String("A")) {
        // The href is resolved against the page's path, and the link opens only if mayOpenLink
        // accepts it and a host exists.
        const QUrl target = quorvel::linkTarget(element.attribute(QStringLiteral("href")), m_form->pagePath());
        if (quorvel::mayOpenLink(target)) {
            if (DocumentHost *host = m_form->host())
                host->openExternally(target);
        }
    } else if (tag == QLatin1String("IMG")) {
        // Double-clicking a picture runs the surface's IMAGE command.
        m_form->DHTML1->ExecCommand(QStringLiteral("IMAGE"));
    }
}
