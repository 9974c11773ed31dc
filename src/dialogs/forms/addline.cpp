/*
 * Builds the dialog for a horizontal line: width, size, a colour picker and three alignment
 * buttons. The colour text is stored at construction and on each picker Click. On Insert the first
 * empty field is refused with a message; otherwise buildLine's text is inserted.
 */
#include "addline.h"

#include "formcontrols.h"
#include "optiongroup.h"

#include <tinzel/colorpicker.h>

#include <QLineEdit>
#include <QRadioButton>

namespace quorvel::forms {

addline::addline(DocumentHost *host, QWidget *parent)
    : InsertDialog(host, "addline", QStringLiteral("إضافة خط أفقي"), parent)
{
    Text1 = addLineField("Text1", QStringLiteral("العرض"), QStringLiteral("500"), QStringLiteral("بيكسل"));
    Text2 = addLineField("Text2", QStringLiteral("حجم الخط"), QStringLiteral("3"));
    ColorPicker1 = addColorField("ColorPicker1", QStringLiteral("لون الخط"), 0xE0E0E0);
    const QList<QRadioButton *> aligns = addOptionRow(this, fields(), QStringLiteral("اصطفاف الخط:"),
                                                      {{"Option1", QStringLiteral("يمين")},
                                                       {"Option2", QStringLiteral("وسط")},
                                                       {"Option3", QStringLiteral("يسار")}},
                                                      1);
    // Only the first and third buttons are kept, because onInsert treats "neither of them checked"
    // as centre.
    Option1 = aligns.at(0);
    Option3 = aligns.at(2);
    m_colorText = pickerColorText(ColorPicker1);
    connect(ColorPicker1, &ColorPicker::Click, this, [this] { m_colorText = pickerColorText(ColorPicker1); });
    finishLayout();
}

void addline::onInsert()
{
    // Center is the fallback for the middle button and for the case where no button is checked.
    LineInput input{Text1->text(), Text2->text(), m_colorText, LineAlign::Center};
    if (Option1->isChecked())
        input.align = LineAlign::Right;
    else if (Option3->isChecked())
        input.align = LineAlign::Left;
    if (const std::optional<LineField> missing = missingLineField(input)) {
        // Width is checked before size, so with both empty the width message shows and focus goes
        // to Text1.
        refuse(lineFieldMessage(*missing), *missing == LineField::Width ? Text1 : Text2);
        return;
    }
    insertAndClose(buildLine(input));
}

} // namespace quorvel::forms
