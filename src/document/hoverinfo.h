#pragma once

#include "htmlelement.h"

#include <QString>
#include <QUrl>

// What the status bar says about the element under the pointer in the design view, and
// where a double-clicked link leads. No window needed.
namespace quorvel {

// The status text shown when the pointer enters an element; `shown` is false for kinds
// that leave the status bar as it is. Values from the page sit in isolates so that the
// Arabic text around them cannot reorder them.
struct HoverText {
    bool shown = false;
    QString text;
};
HoverText hoverTextOf(const HtmlElement &element);

// Whether leaving an element of this kind clears the status text.
bool clearsHoverOnLeave(const QString &tagName);

// A link's address as the desktop should open it: relative addresses against the page's
// own file; backslashes of local references read as separators.
QUrl linkTarget(const QString &href, const QString &pagePath);

// Whether a double-clicked link's target goes to the desktop: web, ftp and e-mail
// addresses and local files that exist. A script address or any other scheme would hand
// a page's choice of program or action to the desktop, so it does nothing.
bool mayOpenLink(const QUrl &target);

} // namespace quorvel
