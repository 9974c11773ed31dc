#pragma once

class DocumentHost;
class QDialog;

// How the main window opens the page, table and cell properties of its active page. Each
// opening makes a fresh dialog that deletes itself when closed; the return value is that
// dialog, or nullptr when none was shown.
namespace quorvel {

// Page properties: modal from the menu and the toolbar, modeless (one at a time) from the
// context menu. No dialog without a page or while the preview is shown; a page showing its
// source goes to its design view first, so that the dialog reads it as last edited.
QDialog *showPageProperties(DocumentHost &host, bool modeless);

// Table and cell properties, modal. Without a page, or without a table (a cell) at the
// selection, they open in their new-table mode.
QDialog *showTableProperties(DocumentHost &host);
QDialog *showCellProperties(DocumentHost &host);

} // namespace quorvel
