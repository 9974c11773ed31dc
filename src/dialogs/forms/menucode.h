#pragma once

#include "menuitemlist.h"
#include "menustyle.h"

#include <QString>

namespace quorvel::forms {

// The drop-down navigation menu as inserted into a page: the MenuRedirect script (its
// opening tag written ".<script", as every script the program inserts), then a select
// element named `name` with one option per item. Lines end in CR LF; the text ends with
// "</select>" and no line break. Item texts are written as typed; a `"` in the name or in
// an option value is written `&quot;`.
QString GenerateMenuCode(const QString &name, const QList<MenuItem> &items, const MenuStyle &style);

} // namespace quorvel::forms
