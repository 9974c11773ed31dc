#pragma once

#include <htmlelement.h>

#include <QString>

class MfrmProgram;

// The general module: what dialogs reach through the program's main window.
namespace modGeneral {

MfrmProgram *mainWindow();                // null before the main window exists
void InsertHTML(const QString &html);     // at the caret of the active page
HtmlElement GetActiveElement();           // the element at the active page's selection

} // namespace modGeneral
