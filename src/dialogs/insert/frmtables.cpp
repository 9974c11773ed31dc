/*
 * Builds the table dialog: one group holds the column and row counts, and a second group holds
 * alignment, border, padding, spacing, width and two colours. Each number box sits beside a step
 * control with its own range. A change of the alignment box's text updates the stored align value,
 * through a signal connected only after the box is set up. Pressing Insert reads every control
 * into a TableInput and hands it to buildTable, then inserts the result or just closes.
 */
#include "frmtables.h"

#include "insertlayout.h"

#include "stepbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tinzel/colorpicker.h>

using namespace quorvel;

namespace {

// Every count and size box of this dialog comes from here, under its object name and at most 60
// pixels wide.
QLineEdit *numberBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setMaximumWidth(60);
    return box;
}

// A labelled number box with its spin button on one row of a grid.
void addNumberRow(QGridLayout *grid, int row, const QString &label, QLineEdit *box, const QString &stepName,
                  int minimum, int maximum)
{
    // The label goes to column 0, and the box with its step control goes to column 1; minimum and
    // maximum are the step control's range, e.g. 1 to 50 for columns.
    grid->addWidget(fieldLabel(label, box), row, 0);
    grid->addLayout(stepRow(box, stepName, minimum, maximum), row, 1);
}

// A colour picker under the given object name, starting from the given colour integer.
ColorPicker *picker(QWidget *parent, const QString &name, qint32 color)
{
    auto *p = new ColorPicker(parent);
    p->setObjectName(name);
    p->setColor(color);
    return p;
}

} // namespace

