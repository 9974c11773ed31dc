/*
 * Page properties dialog. It reads a page's body, title and declared charset into PageValues,
 * shows them in controls, and on OK or Apply reads the controls back and writes them. GetValue
 * fills m_read once, at construction. currentValues starts from that copy, so anything not bound
 * to a control keeps what was read. SetValue puts the page in its design view, writes the body
 * attributes in one call, then sends the title and encoding through the source head. A background
 * picture is copied into the images folder only when it came from Browse during this opening.
 */
#include "frmprop.h"

#include "propertywrites.h"
#include "propertyfields.h"
#include "sourcehead.h"

#include "dhtmledit.h"
#include "documenthost.h"
#include "frmmain.h"
#include "pagecodec.h"

#include <choosers.h>
#include <dialogframe.h>
#include <messages.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tinzel/colorpicker.h>

using namespace quorvel;

namespace {

// Shown in Label1 when the page has no images folder, which leaves the background controls
// disabled.
const QString kNoBackgroundNow = QStringLiteral(
    "لا يمكنك إضافة صورة خلفية الآن .. لتمكين إضافة صورة خلفية للصفحة اذهب إلى قائمة ملف واختر خصائص حفظ الصفحة.");

} // namespace

frmProp::frmProp(DocumentHost &host, frmMain *page, bool modeless, QWidget *parent)
    : QDialog(parent)
    , m_host(&host)
    , m_page(page)
    , m_modeless(modeless)
{
    setObjectName(QStringLiteral("frmProp"));
    setWindowTitle(QStringLiteral("خصائص الصفحة"));
    // The controls must exist before the enable states and GetValue below use them.
    buildControls();
    setUpDialogFrame(this);

    // Without an images folder a picture could not be copied where the page finds it.
    const bool canBrowse = page && !page->folders.imagesFolderName.isEmpty();
    txtBImage->setEnabled(canBrowse);
    cmdBrowse->setEnabled(canBrowse);
    chkFix->setEnabled(canBrowse);
    // Label1 carries text only while the background controls are disabled.
    Label1->setText(canBrowse ? QString() : kNoBackgroundNow);
    // A null page leaves the controls at their built defaults: white pickers and the Arabic
    // encoding.
    if (page)
        GetValue(*page);
    // This runs after GetValue. With browsing disabled the read background is not shown, and
    // backgroundToWrite ignores the box in that state anyway.
    if (!canBrowse)
        txtBImage->clear();
    centreDialog(this);
}

