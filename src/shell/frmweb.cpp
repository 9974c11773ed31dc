/*
 * Builds the site folder dialog and the entry point that either shows it or asks a test hook for
 * the answer. The constructor lays out the folder tree, a hidden name row and the OK and cancel
 * buttons. It starts the tree on the home folder and keeps OK enabled only while the tree reports
 * a folder. ChooseSiteFolder calls the hook when one is set and otherwise runs the dialog modally,
 * then appends a slash to any non-empty answer that lacks a trailing separator. The hook lives in
 * a function-local static that ChooseSiteFolder and setSiteFolderHook share.
 */
#include "frmweb.h"

#include <dialogframe.h>
#include <foldertree.h>
#include <paths.h>

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmWeb::frmWeb(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWeb"));
    setWindowTitle(QString());

    Label1 = new QLabel(QStringLiteral("قم باختيار المجلد الذي فيه صفحات موقع"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ftwMain = new FolderTree(this);
    ftwMain->setObjectName(QStringLiteral("ftwMain"));
    // The tree has no visible caption of its own, so it takes the question's text as its
    // accessible name.
    ftwMain->setAccessibleName(Label1->text());
    ftwMain->setMinimumSize(320, 320);
    Label1->setBuddy(ftwMain);
    Label4 = new QLabel(QStringLiteral("اسم المجلد:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    txName = new QLineEdit(this);
    txName->setObjectName(QStringLiteral("txName"));
    txName->setAccessibleName(Label4->text());
    Label4->setBuddy(txName);
    // The name row is built and laid out like the rest, but it starts hidden and nothing in this
    // file shows it.
    Label4->hide();
    txName->hide();
    cmdOK = new QPushButton(QStringLiteral("موافق"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdNo = new QPushButton(QStringLiteral("إلغاء الأمر"), this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));

    auto *name = new QHBoxLayout;
    name->addWidget(Label4);
    name->addWidget(txName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdNo);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ftwMain, 1);
    layout->addLayout(name);
    layout->addLayout(buttons);
    quorvel::setUpDialogFrame(this);

    // Runs on every folderChosen signal and once more at the end of the constructor, after
    // setFolder, so OK starts out matching the home folder.
    const auto updateOk = [this] { cmdOK->setEnabled(!folder().isEmpty()); };
    connect(ftwMain, &FolderTree::folderChosen, this, updateOk);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdNo, &QPushButton::clicked, this, &QDialog::reject);
    setFolder(QDir::homePath());
    updateOk();
}

void frmWeb::setFolder(const QString &folder)
{
    ftwMain->setFolder(folder);
}

QString frmWeb::folder() const
{
    return ftwMain->folder();
}

namespace quorvel::shell {

namespace {

SiteFolderHook &siteFolderHook()
{
    // Built on first use and then shared, so a hook set through setSiteFolderHook is the one
    // ChooseSiteFolder sees.
    static SiteFolderHook hook;
    return hook;
}

QString runDialog(QWidget *parent, const QString &startFolder)
{
    frmWeb dialog(parent);
    // An empty start folder keeps the home folder that the constructor chose.
    if (!startFolder.isEmpty())
        dialog.setFolder(startFolder);
    centreDialog(&dialog);
    // A cancel or a closed window returns an empty text, even when a folder was selected in the
    // tree.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.folder();
}

} // namespace

QString ChooseSiteFolder(QWidget *parent, const QString &startFolder)
{
    // A non-empty hook gets only the parent, so startFolder plays no part in a hooked run.
    const QString folder = siteFolderHook() ? siteFolderHook()(parent) : runDialog(parent, startFolder);
    // For example, "/site" becomes "/site/", while "/site/" is returned as it is; an empty answer
    // stays empty so callers can treat it as a cancel.
    if (folder.isEmpty() || endsWithSeparator(folder))
        return folder;
    return folder + QLatin1Char('/');
}

void setSiteFolderHook(SiteFolderHook hook)
{
    siteFolderHook() = std::move(hook);
}

} // namespace quorvel::shell
