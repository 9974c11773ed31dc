/*
 * Forwards dialog requests to the main window found through MfrmProgram::instance, and does
 * nothing or returns an empty element when that window does not exist.
 */
#include "modgeneral.h"

#include "mfrmprogram.h"

#include <inserthtml.h>

namespace modGeneral {

MfrmProgram *mainWindow()
{
    return MfrmProgram::instance();
}

void InsertHTML(const QString &html)
{
    if (MfrmProgram *w = mainWindow())
        w->InsertHTML(html);
}

HtmlElement GetActiveElement()
{
    MfrmProgram *w = mainWindow();
    return w ? w->GetActiveElement() : HtmlElement();
}

} // namespace modGeneral
