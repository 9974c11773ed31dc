/*
 * Builds the folder-and-file chooser used by the page dialogs and keeps its tree, file list and
 * path box in step. The constructor lays out the hint, the two special-folder buttons, the tree
 * and the list, then adds the name row in save mode or the read-only path box in open mode. The
 * mode is fixed for the widget's life. A folder reaches the list either through setFolder, which
 * also moves the tree, or through the tree's folderChosen signal; both end in showFilesOf, which
 * records m_folder. Clicks on the list then fill Text1 from m_folder: in open mode the picked
 * file's path, in save mode the computed save target.
 */
#include "pagefolderbrowser.h"

#include "foldertree.h"
#include "paths.h"
#include "savetarget.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The list shows only files matching these patterns, so other files in a folder never appear in
// it.
const QStringList kPagePatterns = {QStringLiteral("*.htm"), QStringLiteral("*.html"), QStringLiteral("*.shtml")};

// The only identifiers DossierSpecial accepts; any other value gives an empty path.
constexpr int kCsidlDesktop = 16;
constexpr int kCsidlDocuments = 5;

} // namespace

PageFolderBrowser::PageFolderBrowser(Mode mode, const QString &hint, QWidget *parent)
    : QWidget(parent)
    , m_mode(mode)
{
    // With right-to-left direction the box layouts below place the first widget added at the
    // right.
    setLayoutDirection(Qt::RightToLeft);

    Label2 = new QLabel(hint, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    Command3 = new QPushButton(QStringLiteral("سطح المكتب"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(QStringLiteral("المستندات"), this);
    Command4->setObjectName(QStringLiteral("Command4"));

    ftwMain = new FolderTree(this);
    ftwMain->setObjectName(QStringLiteral("ftwMain"));
    ftwMain->setAccessibleName(QStringLiteral("المجلدات"));
    ftwMain->setMinimumSize(260, 260);

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("الملفات"));
    File1->setMinimumSize(200, 260);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);
    buttons->addStretch();

    auto *lists = new QHBoxLayout;
    // Stretch factors 3 and 2 give the tree three fifths of the spare width and the list two
    // fifths.
    lists->addWidget(ftwMain, 3);
    lists->addWidget(File1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
    layout->addLayout(lists);

    // Label1 and Text2 exist only in save mode; in open mode they stay null, and typedName relies
    // on that.
    if (mode == Mode::Save) {
        Label1 = new QLabel(QStringLiteral("اسم الملف:"), this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Text2 = new QLineEdit(this);
        Text2->setObjectName(QStringLiteral("Text2"));
        Label1->setBuddy(Text2);
        // The target path is worked out, never typed.
        Text1->hide();
        auto *name = new QHBoxLayout;
        name->addWidget(Label1);
        name->addWidget(Text2, 1);
        layout->addLayout(name);
    } else {
        Text1->setReadOnly(true);
        Text1->setAccessibleName(QStringLiteral("الملف المختار"));
        layout->addWidget(Text1);
    }

    connect(Command3, &QPushButton::clicked, this, [this] { setFolder(DossierSpecial(kCsidlDesktop)); });
    connect(Command4, &QPushButton::clicked, this, [this] { setFolder(DossierSpecial(kCsidlDocuments)); });
    // A folder chosen in the tree skips setFolder, so only the list is refilled and the tree is
    // not moved again.
    connect(ftwMain, &FolderTree::folderChosen, this, &PageFolderBrowser::showFilesOf);
    connect(File1, &QListWidget::itemClicked, this, &PageFolderBrowser::onFileClicked);
    // A double-click first fills Text1 as a single click does, so the dialog's main button,
    // reached through fileActivated, sees the file just picked.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        onFileClicked(item);
        Q_EMIT fileActivated();
    });
}

QString PageFolderBrowser::DossierSpecial(int csidl)
{
    QStandardPaths::StandardLocation location;
    if (csidl == kCsidlDesktop)
        location = QStandardPaths::DesktopLocation;
    else if (csidl == kCsidlDocuments)
        location = QStandardPaths::DocumentsLocation;
    else
        return QString();
    // writableLocation can give an empty text or a folder that does not exist; both fall back to
    // the home folder.
    const QString path = QStandardPaths::writableLocation(location);
    if (!path.isEmpty() && QFileInfo(path).isDir())
        return path;
    return QDir::homePath();
}

bool PageFolderBrowser::setFolder(const QString &folder)
{
    // An empty or non-folder path leaves the tree, the list and m_folder as they were; the save
    // dialog relies on false to try its next start folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    ftwMain->setFolder(folder);
    showFilesOf(folder);
    return true;
}

void PageFolderBrowser::showFilesOf(const QString &folder)
{
    // Recorded before listing, so later clicks join names to this folder even when it holds no
    // pages.
    m_folder = folder;
    File1->clear();
    const QDir dir(folder);
    // Files only, sorted by name ignoring case; because the list is cleared first, a folder
    // without pages leaves it empty.
    File1->addItems(dir.entryList(kPagePatterns, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void PageFolderBrowser::onFileClicked(QListWidgetItem *item)
{
    if (m_mode == Mode::Save) {
        // Picking a file shows where the page goes; its name is not taken over.
        computeTargetPath();
        return;
    }
    // A null item leaves the earlier path in Text1.
    if (item)
        Text1->setText(quorvel::joinPath(m_folder, item->text()));
}

QString PageFolderBrowser::typedName() const
{
    // In open mode Text2 is null, which gives an empty name.
    return Text2 ? Text2->text() : QString();
}

QString PageFolderBrowser::pickedPath() const
{
    return Text1->text();
}

QString PageFolderBrowser::computeTargetPath()
{
    // For example, with "index" typed the target is m_folder joined with "index.htm"; it is
    // written into the hidden Text1 and also returned.
    const QString target = quorvel::saveTargetPath(m_folder, typedName());
    Text1->setText(target);
    return target;
}
