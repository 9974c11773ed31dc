/*
 * Opens the folder and file choosers as non-native, right-to-left Qt dialogs, or answers them
 * through a hook when one is set. Each hook is a function-local static that is checked before any
 * dialog is built, so a test that sets one never sees a window. An empty std::function tests false
 * and falls back to the real chooser.
 */
#include "choosers.h"

#include "filefilters.h"

#include <QFileDialog>

namespace quorvel {

namespace {

FolderChooserHook &folderHook()
{
    static FolderChooserHook hook;
    return hook;
}

FileChooserHook &fileHook()
{
    static FileChooserHook hook;
    return hook;
}

// The platform's own dialog would not lay out right to left.
void setUpChooser(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLayoutDirection(Qt::RightToLeft);
}

QString firstChoice(QFileDialog &dialog)
{
    // A cancelled dialog and an accepted one with no selection both give an empty text, which is
    // the same answer a hook gives for cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString chooseFolder(QWidget *parent, const QString &title)
{
    if (folderHook())
        return folderHook()(parent, title);
    QFileDialog dialog(parent, title);
    setUpChooser(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return firstChoice(dialog);
}

QString chooseOpenFile(QWidget *parent, const OpenFileRequest &request)
{
    if (fileHook())
        return fileHook()(parent, request);
    QFileDialog dialog(parent, request.title);
    setUpChooser(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(qtFileFilters(request.filter));
    // The extension is lowered, so "JPEG" is appended as "jpeg" to a typed name that has no
    // extension.
    dialog.setDefaultSuffix(request.defaultExtension.toLower());
    return firstChoice(dialog);
}

void setFolderChooserHook(FolderChooserHook hook)
{
    folderHook() = std::move(hook);
}

void setFileChooserHook(FileChooserHook hook)
{
    fileHook() = std::move(hook);
}

} // namespace quorvel
