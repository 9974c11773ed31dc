#include "designevents.h"

#include "colorconv.h"
#include "dhtmledit.h"
#include "documenthost.h"
#include "frmmain.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

void drain()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString inputType(const HtmlElement &input)
{
    // As the element reports its type: lower case, "text" when the page gives none.
    const QString type = input.attribute(QStringLiteral("type")).trimmed().toLower();
    return type.isEmpty() ? QStringLiteral("text") : type;
}

bool hasScheme(const QString &href)
{
    // "c:" would be a drive, not a scheme; schemes have at least two characters.
    const int colon = href.indexOf(QLatin1Char(':'));
    if (colon < 2)
        return false;
    for (int i = 0; i < colon; ++i) {
        const QChar c = href.at(i);
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('+') && c != QLatin1Char('-')
            && c != QLatin1Char('.'))
            return false;
    }
    return href.at(0).isLetter();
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

DesignEvents::HoverText DesignEvents::enterText(const HtmlElement &element)
{
    const QString tag = element.tagName.toUpper();
    if (tag == QLatin1String("A")) {
        return {true, QStringLiteral("رابط إلى : ") + element.attribute(QStringLiteral("href"))
                          + QStringLiteral("        انقر نقرا مزدوجا لفتحه")};
    }
    if (tag == QLatin1String("IMG"))
        return {true, QStringLiteral("الصورة=''") + element.attribute(QStringLiteral("src")) + QStringLiteral("''")};
    if (tag == QLatin1String("INPUT")) {
        return {true, QStringLiteral("النوع =") + inputType(element) + QStringLiteral("  القيمة =")
                          + element.attribute(QStringLiteral("value")) + QStringLiteral("  Name =")
                          + element.attribute(QStringLiteral("name"))};
    }
    if (tag == QLatin1String("TD")) {
        // A colour text that does not fit a colour integer shows nothing, like any
        // failing step of these handlers.
        const std::optional<quorvel::Rgb> rgb = quorvel::TextToRGB(element.attribute(QStringLiteral("bgcolor")));
        if (!rgb)
            return {};
        return {true, QStringLiteral("النص= ") + element.innerText + QStringLiteral("       لون الخلفية (R: ")
                          + QString::number(rgb->red) + QStringLiteral(")") + QStringLiteral(" (G: ")
                          + QString::number(rgb->green) + QStringLiteral(")") + QStringLiteral(" (B: ")
                          + QString::number(rgb->blue) + QStringLiteral(")")};
    }
    if (tag == QLatin1String("FONT"))
        return {true, QStringLiteral("الخط")};
    if (tag == QLatin1String("HR"))
        return {true, QStringLiteral("خط أفقي")};
    if (tag == QLatin1String("TABLE"))
        return {true, QStringLiteral("جدول")};
    if (tag == QLatin1String("SPAN"))
        return {true, QString()};
    return {};
}

bool DesignEvents::clearsOnLeave(const QString &tagName)
{
    static const QStringList kinds = {QStringLiteral("A"),    QStringLiteral("IMG"),  QStringLiteral("INPUT"),
                                      QStringLiteral("TD"),   QStringLiteral("FONT"), QStringLiteral("HR"),
                                      QStringLiteral("TABLE"), QStringLiteral("SPAN"), QStringLiteral("BODY")};
    return kinds.contains(tagName.toUpper());
}

QUrl DesignEvents::linkTarget(const QString &href, const QString &pagePath)
{
    const QString address = href.trimmed();
    if (address.isEmpty())
        return {};
    if (hasScheme(address))
        return QUrl(address);
    QString local = address;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QUrl::fromLocalFile(pagePath).resolved(QUrl(local));
}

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
    if (DocumentHost *host = m_form->host())
        host->documentContextMenu(m_form, m_form->DHTML1->mapToGlobal(QPoint(x, y)));
}

void DesignEvents::onClick(const HtmlElement &underPointer, const HtmlElement &active)
{
    drain();
    m_form->en = active;
    m_form->ClickedText = active.innerText;
    if (underPointer.tagName.toUpper() != QLatin1String("TD"))
        return; // the cell boxes keep their state
    DocumentHost *host = m_form->host();
    if (!host)
        return;
    if (active.tagName.toLower() == QLatin1String("td"))
        host->cellClicked(m_form, active, true);
    else
        host->cellClicked(m_form, underPointer, false); // the caret lies inside the cell
}

void DesignEvents::onMouseOver(const HtmlElement &element)
{
    if (element.tagName.toUpper() == QLatin1String("FONT"))
        drain();
    const HoverText hover = enterText(element);
    if (!hover.shown)
        return;
    if (DocumentHost *host = m_form->host())
        host->setPropStatus(2, hover.text);
}

void DesignEvents::onMouseOut(const HtmlElement &element)
{
    if (!clearsOnLeave(element.tagName))
        return;
    if (DocumentHost *host = m_form->host())
        host->setPropStatus(2, QString());
}

void DesignEvents::onDoubleClick(const HtmlElement &element)
{
    const QString tag = element.tagName.toUpper();
    if (tag == QLatin1String("A")) {
        const QUrl target = linkTarget(element.attribute(QStringLiteral("href")), m_form->pagePath());
        if (target.isValid() && !target.isEmpty()) {
            if (DocumentHost *host = m_form->host())
                host->openExternally(target);
        }
    } else if (tag == QLatin1String("IMG")) {
        m_form->DHTML1->ExecCommand(QStringLiteral("IMAGE"));
    }
}
