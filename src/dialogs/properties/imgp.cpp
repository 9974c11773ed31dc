/*
 * Picture properties dialog that either inserts a new IMG or edits the one selected on the active
 * page. forActivePage builds it and calls editPicture when the selection is a picture; that call
 * clears InsertMode, remembers the element and loads its attributes into the boxes. On OK,
 * sourceToWrite decides whether to keep, write or copy the typed source. Then either a built tag
 * is inserted through the host, or the element's attributes are changed in one call. The source
 * can be changed only when the page has an images folder.
 */
#include "imgp.h"

#include <choosers.h>
#include <dhtmledit.h>
#include <dialogframe.h>
#include <documenthost.h>
#include <frmmain.h>
#include <inserthtml.h>
#include <messages.h>
#include <paths.h>
#include <picturepreview.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quorvel;

namespace {

const QString kPictureFilter = QStringLiteral(
    "جميع الصور(*.jpg *.gif)|*.jpg;*.gif|Jpeg(*.jpg)|*.jpg|Gif(*.gif)|*.gif|جميع الملفات(*.*)|*.*");

QLineEdit *lineEdit(QWidget *parent, const char *name, const QString &text = {})
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The label becomes the field's buddy, and its text becomes the field's accessible name.
QLabel *labelFor(const QString &text, QWidget *field)
{
    auto *label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

} // namespace

// Returns null when there is no active page or it has no editing surface. The dialog is switched
// to editing only when editsPicture accepts the selection.
std::unique_ptr<imgp> imgp::forActivePage(DocumentHost &host)
{
    frmMain *form = host.activeForm();
    if (!form || !form->DHTML1)
        return nullptr;
    auto dialog = std::make_unique<imgp>(host, *form);
    const HtmlElement element = form->DHTML1->GetActiveElement();
    if (editsPicture(form->DHTML1->selectionType(), element))
        dialog->editPicture(element);
    return dialog;
}

// m_imagesFolder may be empty, and that disables changing the source below.
imgp::imgp(DocumentHost &host, frmMain &form)
    : QDialog(form.window())
    , m_host(host)
    , m_form(form)
    , m_imagesFolder(trustedImagesFolder(form.folders))
{
    setObjectName(QStringLiteral("imgp"));
    setWindowTitle(QStringLiteral("خصائص الصورة"));

    auto *outer = new QVBoxLayout(this);

    auto *pictureFrame = new QGroupBox(QStringLiteral("الصورة"), this);
    auto *pictureRow = new QHBoxLayout(pictureFrame);
    txtImgSource = lineEdit(pictureFrame, "txtImgSource");
    txtImgSource->setAccessibleName(QStringLiteral("الصورة"));
    txtImgSource->setMinimumWidth(280);
    cmdBrowseIMG = new QPushButton(QStringLiteral("استعراض..."), pictureFrame);
    cmdBrowseIMG->setObjectName(QStringLiteral("cmdBrowseIMG"));
    pictureRow->addWidget(txtImgSource);
    pictureRow->addWidget(cmdBrowseIMG);
    outer->addWidget(pictureFrame);

    auto *middle = new QHBoxLayout;
    auto *form1 = new QFormLayout;
    txtAlt = lineEdit(this, "txtAlt");
    form1->addRow(labelFor(QStringLiteral("النص عند مرور الفأرة فوق الصورة"), txtAlt), txtAlt);
    cobIMGAlign = new QComboBox(this);
    cobIMGAlign->setObjectName(QStringLiteral("cobIMGAlign"));
    // The hidden cobIMGAlign1 holds the attribute values in the same order as the visible
    // captions. The connect below keeps its index equal, and properties reads the align value from
    // it.
    cobIMGAlign1 = new QComboBox(this);
    cobIMGAlign1->setObjectName(QStringLiteral("cobIMGAlign1"));
    cobIMGAlign1->hide();
    for (const ImageAlignChoice &choice : imageAlignChoices()) {
        cobIMGAlign->addItem(choice.caption);
        cobIMGAlign1->addItem(choice.value);
    }
    cobIMGAlign->setCurrentIndex(0);
    cobIMGAlign1->setCurrentIndex(0);
    connect(cobIMGAlign, &QComboBox::currentIndexChanged, cobIMGAlign1, &QComboBox::setCurrentIndex);
    form1->addRow(labelFor(QStringLiteral("الاصطفاف:"), cobIMGAlign), cobIMGAlign);
    // Border and spacings start at 0 and the size at 32. editPicture overwrites whichever of these
    // the picture has.
    txtIMGBorder = lineEdit(this, "txtIMGBorder", QStringLiteral("0"));
    form1->addRow(labelFor(QStringLiteral("حدود الصورة:"), txtIMGBorder), txtIMGBorder);
    txtIMGHSpac = lineEdit(this, "txtIMGHSpac", QStringLiteral("0"));
    form1->addRow(labelFor(QStringLiteral("مساحة أفقية:"), txtIMGHSpac), txtIMGHSpac);
    txtIMGVspac = lineEdit(this, "txtIMGVspac", QStringLiteral("0"));
    form1->addRow(labelFor(QStringLiteral("مساحة عمودية:"), txtIMGVspac), txtIMGVspac);
    chkIMGSize = new QCheckBox(QStringLiteral("استخدام حجم محدد"), this);
    chkIMGSize->setObjectName(QStringLiteral("chkIMGSize"));
    form1->addRow(chkIMGSize);
    txtIMGHeight = lineEdit(this, "txtIMGHeight", QStringLiteral("32"));
    form1->addRow(labelFor(QStringLiteral("ارتفاع الصورة:"), txtIMGHeight), txtIMGHeight);
    txtIMGWidth = lineEdit(this, "txtIMGWidth", QStringLiteral("32"));
    form1->addRow(labelFor(QStringLiteral("عرض الصورة:"), txtIMGWidth), txtIMGWidth);
    // The size boxes follow chkIMGSize and stay disabled until it is ticked.
    txtIMGHeight->setEnabled(false);
    txtIMGWidth->setEnabled(false);
    connect(chkIMGSize, &QCheckBox::toggled, txtIMGHeight, &QWidget::setEnabled);
    connect(chkIMGSize, &QCheckBox::toggled, txtIMGWidth, &QWidget::setEnabled);
    middle->addLayout(form1);
    picPreview = new PicturePreview(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setAccessibleName(QStringLiteral("معاينة الصورة"));
    middle->addWidget(picPreview, 0, Qt::AlignTop);
    outer->addLayout(middle);

    // txtLowRes is hidden but still written back as lowsrc. txtHref is filled by editPicture, and
    // OK never writes it.
    txtLowRes = lineEdit(this, "txtLowRes");
    txtLowRes->hide();
    txtHref = lineEdit(this, "txtHref");
    txtHref->setReadOnly(true);
    txtHref->hide();

    Label11 = new QLabel(this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setWordWrap(true);
    outer->addWidget(Label11);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    Command1 = new QPushButton(QStringLiteral("إدراج"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("إلغاء الأمر"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    outer->addLayout(buttons);

    // Load step: without an images folder there is nowhere to copy a new picture to.
    const bool canChangeSource = m_imagesFolder.has_value();
    txtImgSource->setEnabled(canChangeSource);
    cmdBrowseIMG->setEnabled(canChangeSource);
    if (!canChangeSource) {
        Label11->setText(QStringLiteral(
            "لا يمكنك تغيير الصورة لتغيير الصورة اذهب إلى قائمة ملف واختر خصائص حفظ الصفحة."));
    }
    // The label's accessible name equals its text, which stays empty while the source can be
    // changed.
    Label11->setAccessibleName(Label11->text());

    connect(cmdBrowseIMG, &QPushButton::clicked, this, &imgp::browse);
    connect(Command1, &QPushButton::clicked, this, &imgp::onOk);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    setUpDialogFrame(this);
    centreDialog(this);
}

void imgp::editPicture(const HtmlElement &picture)
{
    InsertMode = false;
    inImage = picture;
    // Only attributes the picture has replace the defaults, so a picture with no border attribute
    // keeps "0".
    const auto fill = [&picture](QLineEdit *box, const char *name) {
        if (picture.hasAttribute(QLatin1String(name)))
            box->setText(picture.attribute(QLatin1String(name)));
    };
    fill(txtImgSource, "src");
    fill(txtLowRes, "lowsrc");
    fill(txtHref, "href");
    fill(txtAlt, "alt");
    fill(txtIMGBorder, "border");
    fill(txtIMGHSpac, "hspace");
    fill(txtIMGVspac, "vspace");
    // Without a size of its own the picture has the size it is shown at.
    const QRect shown = m_form.DHTML1->elementRect(picture.handle);
    // For example, width="50%" on a picture shown 200 pixels wide gives 200.
    txtIMGHeight->setText(imageDimensionText(picture.attribute(QStringLiteral("height")), shown.height()));
    txtIMGWidth->setText(imageDimensionText(picture.attribute(QStringLiteral("width")), shown.width()));
    cobIMGAlign->setCurrentIndex(imageAlignIndex(picture.attribute(QStringLiteral("align"))));
    // sourceToWrite compares the box against this text to tell whether the user changed the
    // source.
    m_loadedSource = txtImgSource->text();
    // The picture as it is now, when it is a file of this machine.
    const ImageSource shownFile = resolveImageSource(m_loadedSource, FolderOf(m_form.pagePath()));
    // Only a source that resolves to a local file is previewed.
    if (shownFile.kind == ImageSource::LocalFile)
        picPreview->showFile(shownFile.text);
}

// A cancelled chooser changes nothing.
void imgp::browse()
{
    const QString file =
        chooseOpenFile(this, OpenFileRequest{QStringLiteral("فتح"), kPictureFilter, QStringLiteral("JPEG")});
    if (file.isEmpty())
        return;
    txtImgSource->setText(file);
    picPreview->showFile(file);
    // When the picture's size can be read, it fills the size boxes, whether or not a fixed size is
    // ticked.
    if (const std::optional<QSize> size = pictureSize(file)) {
        txtIMGHeight->setText(QString::number(size->height()));
        txtIMGWidth->setText(QString::number(size->width()));
    }
}

// align comes from the hidden combo, so it is the attribute value rather than the caption.
ImageProperties imgp::properties() const
{
    return {.alt = txtAlt->text(),
            .lowsrc = txtLowRes->text(),
            .align = cobIMGAlign1->currentText(),
            .border = txtIMGBorder->text(),
            .hspace = txtIMGHSpac->text(),
            .vspace = txtIMGVspac->text(),
            .fixedSize = chkIMGSize->isChecked(),
            .height = txtIMGHeight->text(),
            .width = txtIMGWidth->text()};
}

// Leaves src empty when the source must not change. It returns false only when a copy fails: the
// user is told, the box gets focus, and OK leaves the dialog open.
bool imgp::sourceToWrite(std::optional<QString> *src)
{
    src->reset();
    if (!txtImgSource->isEnabled() || !m_imagesFolder)
        return true;
    // In insert mode every source counts as changed. When editing, an untouched source that is not
    // a readable file keeps its old src.
    const bool changed = InsertMode || txtImgSource->text() != m_loadedSource;
    const SourcePlan plan = planImageSource(txtImgSource->text(), changed, FolderOf(m_form.pagePath()));
    switch (plan.action) {
    case SourcePlan::Keep:
        return true;
    case SourcePlan::Write:
        *src = plan.value;
        return true;
    case SourcePlan::CopyFile: {
        // On success, the reference returned by the copy, not the original path, becomes src.
        const ImageCopy copy = copyIntoImagesFolder(plan.value, *m_imagesFolder);
        if (!copy.ok()) {
            showPlainMessage(this, copyFailureMessage(plan.value, copy.error));
            txtImgSource->setFocus();
            return false;
        }
        *src = copy.reference;
        return true;
    }
    }
    return true;
}

void imgp::onOk()
{
    std::optional<QString> src;
    if (!sourceToWrite(&src))
        return;
    if (InsertMode) {
        // Inserting with nothing to write adds nothing, but the dialog still closes.
        if (src)
            InsertHTML(&m_host, buildImageTag(properties(), *src));
    } else {
        // The current align is passed so that an unchanged alignment is not rewritten.
        m_form.DHTML1->setElementAttributes(inImage.handle,
                                            imageAttributeChanges(properties(), src,
                                                                  inImage.attribute(QStringLiteral("align"))));
    }
    accept();
}
