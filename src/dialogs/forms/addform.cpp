/*
 * Builds the dialog for a form's opening tag: an action line field and two editable drop-downs for
 * method and encoding. On Insert the three current texts go to buildFormTag. When that returns
 * nothing, the dialog stays open and shows no message.
 */
#include "addform.h"

#include "formcontrols.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace quorvel::forms {

namespace {

QComboBox *editableList(QWidget *owner, const char *name, const QString &label, const QStringList &items)
{
    auto *list = new QComboBox(owner);
    list->setObjectName(QLatin1String(name));
    list->setEditable(true);
    list->addItems(items);
    // Neither -1 nor the cleared edit text preselects anything, so the user must pick or type each
    // value; if one is left empty, buildFormTag returns nothing.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
    list->setAccessibleName(label);
    return list;
}

} // namespace

addform::addform(DocumentHost *host, QWidget *parent)
    : InsertDialog(host, "addform", QStringLiteral("إضافة شكل"), parent)
{
    txtAction = addLineField("txtAction", QStringLiteral("الفعل:"));
    CoMethod = editableList(this, "CoMethod", QStringLiteral("الطريقة"), {QStringLiteral("Get"), QStringLiteral("Post")});
    CoType = editableList(this, "CoType", QStringLiteral("النوع:"),
                          {QStringLiteral("multipart/form-data"), QStringLiteral("text/plain")});
    auto *methodLabel = new QLabel(QStringLiteral("الطريقة"), this);
    methodLabel->setBuddy(CoMethod);
    fields()->addRow(methodLabel, CoMethod);
    auto *typeLabel = new QLabel(QStringLiteral("النوع:"), this);
    typeLabel->setBuddy(CoType);
    fields()->addRow(typeLabel, CoType);
    finishLayout();
}

void addform::onInsert()
{
    const std::optional<QString> html = buildFormTag({txtAction->text(), CoMethod->currentText(), CoType->currentText()});
    // An empty optional means a field was empty; nothing is inserted and the dialog stays as it
    // is.
    if (html)
        insertAndClose(*html);
}

} // namespace quorvel::forms
