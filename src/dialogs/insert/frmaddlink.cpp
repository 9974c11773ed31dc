/*
 * The link dialog has four inputs: address, text, target and hover title. They are gathered into
 * an AddLinkInput, checked, and inserted as built by buildLink. A failed check returns the object
 * name of the box to focus, so the names set here must match those the check uses.
 */
#include "frmaddlink.h"

#include "insertlayout.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quorvel;

namespace {

// Tab moves focus instead of typing a tab character, and the fixed height keeps the multi-line
// boxes small in the form.
QPlainTextEdit *lines(QWidget *parent, const QString &name)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    box->setFixedHeight(56);
    return box;
}

} // namespace

frmaddlink::frmaddlink(DocumentHost &host)
    : InsertDialog(&host, "frmaddlink", QStringLiteral("إضافة وصلة"), mainWindowOf(host),
                   {"Command1", "Command2"})
{
    QBoxLayout *layout = body();
    auto *form = new QFormLayout;
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(300);
    Text2 = lines(this, QStringLiteral("Text2"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    // NoInsert keeps typed targets out of the item list. Index -1 followed by setEditText shows
    // "_Default", which is not one of the items.
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->addItems(addLinkTargets());
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QStringLiteral("_Default"));
    Text3 = lines(this, QStringLiteral("Text3"));
    form->addRow(fieldLabel(QStringLiteral("الوصلة"), Text1), Text1);
    form->addRow(fieldLabel(QStringLiteral("وصف للوصلة"), Text2), Text2);
    form->addRow(fieldLabel(QStringLiteral("الهدف"), Combo2), Combo2);
    form->addRow(fieldLabel(QStringLiteral("النص عند مرور الفأرة فوق الوصلة"), Text3), Text3);
    layout->addLayout(form);
    Label5 = new QLabel(
        QStringLiteral("لإضافة وصلة لصفحة في نفس مجلد البرنامج قم بكتابة اسم الملف ومساره فقط مثل game.htm"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    layout->addWidget(Label5);
    finishLayout();
}

AddLinkInput frmaddlink::input() const
{
    // For the editable combo box, currentText() is the typed or chosen text, so any target name is
    // passed through.
    return {.address = Text1->text(),
            .description = Text2->toPlainText(),
            .target = Combo2->currentText(),
            .title = Text3->toPlainText()};
}

void frmaddlink::onInsert()
{
    const AddLinkInput in = input();
    if (const std::optional<InputProblem> problem = checkLink(in))
        return refuse(problem->message, findChild<QWidget *>(problem->focus));
    insertAndClose(buildLink(in));
}
