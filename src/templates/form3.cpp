/*
 * Runs a two-page modeless dialog for installing a page template. The first page switches between
 * the new and old template sets, lists each set's options in one column with a preview picture,
 * and moves on through next(). next() copies the chosen option's page path, images folder and
 * number into hidden line edits. The second page asks for a destination folder. install() reads
 * those hidden values and passes them to TemplateInstaller, and the dialog closes only when the
 * installer reports Installed.
 */
#include "form3.h"

#include "choosers.h"
#include "dialogframe.h"
#include "documenthost.h"
#include "messages.h"
#include "modeless.h"
#include "paths.h"
#include "templatecatalogue.h"
#include "templateinstaller.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace quorvel;

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The hidden edits carry the chosen template from the first page to install(); the user never sees
// them.
QLineEdit *hiddenText(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->hide();
    return edit;
}

// A hidden widget still reserves its space, so hiding it does not shift the layout around it.
void keepSizeWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

Form3::Form3(DocumentHost &host, const QString &dataFolder, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_dataFolder(dataFolder)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("إعدادات القوالب"));

    Frame1 = buildChoicePage();
    Frame2 = buildFolderPage();
    // Both pages in the same place, one shown at a time; the dialog keeps its size.
    auto *layout = new QGridLayout(this);
    // Both frames share grid cell (0, 0), so switching pages swaps them in place.
    layout->addWidget(Frame1, 0, 0);
    layout->addWidget(Frame2, 0, 0);
    keepSizeWhenHidden(Frame1);
    keepSizeWhenHidden(Frame2);
    Frame2->hide();
    setUpDialogFrame(this);

    // setChecked emits no clicked signal, so chooseSet is called directly to show the new set and
    // its preview at start.
    Option27->setChecked(true);
    chooseSet(false);
}

QWidget *Form3::buildChoicePage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("Frame1"));

    Option27 = new QRadioButton(QStringLiteral("قوالب الاصدار الجديد"), page);
    Option27->setObjectName(QStringLiteral("Option27"));
    Option26 = new QRadioButton(QStringLiteral("قوالب الاصدار القديم"), page);
    Option26->setObjectName(QStringLiteral("Option26"));
    // The button group makes the two set buttons exclusive.
    auto *sets = new QButtonGroup(page);
    sets->addButton(Option27);
    sets->addButton(Option26);
    connect(Option27, &QRadioButton::clicked, this, [this] { chooseSet(false); });
    connect(Option26, &QRadioButton::clicked, this, [this] { chooseSet(true); });

    // Options are registered with their number as id; the group's exclusivity unchecks the
    // previous option when another is checked.
    auto *options = new QButtonGroup(page);
    auto *list = new QGridLayout;
    list->setVerticalSpacing(2);
    for (int n = kFirstTemplateOption; n <= kLastTemplateOption; ++n) {
        auto *option = new QRadioButton(templateOptionCaption(n), page);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        // Old-set options get a light grey background through the Dark palette role.
        if (templateSetOf(n) == TemplateSet::Old) {
            // The older designs are told apart by their grey background.
            option->setAutoFillBackground(true);
            option->setBackgroundRole(QPalette::Dark);
            QPalette grey = option->palette();
            grey.setColor(QPalette::Dark, QColor(0xc0, 0xc0, 0xc0));
            option->setPalette(grey);
        }
        // The two sets share the rows: the list is as tall whichever set is shown.
        keepSizeWhenHidden(option);
        options->addButton(option, n);
        connect(option, &QRadioButton::clicked, this, [this, n] { showPreview(n); });
        // Each set in one column; only one column is shown at a time.
        const bool old = templateSetOf(n) == TemplateSet::Old;
        // Each set's rows count from its own first option, so both columns start at row 0 and
        // overlap in place.
        list->addWidget(option, old ? n - kFirstOldTemplateOption : n - kFirstNewTemplateOption, 0);
        Option[n] = option;
    }
    // The stretch row sits one past the row of the last option counted from the new set's first,
    // pushing the options to the top.
    list->setRowStretch(kLastTemplateOption - kFirstNewTemplateOption + 1, 1);

    Image1 = new QLabel(page);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(320, 240);
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    Image1->setAccessibleName(QStringLiteral("معاينة القالب"));

    Command5 = button(page, "Command5", QStringLiteral("التالي"));
    Command5->setDefault(true);
    Command6 = button(page, "Command6", QStringLiteral("إلغاء الأمر"));
    connect(Command5, &QPushButton::clicked, this, &Form3::next);
    connect(Command6, &QPushButton::clicked, this, &QDialog::reject);

    auto *setRow = new QHBoxLayout;
    setRow->addWidget(Option27);
    setRow->addWidget(Option26);
    setRow->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addLayout(list);
    middle->addWidget(Image1, 0, Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command5);
    buttons->addWidget(Command6);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(setRow);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    return page;
}

