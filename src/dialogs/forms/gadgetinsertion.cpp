/*
 * Looks up the gadget text for a command and, only when there is some, hands it to InsertHTML for
 * the host.
 */
#include "gadgetinsertion.h"

#include "gadgets.h"

#include <inserthtml.h>

namespace quorvel::forms {

void insertGadget(DocumentHost *host, const QString &command)
{
    const QString text = gadgetText(command);
    if (!text.isEmpty())
        InsertHTML(host, text);
}

} // namespace quorvel::forms