// Creates and lays out the controls and connects the buttons. The member pointers it assigns are
// used by GetValue, currentValues and SetValue, so it runs first.
void frmProp::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *titleRow = new QGridLayout;
    txtTitle = namedBox(this, QStringLiteral("txtTitle"));
    addLabelledRow(titleRow, 0, QStringLiteral("اسم الصفحة"), txtTitle);
    layout->addLayout(titleRow);

    auto *colours = new QGroupBox(QStringLiteral("الألوان والترميز"), this);
    auto *colourGrid = new QGridLayout(colours);
    const QStringList colourLabels = {QStringLiteral("لون خلفية الصفحة"), QStringLiteral("لون النص العادي"),
                                      QStringLiteral("لون الوصلات"), QStringLiteral("لون الوصلة المزارة"),
                                      QStringLiteral("لون الوصلة النشيطة")};
    // Pointers to the members let one loop create pic1 to pic5 in the order of colourLabels.
    // GetValue and currentValues index PageValues::colours in that same order.
    ColorPicker **pickers[] = {&pic1, &pic2, &pic3, &pic4, &pic5};
    for (int i = 0; i < 5; ++i) {
        *pickers[i] = namedPicker(this, QStringLiteral("pic%1").arg(i + 1), 0xFFFFFF);
        addLabelledRow(colourGrid, i, colourLabels.at(i), *pickers[i]);
    }
    Option1 = new QRadioButton(QStringLiteral("عربي"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    // Arabic starts checked so that an encoding is selected even when no page is read.
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("انجليزي"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto *encoding = new QWidget(this);
    auto *encodingRow = new QHBoxLayout(encoding);
    encodingRow->setContentsMargins(0, 0, 0, 0);
    encodingRow->addWidget(Option1);
    encodingRow->addWidget(Option2);
    encodingRow->addStretch();
    addLabelledRow(colourGrid, 5, QStringLiteral("ترميز الصفحة:"), encoding);
    layout->addWidget(colours);

    auto *background = new QGroupBox(QStringLiteral("صورة خلفية"), this);
    auto *backgroundBox = new QVBoxLayout(background);
    auto *pictureRow = new QHBoxLayout;
    txtBImage = namedBox(this, QStringLiteral("txtBImage"));
    txtBImage->setAccessibleName(QStringLiteral("صورة خلفية"));
    cmdBrowse = namedButton(this, QStringLiteral("cmdBrowse"), QStringLiteral("استعراض..."));
    pictureRow->addWidget(txtBImage);
    pictureRow->addWidget(cmdBrowse);
    backgroundBox->addLayout(pictureRow);
    chkFix = new QCheckBox(QStringLiteral("الخلفية ثابتة"), this);
    chkFix->setObjectName(QStringLiteral("chkFix"));
    backgroundBox->addWidget(chkFix);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    backgroundBox->addWidget(Label1);
    layout->addWidget(background);

    auto *margins = new QGroupBox(QStringLiteral("هوامش الصفحة"), this);
    auto *marginGrid = new QGridLayout(margins);
    txtTop = namedBox(this, QStringLiteral("txtTop"));
    txtBottom = namedBox(this, QStringLiteral("txtBottom"));
    txtLeft = namedBox(this, QStringLiteral("txtLeft"));
    txtRight = namedBox(this, QStringLiteral("txtRight"));
    const QList<QPair<QString, QLineEdit *>> marginBoxes = {{QStringLiteral("أعلى:"), txtTop},
                                                             {QStringLiteral("أسفل:"), txtBottom},
                                                             {QStringLiteral("يسار:"), txtLeft},
                                                             {QStringLiteral("يمين:"), txtRight}};
    // Margin boxes accept digits only and sit two to a row. i / 2 gives the row and i % 2 the
    // column; for example txtLeft (i = 2) lands at row 1, column 0.
    for (int i = 0; i < marginBoxes.size(); ++i) {
        QLineEdit *box = marginBoxes.at(i).second;
        selectAllOnFocus(box);
        acceptOnlyDigits(box);
        box->setMaximumWidth(70);
        auto *pair = new QGridLayout;
        addLabelledRow(pair, 0, marginBoxes.at(i).first, box);
        marginGrid->addLayout(pair, i / 2, i % 2);
    }
    layout->addWidget(margins);

    auto *buttons = new QHBoxLayout;
    cmdOK = namedButton(this, QStringLiteral("cmdOK"), QStringLiteral("موافق"));
    cmdOK->setDefault(true);
    cmdCancel = namedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("إلغاء الأمر"));
    cmdApply = namedButton(this, QStringLiteral("cmdApply"), QStringLiteral("تطبيق"));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmProp::onOk);
    // Cancel only rejects, writing nothing. Apply writes without closing the dialog.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdApply, &QPushButton::clicked, this, &frmProp::onApply);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmProp::onBrowse);
}

// Collects the body element, the document title and the charset declared in the HTML through
// pageValuesOf. It keeps the result in m_read for currentValues and copies each value into its
// control.
void frmProp::GetValue(frmMain &page)
{
    DHTMLEdit *surface = page.DHTML1;
    m_read = pageValuesOf(surface->bodyElement(), surface->DocumentTitle(),
                          declaredCharset(surface->DocumentHTML()));
    txtTitle->setText(m_read.title);
    ColorPicker *pickers[] = {pic1, pic2, pic3, pic4, pic5};
    for (int i = 0; i < 5; ++i)
        pickers[i]->setColor(m_read.colours[size_t(i)].colour);
    (m_read.encoding == PageEncoding::English ? Option2 : Option1)->setChecked(true);
    txtBImage->setText(m_read.background);
    chkFix->setChecked(m_read.fixedBackground);
    QLineEdit *margins[] = {txtTop, txtBottom, txtLeft, txtRight};
    for (int i = 0; i < 4; ++i)
        margins[i]->setText(m_read.margins[size_t(i)]);
}

