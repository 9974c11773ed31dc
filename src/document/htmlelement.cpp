/*
 * Finds attributes by name without regard to case, taking the first match in document order.
 */
#include "htmlelement.h"

bool HtmlElement::hasAttribute(const QString &name) const
{
    for (const auto &a : attributes)
        if (a.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString HtmlElement::attribute(const QString &name) const
{
    for (const auto &a : attributes)
        if (a.first.compare(name, Qt::CaseInsensitive) == 0)
            return a.second;
    // An absent attribute gives the same result as one with an empty value.
    return {};
}
