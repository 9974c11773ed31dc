/*
 * Builds the dialog for an absolutely placed box: height and width fields, a background colour
 * picker and a transparent check box. On Insert it checks both sizes and passes the filled
 * FloatingBoxInput to buildFloatingBox. The colour text is stored when the dialog is built and
 * again on each picker Click; it is not read from the picker at Insert time.
 */
#include "adddive.h"

#include "formcontrols.h"

#include <tinzel/colorpicker.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace quorvel::forms {

adddive::adddive(DocumentHost *host, QWidget *parent)
    : InsertDialog(host, "adddive", QStringLiteral("إضافة مربع نص"), parent)
{
    Text1 = addLineField("Text1", QStringLiteral("الارتفاع"), QStringLiteral("85"));
    Text2 = addLineField("Text2", QStringLiteral("العرض"), QStringLiteral("120"));

    ColorPicker1 = new ColorPicker(this);
    ColorPicker1->setObjectName(QStringLiteral("ColorPicker1"));
    // All three bytes are equal, so this grey is the same whichever byte order the picker reads
    // the integer in.
    ColorPicker1->setColor(0xC0C0C0);
    ColorPicker1->setAccessibleName(QStringLiteral("لون الخلفية"));
    m_transparentNote = new QLabel(QStringLiteral("لون شفاف"), this);
    m_transparentNote->setObjectName(QStringLiteral("transparentNote"));
    Check2 = new QCheckBox(QStringLiteral("شفاف"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(ColorPicker1);
    colourRow->addWidget(m_transparentNote);
    colourRow->addWidget(Check2);
    colourRow->addStretch();
    auto *colourLabel = new QLabel(QStringLiteral("لون الخلفية"), this);
    colourLabel->setBuddy(ColorPicker1);
    fields()->addRow(colourLabel, colourRow);

    m_colorText = pickerColorText(ColorPicker1);
    // Keeps m_colorText in step with the picker, because onInsert uses the stored text and never
    // reads the picker directly.
    connect(ColorPicker1, &ColorPicker::Click, this, [this] { m_colorText = pickerColorText(ColorPicker1); });
    connect(Check2, &QCheckBox::toggled, this, &adddive::showTransparency);
    // Called once directly because toggled fires only on a change; with the box unchecked this
    // shows the picker and hides the note.
    showTransparency(false);
    finishLayout();
}

void adddive::showTransparency(bool transparent)
{
    ColorPicker1->setVisible(!transparent);
    m_transparentNote->setVisible(transparent);
}

void adddive::onInsert()
{
    const FloatingBoxInput input{Text1->text(), Text2->text(), m_colorText, Check2->isChecked()};
    if (const std::optional<BoxField> missing = missingBoxField(input)) {
        // Height is checked before width, so when both are empty the height message appears and
        // focus goes to Text1.
        refuse(boxFieldMessage(*missing), *missing == BoxField::Height ? Text1 : Text2);
        return;
    }
    insertAndClose(buildFloatingBox(input));
}

} // namespace quorvel::forms
