#pragma once

#include <QString>

#include <functional>

class QWidget;

// The folder browser and the file-open chooser of every dialog, each with a test hook so
// that tests answer them without a window waiting for a click.
namespace quorvel {

struct OpenFileRequest {
    QString title;
    QString filter;           // "description|*.a;*.b|..."
    QString defaultExtension; // added to a typed name without one ("JPEG", "SWF")
};

// The chosen folder, or an empty text when the user cancelled.
using FolderChooserHook = std::function<QString(QWidget *parent, const QString &title)>;
// The chosen file, or an empty text when the user cancelled.
using FileChooserHook = std::function<QString(QWidget *parent, const OpenFileRequest &request)>;

QString chooseFolder(QWidget *parent, const QString &title);
QString chooseOpenFile(QWidget *parent, const OpenFileRequest &request);

// An empty hook puts the standard chooser back.
void setFolderChooserHook(FolderChooserHook hook);
void setFileChooserHook(FileChooserHook hook);

} // namespace quorvel
