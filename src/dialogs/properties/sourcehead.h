#pragma once

#include "pagehead.h"

class frmMain;

namespace quorvel {

// Gives a page its title and meta block through its source text, as a user would: the page
// goes to its source view, the head is edited there, and the design view loads the text
// again (its undo history then starts afresh). False when the page did not come back to
// its design view (the window went away, or the text was refused).
bool writeHeadThroughSource(frmMain &form, const QString &title, PageEncoding encoding);

} // namespace quorvel
