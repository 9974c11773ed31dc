#include "filemessages.h"

#include "folderchooser.h"

#include <QMessageBox>

namespace quorvel {

namespace {

FileMessageHook &messageHook()
{
    static FileMessageHook hook;
    return hook;
}

FolderChooserHook &folderHook()
{
    static FolderChooserHook hook;
    return hook;
}

void standardMessage(QWidget *parent, FileMessageKind kind, const QString &text)
{
    QMessageBox box(parent);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setWindowTitle(QStringLiteral("Zelvani"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (kind) {
    case FileMessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case FileMessageKind::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case FileMessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    box.exec();
}

QString standardFolderChooser(QWidget *parent, const QString &title)
{
    FolderChooser chooser(title, parent);
    if (chooser.exec() != QDialog::Accepted)
        return QString();
    return chooser.folder();
}

} // namespace

void showFileMessage(QWidget *parent, FileMessageKind kind, const QString &text)
{
    if (messageHook())
        messageHook()(parent, kind, text);
    else
        standardMessage(parent, kind, text);
}

QString chooseFolder(QWidget *parent, const QString &title)
{
    if (folderHook())
        return folderHook()(parent, title);
    return standardFolderChooser(parent, title);
}

void setFileMessageHook(FileMessageHook hook)
{
    messageHook() = std::move(hook);
}

void setFolderChooserHook(FolderChooserHook hook)
{
    folderHook() = std::move(hook);
}

QString openErrorMessage(qint64 errorNumber, const QString &description)
{
    return QStringLiteral("خطأ في فتح الملف") + QLatin1Char('\n') + QStringLiteral("رقم الخطأ: ")
        + QString::number(errorNumber) + QLatin1Char(' ') + description;
}

QString saveErrorMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("تعذر حفظ الملف ") + path + QStringLiteral(": ") + reason;
}

} // namespace quorvel
