#pragma once

#include <QString>

class DocumentHost;
class frmMain;

// How the page-file commands create, name, show and close document windows.
namespace quorvel {

// A new, hidden document window in the host's window area.
frmMain *createPageWindow(DocumentHost &host);

// txtFile and the temporary file derived from it. A page that moves leaves no temporary
// file of the window's own behind at its old place.
void setPagePath(frmMain &form, const QString &path);
void setPageCaption(frmMain &form, const QString &caption);

// Shown maximised as the active page.
void showPageWindow(frmMain &form);

// A saved new page's window makes way for the window on the saved file: it closes
// without the save question and leaves no temporary file behind.
void closeForReopen(frmMain &form);

// A window whose page could not be opened: closed without question.
void discardPageWindow(frmMain &form);

} // namespace quorvel
