#include "surfacedialogs.h"

#include "dhtmledit.h"

void installDialogCommands(DHTMLEdit *surface)
{
    Q_UNUSED(surface);
}
