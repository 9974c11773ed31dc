/*
 * The bookmark dialog has one name box. The name is checked for emptiness and turned into an
 * anchor paragraph by the bookmark builder.
 */
#include "frmbookmark.h"

#include "insertlayout.h"

#include "bookmarkbuilder.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quorvel;

frmbookmark::frmbookmark(DocumentHost &host)
    : InsertDialog(&host, "frmbookmark", QStringLiteral("إدراج إشارة مرجعية"), mainWindowOf(host),
                   {"Command2", "Command1"})
{
    QBoxLayout *layout = body();
    auto *form = new QFormLayout;
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(220);
    form->addRow(fieldLabel(QStringLiteral("اسم الاشارة المرجعية"), Text1), Text1);
    layout->addLayout(form);
    // Here Insert is Command2 and Cancel Command1.
    finishLayout();
}

void frmbookmark::onInsert()
{
    const QString name = Text1->text();
    // checkBookmark names "Text1", the object name set on the name box above, as the box to focus.
    // For an empty name, refuse shows the message and returns before anything is inserted.
    if (const std::optional<InputProblem> problem = checkBookmark(name))
        return refuse(problem->message, findChild<QWidget *>(problem->focus));
    insertAndClose(buildBookmark(name));
}
