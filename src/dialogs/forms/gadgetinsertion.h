#pragma once

#include <QString>

class DocumentHost;

namespace quorvel::forms {

// Puts the gadget of `command` (backword, clacut, sYahoo, ...) at the caret of the
// host's active page, as any generated HTML; nothing for a command without a gadget.
void insertGadget(DocumentHost *host, const QString &command);

} // namespace quorvel::forms
