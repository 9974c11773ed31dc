/*
 * The picture dialog extends the shared media layout with size, border and hover-text fields, a
 * preview beside the file box and a group for an optional link. Choosing a file shows the picture
 * and writes its size into the width and height boxes. On Insert, the boxes are gathered into a
 * PictureInput and checked, and the tag is built around the file reference that insertFile passes.
 */
#include "frminsimage.h"

#include "insertlayout.h"
#include "stepbuttons.h"

#include <picturepreview.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

using namespace quorvel;

frminsimage::frminsimage(DocumentHost &host)
    : MediaInsertDialog(host, "frminsimage", MediaKind::Picture)
{
    Text4 = new QLineEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text5 = new QLineEdit(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    // Each size box gets a step control, named UpDown2 or UpDown3, limited to 0..99999.
    fields()->addRow(fieldLabel(QStringLiteral("العرض"), Text4), stepRow(Text4, QStringLiteral("UpDown2"), 0, 99999));
    fields()->addRow(fieldLabel(QStringLiteral("الارتفاع"), Text5), stepRow(Text5, QStringLiteral("UpDown3"), 0, 99999));
    Text2 = addLineField("Text2", QStringLiteral("الحدود"), QStringLiteral("0"));
    Text6 = addLineField("Text6", QStringLiteral("النص عند مرور الفأرة فوق الصورة:"));

    Picture1 = new PicturePreview(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("معاينة الصورة"));
    // The preview sits in the file's row.
    fileRow()->addWidget(Picture1);

    auto *linkFrame = new QGroupBox(QStringLiteral("وصلة"), this);
    auto *linkLayout = new QFormLayout(linkFrame);
    Check1 = new QCheckBox(QStringLiteral("الذهاب إلى وصلة عند الضغط على الصورة"), linkFrame);
    Check1->setObjectName(QStringLiteral("Check1"));
    linkLayout->addRow(Check1);
    Text1 = new QLineEdit(linkFrame);
    Text1->setObjectName(QStringLiteral("Text1"));
    linkLayout->addRow(fieldLabel(QStringLiteral("الوصلة"), Text1), Text1);
    Combo2 = new QComboBox(linkFrame);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->addItems({QStringLiteral("_Self"), QStringLiteral("Top"), QStringLiteral("_blank"), QStringLiteral("_parent")});
    // No item is current, and "_Default" is shown as the edit text; it is not among the items.
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QStringLiteral("_Default"));
    linkLayout->addRow(fieldLabel(QStringLiteral("الهدف"), Combo2), Combo2);
    // The accessible name is set on the inner line edit, where the text is typed.
    Combo2->lineEdit()->setAccessibleName(QStringLiteral("الهدف"));
    body()->addWidget(linkFrame);

    finishLayout();
}

bool frminsimage::ImageReadOK(const QString &file)
{
    const std::optional<QSize> size = pictureSize(file);
    // On failure, WidthPixels and HeightPixels keep their earlier values.
    if (!size)
        return false;
    WidthPixels = size->width();
    HeightPixels = size->height();
    return true;
}

void frminsimage::fileChosen(const QString &file)
{
    Picture1->showFile(file);
    // If reading fails, the boxes receive the previous size, which is 0 before any picture has
    // been read.
    ImageReadOK(file);
    Text4->setText(QString::number(WidthPixels));
    Text5->setText(QString::number(HeightPixels));
}

PictureInput frminsimage::input() const
{
    return {.file = Text3->text(),
            .border = Text2->text(),
            .width = Text4->text(),
            .height = Text5->text(),
            .alt = Text6->text(),
            .link = Check1->isChecked(),
            .address = Text1->text(),
            .target = Combo2->currentText()};
}

void frminsimage::onInsert()
{
    const PictureInput in = input();
    if (const std::optional<InputProblem> problem = checkPicture(in))
        return refuse(problem->message, findChild<QWidget *>(problem->focus));
    // The lambda captures `in` by reference and passes it to buildPicture together with the
    // reference that insertFile supplies.
    insertFile([&in](const QString &reference) { return buildPicture(in, reference); });
}
