/*
 * A read-only dialog that shows a file's path, modification time and size. The constructor builds
 * three captioned boxes in a grid, with a close button under them. showFile fills the boxes
 * through QFileInfo and the texts of fileinfotext, and returns false without touching them when
 * the path is not a regular file, so a caller can skip showing the dialog.
 */
#include "frmfile.h"

#include "fileinfotext.h"

#include <dialogframe.h>

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *lockedBox(QWidget *parent, const char *name, QLabel *caption, Qt::Alignment alignment)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setAlignment(alignment);
    // The caption's text becomes the box's accessible name, and the buddy link lets the caption's
    // shortcut move focus to the box.
    box->setAccessibleName(caption->text());
    caption->setBuddy(box);
    return box;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

frmFile::frmFile(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFile"));
    setWindowTitle(QString());

    Label3 = label(this, "Label3", QStringLiteral("مسار الملف:"));
    Label1 = label(this, "Label1", QStringLiteral("الوقت / التاريخ:"));
    Label2 = label(this, "Label2", QStringLiteral("حجم الملف:"));
    txName = lockedBox(this, "txName", Label3, Qt::AlignCenter);
    // Right aligned: the right-to-left window mirrors the leading edge to the right.
    txDT = lockedBox(this, "txDT", Label1, Qt::AlignLeading | Qt::AlignVCenter);
    txSize = lockedBox(this, "txSize", Label2, Qt::AlignLeading | Qt::AlignVCenter);
    // The minimum width gives the path room before it has to scroll.
    txName->setMinimumWidth(360);
    // A path reads left to right: in a right-to-left box its separators would move.
    txName->setLayoutDirection(Qt::LeftToRight);
    cmOK = new QPushButton(QStringLiteral("إغلاق"), this);
    cmOK->setObjectName(QStringLiteral("cmOK"));
    // As the default button, it also takes Enter, which closes the dialog through accept.
    cmOK->setDefault(true);

    auto *grid = new QGridLayout;
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(txName, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(txDT, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(txSize, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmOK);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    quorvel::setUpDialogFrame(this);
    connect(cmOK, &QPushButton::clicked, this, &QDialog::accept);
}

bool frmFile::showFile(const QString &path)
{
    const QFileInfo info(path);
    // Directories and missing paths give false here.
    if (!info.isFile())
        return false;
    txName->setText(path);
    txSize->setText(quorvel::shell::fileSizeText(info.size()));
    txDT->setText(quorvel::shell::fileTimeText(info.lastModified()));
    // The cursor moves to the start, so a long path shows its beginning and not its end.
    txName->setCursorPosition(0);
    return true;
}