frmTables::frmTables(DocumentHost &host)
    : InsertDialog(&host, "frmTables", QStringLiteral("إدراج جدول"), mainWindowOf(host),
                   {"Command1", "Command2"})
{
    QBoxLayout *layout = body();

    auto *numbers = new QGroupBox(QStringLiteral("الجدول"), this);
    auto *numberGrid = new QGridLayout(numbers);
    Text1 = numberBox(this, QStringLiteral("Text1"), QStringLiteral("1"));
    Text2 = numberBox(this, QStringLiteral("Text2"), QStringLiteral("1"));
    // Columns and rows both start at 1 and step between 1 and 50, so the smallest table offered is
    // a single cell.
    addNumberRow(numberGrid, 0, QStringLiteral("الأعمدة"), Text1, QStringLiteral("UpDown1"), 1, 50);
    addNumberRow(numberGrid, 1, QStringLiteral("الصفوف"), Text2, QStringLiteral("UpDown2"), 1, 50);
    layout->addWidget(numbers);

    auto *look = new QGroupBox(QStringLiteral("الطبقة"), this);
    auto *grid = new QGridLayout(look);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert); // a typed text is no item of the list
    Combo1->addItems(tableAlignCaptions());
    // Index -1 leaves no list item chosen, so the edit text set next shows as is; none of these
    // steps reaches m_align, because its signal is connected only further down.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("توسيط"));
    grid->addWidget(fieldLabel(QStringLiteral("الاصطفاف"), Combo1), 0, 0);
    grid->addWidget(Combo1, 0, 1);
    Text3 = numberBox(this, QStringLiteral("Text3"), QStringLiteral("1"));
    Text4 = numberBox(this, QStringLiteral("Text4"), QStringLiteral("1"));
    Text5 = numberBox(this, QStringLiteral("Text5"), QStringLiteral("1"));
    // Border, padding and spacing all start at 1 and step from 0 to 20.
    addNumberRow(grid, 1, QStringLiteral("حجم الحدود"), Text3, QStringLiteral("UpDown3"), 0, 20);
    addNumberRow(grid, 2, QStringLiteral("نطاق الخلايا"), Text4, QStringLiteral("UpDown4"), 0, 20);
    addNumberRow(grid, 3, QStringLiteral("المسافة بين الخلايا"), Text5, QStringLiteral("UpDown5"), 0, 20);

    Check1 = new QCheckBox(QStringLiteral("عرض المسافة"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    Text6 = new QLineEdit(QStringLiteral("100"), this);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setMaximumWidth(60);
    Text6->setAccessibleName(QStringLiteral("عرض المسافة"));
    Option1_0 = new QRadioButton(QStringLiteral("بالبكسل"), this);
    Option1_0->setObjectName(QStringLiteral("Option1_0"));
    Option1_1 = new QRadioButton(QStringLiteral("ب%"), this);
    Option1_1->setObjectName(QStringLiteral("Option1_1"));
    // The width starts wanted, at 100 in percent; the two radio buttons share a parent and so
    // exclude each other, which leaves Option1_0 unchecked.
    Option1_1->setChecked(true);
    grid->addWidget(Check1, 4, 0);
    auto *width = new QHBoxLayout;
    width->addWidget(Text6);
    width->addWidget(Option1_0);
    width->addWidget(Option1_1);
    width->addStretch();
    grid->addLayout(width, 4, 1);

    ColorPicker3 = picker(this, QStringLiteral("ColorPicker3"), 0x000000);
    cc1 = new QCheckBox(QStringLiteral("شفاف"), this);
    cc1->setObjectName(QStringLiteral("cc1"));
    cc1->setAccessibleName(QStringLiteral("لون الحدود شفاف"));
    ColorPicker4 = picker(this, QStringLiteral("ColorPicker4"), 0xFFFFFF);
    Check3 = new QCheckBox(QStringLiteral("شفاف"), this);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check3->setAccessibleName(QStringLiteral("لون الخلفية شفاف"));
    // Lays out one colour row: a label, the picker and its transparency box; grid is captured by
    // reference, so this is only called while the constructor runs.
    const auto addColorRow = [&](int row, const QString &text, ColorPicker *p, QCheckBox *transparent) {
        grid->addWidget(fieldLabel(text, p), row, 0);
        auto *line = new QHBoxLayout;
        line->addWidget(p);
        line->addWidget(transparent);
        line->addStretch();
        grid->addLayout(line, row, 1);
        // A transparent colour hides its picker.
        connect(transparent, &QCheckBox::toggled, p, [p](bool on) { p->setVisible(!on); });
    };
    addColorRow(5, QStringLiteral("لون الحدود"), ColorPicker3, cc1);
    addColorRow(6, QStringLiteral("لون الخلفية"), ColorPicker4, Check3);
    layout->addWidget(look);

    // Connected after the box is filled, so the setup above leaves m_align at its initial value;
    // after that, each text change is mapped to a list position and that position to an align
    // value.
    connect(Combo1, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { m_align = tableAlignValue(tableAlignPosition(text)); });
    finishLayout();
}

// Copies every control as typed, with no check of the numbers, because buildTable decides what
// they mean; only Option1_0 is read, since Option1_1 is always its opposite.
TableInput frmTables::input() const
{
    TableInput in;
    in.columns = Text1->text();
    in.rows = Text2->text();
    in.widthOn = Check1->isChecked();
    in.width = Text6->text();
    in.widthInPixels = Option1_0->isChecked();
    in.style.align = m_align;
    in.style.border = Text3->text();
    in.style.padding = Text4->text();
    in.style.spacing = Text5->text();
    // A system colour stands for the colour it has now.
    in.style.borderColor = ColorPicker::TranslateColor(ColorPicker3->Color());
    in.style.borderTransparent = cc1->isChecked();
    in.style.background = ColorPicker::TranslateColor(ColorPicker4->Color());
    in.style.backgroundTransparent = Check3->isChecked();
    return in;
}

void frmTables::onInsert()
{
    // Numbers that are none, or a table too large to build, insert nothing; the dialog
    // closes all the same.
    if (const std::optional<QString> text = buildTable(input()))
        insertAndClose(*text);
    else
        close();
}
