#pragma once

// Small steps the design-view command and dialog tests share.

#include "dhtmledit.h"

#include <QSignalSpy>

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
    return surface->callScript(QStringLiteral("selectBetween"), {from, to}).toBool();
}
