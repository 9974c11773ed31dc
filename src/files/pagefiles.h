#pragma once

#include "history.h"
#include "pathlog.h"

#include <QString>
#include <QStringList>

class DocumentHost;
class frmMain;

// The page-file commands of the main window: new pages, opening, saving and the page
// folder settings. Each acts on the host's active page where it needs one, and does
// nothing when there is none.

// A new page from the blank template, shown as the active page; null when no window
// could be made. The second form also gives the page its folder settings.
frmMain *NewBlankPage(DocumentHost &host);
frmMain *NewBlankPage(DocumentHost &host, const quorvel::PageFolderSettings &settings);

// Opens the page file path in a new window, shown as the active page, and records the
// path in the history first (also when it then fails to open). A file that cannot be
// opened is reported, and no window remains: null.
frmMain *OpenPage(DocumentHost &host, const QString &path);

// The File menu's Save: a page with a file is written at once; a new page asks where
// through the save dialog. Save As always asks.
void Save(DocumentHost &host);
void SaveAs(DocumentHost &host);

// Writes a page that has a file to that file; false (after telling the user why) when
// it could not be written.
bool savePageInPlace(frmMain &form);

// The lines of folder's path.log go into the page's folder settings: line 1 the page
// folder, line 2 the images folder path, line 3 its name. A missing file changes
// nothing; a short one sets what it has. False when there was no path.log.
bool applyPathLog(frmMain &form, const QString &folder);

// The dialogs of the File menu, shown without blocking the main window.
void showNewPageDialog(DocumentHost &host);      // Form1: a page that can take images
void showOpenDialog(DocumentHost &host);         // frmopen: kept, hidden, between uses
void showSaveSettingsDialog(DocumentHost &host); // Form2: the active page's folder settings

// Opens a page of recentPages() as the open dialog does, with its folder's path.log.
frmMain *openRecentPage(DocumentHost &host, const QString &path);

using quorvel::AddToHistory;
using quorvel::recentPages;
