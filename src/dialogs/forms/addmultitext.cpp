/*
 * Builds the dialog for a text area: a name, a multi-line value, a row count, a column count and
 * two colour pickers. On Insert every field and both colours are read at that moment and passed
 * straight to buildMultiLineText. Nothing is checked, so empty fields give empty attributes.
 */
#include "addmultitext.h"

#include "formcontrols.h"

#include <tinzel/colorpicker.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvel::forms {

addmultitext::addmultitext(DocumentHost *host, QWidget *parent)
    : InsertDialog(host, "addmultitext", QStringLiteral("إضافة نص متعدد السطور"), parent)
{
    Text1 = addLineField("Text1", QStringLiteral("الاسم"));
    // A plain text editor is used because the value may span several lines; its text goes between
    // the textarea tags.
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("القيمة"));
    Text2->setFixedHeight(80);
    auto *valueLabel = new QLabel(QStringLiteral("القيمة"), this);
    valueLabel->setBuddy(Text2);
    fields()->addRow(valueLabel, Text2);
    Text3 = addLineField("Text3", QStringLiteral("عدد السطور"), QStringLiteral("5"));
    Text4 = addLineField("Text4", QStringLiteral("حجم مربع النص بمساحة"), QStringLiteral("40"), QStringLiteral("حرف"));
    c1 = addColorField("c1", QStringLiteral("لون النص"), 0x000000);
    c2 = addColorField("c2", QStringLiteral("لون الخلفية"), 0xFFFFFF);
    finishLayout();
}

void addmultitext::onInsert()
{
    const MultiLineInput input{Text1->text(), Text2->toPlainText(), Text3->text(), Text4->text(),
                               pickerColorText(c1), pickerColorText(c2)};
    insertAndClose(buildMultiLineText(input));
}

} // namespace quorvel::forms
