/*
 * Builds the dialog for a one-line input: name, value, width and a choice of file, password or
 * plain text. On Insert the fields and the checked type go unchecked to buildTextField.
 */
#include "addtext.h"

#include "formcontrols.h"
#include "optiongroup.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace quorvel::forms {

addtext::addtext(DocumentHost *host, QWidget *parent)
    : InsertDialog(host, "addtext", QStringLiteral("إضافة نص"), parent)
{
    Text1 = addLineField("Text1", QStringLiteral("الاسم"));
    Text2 = addLineField("Text2", QStringLiteral("القيمة"));
    Text4 = addLineField("Text4", QStringLiteral("حجم مربع النص بمساحة"), QStringLiteral("50"), QStringLiteral("حرف"));
    const QList<QRadioButton *> types = addOptionRow(this, fields(), QString(),
                                                     {{"Option1", QStringLiteral("ملف")},
                                                      {"Option2", QStringLiteral("كلمة مرور")},
                                                      {"Option3", QStringLiteral("نص عادي")}},
                                                     0);
    Option1 = types.at(0);
    Option2 = types.at(1);
    finishLayout();
}

void addtext::onInsert()
{
    // Text is the fallback when neither the file nor the password button is checked. It is set
    // explicitly because TextFieldInput's own default type is File.
    TextFieldInput input{Text1->text(), Text2->text(), Text4->text(), TextFieldType::Text};
    if (Option1->isChecked())
        input.type = TextFieldType::File;
    else if (Option2->isChecked())
        input.type = TextFieldType::Password;
    insertAndClose(buildTextField(input));
}

} // namespace quorvel::forms
