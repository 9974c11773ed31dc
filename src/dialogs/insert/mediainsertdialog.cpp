/*
 * Builds the file row shared by the picture, Flash and media dialogs, and runs their insertion.
 * The constructor puts a frame holding the file box Text3 and the browse button Command3 at the
 * top of the dialog body. browse fills Text3 from a file chooser, then calls fileChosen so a
 * subclass can react. A subclass passes a tag builder to insertFile, which resolves the file
 * against the active page, copies it into that page's images folder and hands the copy's reference
 * to the builder. showMediaDialog checks the active page's images folder before any dialog is
 * created.
 */
#include "mediainsertdialog.h"

#include "frmaddflash.h"
#include "frmaddvideo.h"
#include "frminsimage.h"
#include "insertlayout.h"

#include <choosers.h>
#include <documenthost.h>
#include <frmmain.h>
#include <imagesfolder.h>
#include <messages.h>
#include <modeless.h>
#include <paths.h>

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace quorvel;

MediaInsertDialog::MediaInsertDialog(DocumentHost &host, const char *name, MediaKind kind)
    : InsertDialog(&host, name, mediaTexts(kind).caption, mainWindowOf(host))
    , m_host(host)
    , m_kind(kind)
{
    const MediaTexts &texts = mediaTexts(kind);
    m_frame = new QGroupBox(texts.frame, this);
    m_fileRow = new QHBoxLayout(m_frame);
    Text3 = new QLineEdit(m_frame);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setAccessibleName(texts.frame);
    Text3->setMinimumWidth(280);
    Command3 = new QPushButton(texts.browseButton, m_frame);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setAccessibleName(QStringLiteral("استعراض"));
    m_fileRow->addWidget(Text3);
    m_fileRow->addWidget(Command3);
    // Index 0 places the file frame above whatever the body already holds.
    body()->insertWidget(0, m_frame);
    connect(Command3, &QPushButton::clicked, this, &MediaInsertDialog::browse);
}

void MediaInsertDialog::browse()
{
    const MediaTexts &texts = mediaTexts(m_kind);
    const QString file =
        chooseOpenFile(this, OpenFileRequest{texts.browseTitle, texts.filter, texts.defaultExtension});
    // A cancelled chooser returns an empty path, so Text3 keeps its text and fileChosen is not
    // called.
    if (file.isEmpty())
        return;
    Text3->setText(file);
    fileChosen(file);
}

void MediaInsertDialog::insertFile(const std::function<QString(const QString &reference)> &build)
{
    // With no active page there is nowhere to insert, so the dialog closes.
    frmMain *form = m_host.activeForm();
    if (!form) {
        close();
        return;
    }
    // The page that takes the file is the one active now, not the one the dialog opened on.
    const std::optional<ImagesFolder> folder = trustedImagesFolder(form->folders);
    // The folder is checked again because the active page may differ from the one checked in
    // showMediaDialog; on failure the dialog stays open.
    if (!folder)
        return showPlainMessage(this, noImagesFolderMessage());
    const ImageSource source = resolveImageSource(Text3->text(), FolderOf(form->pagePath()));
    // A text that resolves to a local file relative to the page's folder is copied from the
    // resolved path; for any other kind the text is copied as typed.
    const QString path = source.kind == ImageSource::LocalFile ? source.text : Text3->text();
    const ImageCopy copy = copyIntoImagesFolder(path, *folder);
    if (!copy.ok())
        return refuse(copyFailureMessage(path, copy.error), Text3);
    // The page folder and the parent are read before insertAndClose, so the reminder uses values
    // taken while the dialog was open and appears over the parent.
    const QString pageFolder = form->folders.pageFolder;
    QWidget *owner = parentWidget();
    insertAndClose(build(copy.reference));
    showPlainMessage(owner, insertedMessage(m_kind, pageFolder));
}

namespace quorvel {

// Returns null when no page is active or its images folder fails the check; otherwise returns what
// showModeless gives for the kind.
QDialog *showMediaDialog(MediaKind kind, DocumentHost &host)
{
    frmMain *form = host.activeForm();
    if (!form)
        return nullptr;
    if (!trustedImagesFolder(form->folders)) {
        showPlainMessage(mainWindowOf(host), noImagesFolderMessage());
        return nullptr;
    }
    switch (kind) {
    case MediaKind::Picture:
        return showModeless<frminsimage>(&host, [&host] { return new frminsimage(host); });
    case MediaKind::Flash:
        return showModeless<frmaddflash>(&host, [&host] { return new frmaddflash(host); });
    case MediaKind::Media:
        return showModeless<frmaddvideo>(&host, [&host] { return new frmaddvideo(host); });
    }
    return nullptr;
}

} // namespace quorvel
