/*
 * Creates, opens and saves page windows for a DocumentHost and shows the page-file dialogs, keyed
 * by that host. New pages get a numbered caption and a placeholder path in the new-page folder.
 * Opened pages are recorded in the history and loaded into the editing surface. drain lets queued
 * events run, and the surface calls may too, so a page window can disappear mid-way. Each window
 * is held in a QPointer and checked again after such steps. Saving writes straight to a page's
 * file when it has one, else it goes through the save dialog.
 */
#include "pagefiles.h"

#include "blankpage.h"
#include "dhtmledit.h"
#include "documenthost.h"
#include "filemessages.h"
#include "messages.h"
#include "modeless.h"
#include "fileproblems.h"
#include "form1.h"
#include "form2.h"
#include "frmmain.h"
#include "frmopen.h"
#include "frmsave.h"
#include "frmsaveas.h"
#include "newpagenames.h"
#include "pagewindow.h"
#include "pagewriter.h"
#include "paths.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTabWidget>

using namespace quorvel;

namespace {

void drain()
{
    QCoreApplication::processEvents();
}

QWidget *dialogParent(DocumentHost &host)
{
    QMdiArea *area = host.mdiArea();
    return area ? area->window() : nullptr;
}

// One window of each page-file dialog per main window: a second opening brings the open
// one up again. Keyed by the host, which every page-file dialog acts for.
template<typename Dialog>
void showPageFileDialog(DocumentHost &host)
{
    showModeless<Dialog>(&host, [&host] { return new Dialog(host, dialogParent(host)); });
}

} // namespace

frmMain *NewBlankPage(DocumentHost &host)
{
    // The counter is raised before the window is made, so each call uses a fresh number. For n 2
    // the caption is "صفحة جديدة 2" and the placeholder is Tem2.htm.
    const int n = host.raiseNewPageCounter();
    QPointer<frmMain> form = createPageWindow(host);
    if (!form)
        return nullptr;
    setPageCaption(*form, newPageCaption(n));
    setPagePath(*form, newPagePlaceholder(newPageFolder(), n));
    form->showView(View::Design);
    form->NewPage = blankPageTemplate();
    form->DHTML1->setDocumentHTML(form->NewPage);
    // The window may be gone after the surface has taken the template in.
    if (!form)
        return nullptr;
    // Until the surface has taken the page in, the template is the baseline; once it has,
    // its own rendering is, so an untouched new page closes without the save question.
    form->HTMLString = form->NewPage;
    form->beginPage(form->pagePath(), false);
    showPageWindow(*form);
    return form;
}

frmMain *NewBlankPage(DocumentHost &host, const PageFolderSettings &settings)
{
    frmMain *form = NewBlankPage(host);
    if (form)
        form->folders = settings;
    return form;
}

frmMain *OpenPage(DocumentHost &host, const QString &path)
{
    drain();
    // The path is recorded before the window exists, so an open that then fails still appears in
    // the history.
    AddToHistory(path);
    QPointer<frmMain> form = createPageWindow(host);
    if (!form)
        return nullptr;
    drain();
    if (!form)
        return nullptr;
    form->setPagePath(path);
    form->showView(View::Design);
    drain();
    if (!form)
        return nullptr;

    qint64 error = 0;
    // A path that is not a regular file never reaches LoadDocument. ErrFileAccess then lets
    // describeReadFailure name the cause, such as a missing file or a folder.
    if (!QFileInfo(path).isFile())
        error = DHTMLEdit::ErrFileAccess;
    else
        error = form->DHTML1->LoadDocument(path);
    if (!form)
        return nullptr;
    if (error != 0) {
        // The message goes to the main window because the page window is about to be discarded.
        showMessage(dialogParent(host), {QMessageBox::Critical, openErrorMessage(error, describeReadFailure(path, error))});
        if (form)
            discardPageWindow(*form);
        return nullptr;
    }

    form->beginPage(path, true);
    setPageCaption(*form, path);
    drain();
    if (!form)
        return nullptr;
    showPageWindow(*form);
    return form;
}

bool savePageInPlace(frmMain &form)
{
    const QString path = form.pagePath();
    // Clearing the read-only bits first lets a read-only page be saved.
    clearReadOnly(path);
    setPagePath(form, path);
    const PageWriteResult result = writeShownPage(form, path);
    if (!result.ok) {
        showMessage(&form, {QMessageBox::Warning, result.message});
        return false;
    }
    // The written baseline replaces the old one only after a successful write. A failed write
    // leaves the page's baseline as it was.
    form.HTMLString = result.baseline;
    return true;
}

void Save(DocumentHost &host)
{
    frmMain *form = host.activeForm();
    if (!form)
        return;
    // A page with a file is saved without any dialog; only a page that has never been saved asks
    // where to go.
    if (form->hasFile())
        savePageInPlace(*form);
    else
        showPageFileDialog<frmsave>(host);
}

void SaveAs(DocumentHost &host)
{
    if (!host.activeForm())
        return;
    showPageFileDialog<frmsaveas>(host);
}

bool applyPathLog(frmMain &form, const QString &folder)
{
    const std::optional<PageFolderSettings> settings = readPathLog(folder);
    // A folder without a readable path.log leaves the page's settings unchanged and returns false.
    if (!settings)
        return false;
    form.folders = *settings;
    return true;
}

void showNewPageDialog(DocumentHost &host)
{
    showPageFileDialog<Form1>(host);
}

void showSaveSettingsDialog(DocumentHost &host)
{
    showPageFileDialog<Form2>(host);
}

void showOpenDialog(DocumentHost &host)
{
    // Hidden, not closed, after an open: it comes back with the same folder and file.
    showPageFileDialog<frmopen>(host);
}

frmMain *openRecentPage(DocumentHost &host, const QString &path)
{
    frmMain *form = OpenPage(host, path);
    // Settings come from the file's own folder, whereas the open dialog uses the folder its list
    // shows.
    if (form)
        applyPathLog(*form, FolderOf(path));
    return form;
}