QWidget *Form3::buildFolderPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("Frame2"));

    Label1 = new QLabel(QStringLiteral("اضغط على زر استعراض وقم بتحديد المجلد الذي تريد حفظ القالب فيه"), page);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Text1 = new QLineEdit(page);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("مجلد القالب"));
    Command1 = button(page, "Command1", QStringLiteral("استعراض..."));
    Command3 = button(page, "Command3", QStringLiteral("السابق"));
    Command2 = button(page, "Command2", QStringLiteral("موافق"));
    Command2->setDefault(true);
    Command4 = button(page, "Command4", QStringLiteral("إلغاء الأمر"));
    Text2 = hiddenText(page, "Text2");
    Text3 = hiddenText(page, "Text3");
    Text4 = hiddenText(page, "Text4");

    connect(Text1, &QLineEdit::textChanged, this, &Form3::keepTrailingSeparator);
    connect(Command1, &QPushButton::clicked, this, &Form3::browse);
    connect(Command3, &QPushButton::clicked, this, &Form3::back);
    connect(Command2, &QPushButton::clicked, this, &Form3::install);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(Text1, 1);
    folderRow->addWidget(Command1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command4);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Label1);
    layout->addLayout(folderRow);
    layout->addStretch();
    layout->addLayout(buttons);
    return page;
}

int Form3::chosenOption() const
{
    // Gives the first checked option; if none is checked, it falls back to the new set's first
    // option.
    for (int n = kFirstTemplateOption; n <= kLastTemplateOption; ++n)
        if (Option[n]->isChecked())
            return n;
    return firstTemplateOption(TemplateSet::New);
}

void Form3::chooseSet(bool oldRelease)
{
    const TemplateSet set = oldRelease ? TemplateSet::Old : TemplateSet::New;
    // Only the chosen set's options stay visible, and their retained size keeps the list's height.
    for (int n = kFirstTemplateOption; n <= kLastTemplateOption; ++n)
        Option[n]->setVisible(templateSetOf(n) == set);
    const int first = firstTemplateOption(set);
    // Checking the set's first option also unchecks any option left checked in the other set.
    Option[first]->setChecked(true);
    showPreview(first);
}

void Form3::showPreview(int option)
{
    // A missing or unreadable preview leaves the picture that is shown.
    const QPixmap preview(templatePreviewPath(m_dataFolder, option));
    if (!preview.isNull())
        Image1->setPixmap(preview);
}

void Form3::next()
{
    // The values are fixed at the moment of leaving the first page; going back and choosing again
    // overwrites them.
    const int n = chosenOption();
    Text2->setText(templatePagePath(m_dataFolder, n));
    Text3->setText(templateImagesFolder(m_dataFolder, n));
    Text4->setText(QString::number(n));
    Frame1->hide();
    Frame2->show();
}

void Form3::back()
{
    Frame2->hide();
    Frame1->show();
}

void Form3::browse()
{
    const QString folder = chooseFolder(this, QStringLiteral("قم بتحديد المجلد الذي تريد حفظ الصفحة فيه"));
    if (!folder.isEmpty())
        Text1->setText(folder);
}

// Runs on every change, including its own setText; the second call sees the separator and stops.
// "/home/u" becomes "/home/u/", and an empty text stays empty.
void Form3::keepTrailingSeparator(const QString &text)
{
    if (!text.isEmpty() && !endsWithSeparator(text))
        Text1->setText(text + QLatin1Char('/'));
}

void Form3::install()
{
    // With no folder chosen, a message is shown and the dialog stays on this page.
    if (Text1->text().isEmpty()) {
        showPlainMessage(this, QString::fromUtf8(kMsgNoTemplateFolder));
        return;
    }
    // The option number read back from Text4 chooses the template's pictures.
    const int n = Text4->text().toInt();
    const TemplateSource source{Text2->text(), Text3->text(), templatePictures(n)};
    TemplateInstaller installer(m_host);
    // Any outcome other than Installed leaves the dialog open for another try.
    if (installer.install(source, Text1->text(), this) == TemplateInstaller::Outcome::Installed)
        accept();
}

void showTemplateInstaller(DocumentHost &host)
{
    showModeless<Form3>(&host, [&host] {
        // The dialog is parented to the MDI area's top-level window, or to none when the host has
        // no area.
        QWidget *owner = host.mdiArea() ? host.mdiArea()->window() : nullptr;
        return new Form3(host, programDataFolder(), owner);
    });
}
