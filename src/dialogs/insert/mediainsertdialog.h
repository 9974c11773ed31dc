#pragma once

#include "mediabuilder.h"

#include <insertdialog.h>

#include <functional>

class DocumentHost;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// What the picture, Flash and media dialogs share: the file box with its browse button in a
// frame, and an insertion that copies the file into the active page's images folder, puts
// the tag that refers to the copy at the caret, closes, and reminds the user where the page
// must be saved. A copy that fails is reported and nothing is inserted.
class MediaInsertDialog : public quorvel::forms::InsertDialog
{
    Q_OBJECT

public:
    QLineEdit *Text3;     // the file's full path, chosen or typed
    QPushButton *Command3; // browse

protected:
    MediaInsertDialog(DocumentHost &host, const char *name, quorvel::MediaKind kind);

    QGroupBox *fileFrame() const { return m_frame; }
    QHBoxLayout *fileRow() const { return m_fileRow; }

    // A file was chosen with the browse button (its path is already in Text3).
    virtual void fileChosen(const QString &) {}

    // Copies the file and inserts build(reference); on failure says why and stays open.
    void insertFile(const std::function<QString(const QString &reference)> &build);

private:
    void browse();

    DocumentHost &m_host;
    quorvel::MediaKind m_kind;
    QGroupBox *m_frame;
    QHBoxLayout *m_fileRow;
};

namespace quorvel {

// Opens the dialog of this kind for the active page, modeless and single. A page without a
// trustworthy images folder gets the images-folder message instead, and no dialog.
QDialog *showMediaDialog(MediaKind kind, DocumentHost &host);

} // namespace quorvel
