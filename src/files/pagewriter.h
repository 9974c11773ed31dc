#pragma once

#include <QString>

class frmMain;

namespace quorvel {

struct PageWriteResult {
    bool ok = false;
    QString baseline; // the page as the view shown holds it, once written
    QString message;  // why it failed, ready to show
};

// Writes the page as the user sees it to target: the design view's document, the source
// view's text (edits made there are not lost), or in the preview the page it shows.
// Atomic: a failed write leaves an existing file whole.
PageWriteResult writeShownPage(frmMain &form, const QString &target);

} // namespace quorvel
