/*
 * Insert dialogs for a check box and, through addradio, a radio button, both using one form with
 * name, value, text and a checked box. The kind given to the protected constructor picks the
 * dialog's key and title. onInsert packs the fields into a ChoiceInput with that kind, builds the
 * markup with buildChoiceBox and inserts it.
 */
#include "addcheck.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace quorvel::forms {

addcheck::addcheck(DocumentHost *host, QWidget *parent)
    : addcheck(host, parent, ChoiceKind::CheckBox)
{
}

addcheck::addcheck(DocumentHost *host, QWidget *parent, ChoiceKind kind)
    : InsertDialog(host, kind == ChoiceKind::Radio ? "addradio" : "addcheck",
                   kind == ChoiceKind::Radio ? QStringLiteral("إضافة صندوق اختيار مدور")
                                             : QStringLiteral("إضافة صندوق اختيار مربع"),
                   parent)
    , m_kind(kind)
{
    txtName = addLineField("txtName", QStringLiteral("الاسم:"));
    txtValue = addLineField("txtValue", QStringLiteral("القيمة:"));
    txtCaption = addLineField("txtCaption", QStringLiteral("النص:"));
    Checked = new QCheckBox(QStringLiteral("مختار"), this);
    Checked->setObjectName(QStringLiteral("Checked"));
    fields()->addRow(Checked);
    finishLayout();
}

void addcheck::onInsert()
{
    // The field texts go into the ChoiceInput exactly as typed, with no trimming.
    const ChoiceInput input{m_kind, txtName->text(), txtValue->text(), txtCaption->text(), Checked->isChecked()};
    insertAndClose(buildChoiceBox(input));
}

// addradio only changes the kind; the fields and onInsert are the ones the check box uses.
addradio::addradio(DocumentHost *host, QWidget *parent)
    : addcheck(host, parent, ChoiceKind::Radio)
{
}

} // namespace quorvel::forms
