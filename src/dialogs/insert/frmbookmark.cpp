#include "frmbookmark.h"

#include "bookmarkbuilder.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quorvel;

frmbookmark::frmbookmark(DocumentHost &host)
    : InsertDialog(host, QStringLiteral("frmbookmark"), QStringLiteral("إدراج إشارة مرجعية"))
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(220);
    form->addRow(fieldLabel(QStringLiteral("اسم الاشارة المرجعية"), Text1), Text1);
    layout->addLayout(form);
    // Here Insert is Command2 and Cancel Command1.
    QPushButton *insert = addButtons(layout, QStringLiteral("Command2"), QStringLiteral("Command1"));
    connect(insert, &QPushButton::clicked, this, &frmbookmark::Command2_Click);
    finishFrame();
}

void frmbookmark::Command2_Click()
{
    const QString name = Text1->text();
    if (passes(checkBookmark(name)))
        insertAndClose(buildBookmark(name));
}
