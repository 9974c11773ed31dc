/*
 * Builds the shared folder settings dialog. It holds a read-only page folder filled by browsing,
 * an images folder name, the computed images folder path, and OK and cancel buttons. Every edit of
 * the page folder or the name goes through recompute into m_form, which is the only copy the OK
 * check and the subclass's applySettings read. OK shows the form's validation message and stays
 * open, or runs applySettings and then accepts.
 */
#include "foldersettingsdialog.h"

#include "browserdialog.h"
#include "dialogframe.h"
#include "filemessages.h"
#include "messages.h"
#include "choosers.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quorvel;

// The caption becomes the window title. m_top starts empty and sits above Label1, for controls a
// subclass adds through topArea.
FolderSettingsDialog::FolderSettingsDialog(DocumentHost &host, const QString &caption, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
{
    setWindowTitle(caption);

    Label1 = new QLabel(
        QStringLiteral("اضغط زر استعراض وقم بتحديد المجلد الذي تريد حفظ الصفحة فيه ( تذكر يجب حفظ الصفحة في المجلد الذي ستحدده حتى تظهر الصور والأشياء الأخرى بشكل صحيح)"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Read-only, so browsing is the only way to change the page folder.
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("مجلد الصفحة"));
    Command1 = new QPushButton(QStringLiteral("استعراض..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    Label2 = new QLabel(
        QStringLiteral("أدخل اسم المجلد الخاص بالصور وليكن مثلا Images ( عند اضافتك أي صورة أو أي شئ آخر في الصفحة سوف يتم نسخه إلى هذا المجلد مباشرة من خلال البرنامج وذلك لتنسيق عملية الصور حتى تظهر بشكل سليم عند نشرك للصفحة)"),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setAccessibleName(QStringLiteral("اسم مجلد الصور"));
    Label2->setBuddy(Text3);

    Label3 = new QLabel(QStringLiteral("مسار مجلد الصور"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Label3->setBuddy(Text2);

    Text4 = new QLineEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    // Text4 and Command2 stay hidden but are still kept up to date and wired.
    Text4->hide();
    Command2 = new QPushButton(QStringLiteral("إنشاء المجلد"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->hide();

    Command3 = new QPushButton(QStringLiteral("موافق"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setDefault(true);
    Command4 = new QPushButton(QStringLiteral("إلغاء الأمر"), this);
    Command4->setObjectName(QStringLiteral("Command4"));

    m_top = new QVBoxLayout;

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(Text1, 1);
    folderRow->addWidget(Command1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_top);
    layout->addWidget(Label1);
    layout->addLayout(folderRow);
    layout->addWidget(Label2);
    layout->addWidget(Text3);
    layout->addWidget(Label3);
    layout->addWidget(Text2);
    layout->addLayout(buttons);
    // The minimum width gives the long word-wrapped labels room, so they do not grow tall and
    // narrow.
    Label1->setMinimumWidth(420);
    setUpDialogFrame(this);
    setModal(false);

    // These connections are made here in the base constructor. A subclass constructor that sets
    // Text1 or Text3 therefore fills m_form through recompute.
    connect(Text1, &QLineEdit::textChanged, this, &FolderSettingsDialog::recompute);
    connect(Text3, &QLineEdit::textChanged, this, &FolderSettingsDialog::recompute);
    connect(Command1, &QPushButton::clicked, this, &FolderSettingsDialog::browse);
    // Creates only the last level of the computed images folder path.
    connect(Command2, &QPushButton::clicked, this, [this] { QDir().mkdir(m_form.imagesFolderPath()); });
    connect(Command3, &QPushButton::clicked, this, &FolderSettingsDialog::onOk);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
}

// Both inputs are stored before anything is derived. Text2 and Text4 then show values computed
// from the form, not from each other.
void FolderSettingsDialog::recompute()
{
    m_form.setPageFolder(Text1->text());
    m_form.setImagesFolderName(Text3->text());
    Text2->setText(m_form.imagesFolderPath());
    Text4->setText(m_form.pageFolderWithSeparator());
}

void FolderSettingsDialog::browse()
{
    const QString folder = chooseFolder(this, QStringLiteral("قم بتحديد المجلد الذي تريد حفظ الصفحة فيه"));
    // An empty result, such as a cancelled choice, leaves the current folder in place.
    if (!folder.isEmpty())
        Text1->setText(folder);
}

void FolderSettingsDialog::onOk()
{
    // A non-empty message means an input is missing. The dialog stays open so the user can
    // complete it.
    const QString message = m_form.validationMessage();
    if (!message.isEmpty()) {
        showPlainMessage(this, message);
        return;
    }
    applySettings();
    accept();
}