// Starts from m_read, then overwrites each field that a control holds. This keeps the read values
// of anything the dialog has no control for.
PageValues frmProp::currentValues() const
{
    PageValues values = m_read;
    values.title = txtTitle->text();
    const ColorPicker *pickers[] = {pic1, pic2, pic3, pic4, pic5};
    for (int i = 0; i < 5; ++i)
        values.colours[size_t(i)].colour = ColorPicker::TranslateColor(pickers[i]->Color());
    values.background = txtBImage->text();
    values.fixedBackground = chkFix->isChecked();
    const QLineEdit *margins[] = {txtTop, txtBottom, txtLeft, txtRight};
    for (int i = 0; i < 4; ++i)
        values.margins[size_t(i)] = margins[i]->text();
    // The radio buttons map back to only two encodings, so the encoding is always written as
    // either English or Arabic.
    values.encoding = Option2->isChecked() ? PageEncoding::English : PageEncoding::Arabic;
    return values;
}

// A disabled box yields nothing, which leaves the body's background untouched. Text that was
// typed, or that was read from the page, is written as it stands. Only text still equal to the
// Browse result is copied into the images folder.
std::optional<QString> frmProp::backgroundToWrite(frmMain &page)
{
    if (!txtBImage->isEnabled())
        return std::nullopt;
    const QString text = txtBImage->text();
    // Example: browsing C:/a.gif and then editing the box to b.gif writes b.gif without copying
    // anything.
    if (text.isEmpty() || m_browsedFile.isEmpty() || text != m_browsedFile)
        return text;
    return copyBackgroundPicture(this, page.folders, m_browsedFile);
}

// Modeless dialogs follow whichever page the host has active at the click. Modal dialogs use the
// page given at construction, which m_page turns to null if that page has been destroyed.
frmMain *frmProp::targetPage() const
{
    return m_modeless ? m_host->activeForm() : m_page.data();
}

bool frmProp::SetValue(frmMain &page)
{
    // guard turns null if the page is destroyed during showView or backgroundToWrite; after that,
    // nothing more is written to it.
    QPointer<frmMain> guard(&page);
    // The body is written in the design view, which must hold the page as last edited.
    if (page.view() == View::Source)
        page.showView(View::Design);
    // If switching does not land in the design view, nothing is written and the caller gets false.
    if (!guard || page.view() != View::Design)
        return false;
    const PageValues values = currentValues();
    const std::optional<QString> background = backgroundToWrite(page);
    if (!guard)
        return false;
    DHTMLEdit *surface = page.DHTML1;
    // A single call sets the colours, background and margins on the body together.
    surface->setElementAttributes(surface->bodyElement().handle,
                                  bodyAttributeWrites(values, background));
    // This runs after the body write, while the page is still in its design view.
    writeHeadThroughSource(page, values.title, values.encoding);
    return true;
}

// A missing target page still closes the dialog without writing anything.
void frmProp::onOk()
{
    QPointer<frmProp> self(this);
    if (frmMain *page = targetPage())
        SetValue(*page);
    // accept() is called only if the dialog still exists after SetValue.
    if (self)
        accept();
}

void frmProp::onApply()
{
    QPointer<frmProp> self(this);
    frmMain *page = targetPage();
    if (!page)
        return;
    // The folder is captured before SetValue so the hint can name it even if the page is gone
    // afterwards.
    const QString pageFolder = page->folders.pageFolder;
    SetValue(*page);
    // The save hint appears only when the background box is enabled and not empty. It is shown
    // whether or not SetValue wrote anything.
    if (!self || !txtBImage->isEnabled() || txtBImage->text().isEmpty())
        return;
    showPlainMessage(this, QStringLiteral(" إذا لم تظهر الصورة الخلفية فيجب حفظ الصفحة حتى تظهر الصورة الخلفية")
                               + QStringLiteral("\r\n") + QStringLiteral("يجب حفظ الصفحة في المسار التالي")
                               + QStringLiteral("\r\n") + pageFolder);
}

// A cancelled chooser returns an empty name and changes nothing.
void frmProp::onBrowse()
{
    const QString file = chooseOpenFile(
        this, {QStringLiteral("اختر صورة"),
               QStringLiteral("GIF صور|*.gif|JPEG صور|*.jpg|صور نقطية|*.bmp|TIFF صور|*.tif;*.tiff|جميع الملفات|*.*"),
               QString()});
    if (file.isEmpty())
        return;
    // Remembering the file tells backgroundToWrite that the box text came from Browse and must be
    // copied.
    m_browsedFile = file;
    txtBImage->setText(file);
}
