#pragma once

// Small steps the design-view command and dialog tests share.

#include "dhtmledit.h"

#include <QSignalSpy>

// The editor script's own functions, which only the surface calls in the program; tests
// use them to set up and look into the page.
struct DHTMLEditTestAccess {
    static QJsonValue call(DHTMLEdit &surface, const QString &function, const QJsonArray &args = QJsonArray())
    {
        return surface.callScript(function, args);
    }
    static int scriptCalls(const DHTMLEdit &surface) { return surface.scriptCalls(); }
};

// Replaces the surface's page and waits until the surface reports it complete.
inline bool loadIntoSurface(DHTMLEdit *surface, const QString &html)
{
    QSignalSpy done(surface, &DHTMLEdit::DocumentComplete);
    if (!surface->setDocumentHTML(html))
        return false;
    return !done.isEmpty() || done.wait(15000);
}

// Selects from the start of the text `from` to the end of `to` (a caret before `from`
// when `to` is empty).
inline bool selectBetween(DHTMLEdit *surface, const QString &from, const QString &to = QString())
{
    return DHTMLEditTestAccess::call(*surface, QStringLiteral("selectBetween"), {from, to}).toBool();
}
