/*
 * In the list dialog, items are added from a line box to a list widget, removed one at a time, or
 * cleared. On Insert, the items in list order and the bullet or number choice go to buildList. The
 * Insert button is taken off the default role so that Enter in the item box only adds the item.
 */
#include "frmaddlist.h"

#include "insertlayout.h"

#include "messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace quorvel;

frmaddlist::frmaddlist(DocumentHost &host)
    : InsertDialog(&host, "frmaddlist", QStringLiteral("إضافة قائمة"), mainWindowOf(host),
                   {"Command4", "Command5"})
{
    QBoxLayout *layout = body();
    auto *grid = new QGridLayout;
    TexttoAdd = new QLineEdit(this);
    TexttoAdd->setObjectName(QStringLiteral("TexttoAdd"));
    TexttoAdd->setAccessibleName(QStringLiteral("البند"));
    TexttoAdd->setMinimumWidth(220);
    // Turning auto-default off keeps these buttons from taking Enter when they have focus.
    const auto button = [this](const QString &text, const QString &name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Command1 = button(QStringLiteral("إضافة"), QStringLiteral("Command1"));
    Command2 = button(QStringLiteral("حذف"), QStringLiteral("Command2"));
    Command3 = button(QStringLiteral("تنظيف"), QStringLiteral("Command3"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("بنود القائمة"));
    grid->addWidget(TexttoAdd, 0, 0);
    grid->addWidget(Command1, 0, 1);
    // The list spans rows 1 to 3. Stretching row 3 keeps Delete and Clear at the top beside it.
    grid->addWidget(List1, 1, 0, 3, 1);
    grid->addWidget(Command2, 1, 1);
    grid->addWidget(Command3, 2, 1);
    grid->setRowStretch(3, 1);
    layout->addLayout(grid);

    Option1 = new QRadioButton(QStringLiteral("تعداد نقطي"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    // Bulleted is the starting choice; input() reads only Option2.
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("تعداد رقمي"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(Option1);
    kinds->addWidget(Option2);
    kinds->addStretch();
    layout->addLayout(kinds);

    connect(Command1, &QPushButton::clicked, this, &frmaddlist::Command1_Click);
    // Enter in the item box does the same as the Add button.
    connect(TexttoAdd, &QLineEdit::returnPressed, this, &frmaddlist::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmaddlist::Command2_Click);
    connect(Command3, &QPushButton::clicked, List1, &QListWidget::clear);
    // Enter in the item box adds the item; it must not insert the list as well.
    insertButton()->setDefault(false);
    insertButton()->setAutoDefault(false);
    finishLayout();
}

ListInput frmaddlist::input() const
{
    ListInput in;
    // Items keep the order they were added in, duplicates and empty ones included.
    for (int i = 0; i < List1->count(); ++i)
        in.items << List1->item(i)->text();
    in.numbered = Option2->isChecked();
    return in;
}

void frmaddlist::Command1_Click()
{
    // Also an empty text: an empty item is an item.
    List1->addItem(TexttoAdd->text());
}

void frmaddlist::Command2_Click()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty()) {
        // With nothing selected, a message is shown and the list stays unchanged.
        showMessage(this, Message{.icon = QMessageBox::Information,
                                  .text = QString::fromUtf8(kMsgNoListItemSelected),
                                  .title = QString::fromUtf8(kTitleDeleteListItem)});
        return;
    }
    // Deleting a QListWidgetItem takes it out of the list; only the first selected item is
    // removed.
    delete selected.first();
    // As after any removal, nothing is selected: a second Delete asks again.
    List1->clearSelection();
}

void frmaddlist::onInsert()
{
    // There is no check here, so an empty list is passed to buildList as it is.
    insertAndClose(buildList(input()));
}
