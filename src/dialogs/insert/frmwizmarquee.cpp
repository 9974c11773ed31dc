/*
 * Builds the marquee dialog on a grid: the text across the top, then direction and speed, then
 * style and text alignment, then background colour and repetition. Each option group is an array
 * of radio buttons, and the checked index picks an enumerator in input(); number boxes stay as
 * typed. Insert runs checkMarquee, refuses with the problem's message and focus, or otherwise
 * inserts the built tag and closes.
 */
#include "frmwizmarquee.h"

#include "insertlayout.h"

#include "stepbuttons.h"

#include <QCheckBox>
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

// A frame of option buttons named `name`_0, `name`_1, ... in a row; the first is chosen.
template <std::size_t N>
QGroupBox *optionFrame(QWidget *parent, const QString &caption, const QString &name,
                       const std::array<QString, N> &texts, std::array<QRadioButton *, N> &options)
{
    auto *frame = new QGroupBox(caption, parent);
    auto *row = new QHBoxLayout(frame);
    for (std::size_t i = 0; i < N; ++i) {
        // All buttons share the frame as parent, so checking one unchecks the others in the same
        // group.
        options[i] = new QRadioButton(texts[i], frame);
        // Example: name Option2 with N 3 gives Option2_0, Option2_1 and Option2_2.
        options[i]->setObjectName(name + QLatin1Char('_') + QString::number(i));
        row->addWidget(options[i]);
    }
    row->addStretch();
    // N must be at least 1; checking the first button means every group starts on its first value.
    options[0]->setChecked(true);
    return frame;
}

// The same narrow number box as the table dialog's: named, and at most 60 pixels wide.
QLineEdit *numberBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setMaximumWidth(60);
    return box;
}

// The index of the first checked button, or 0 when none is checked, so the result always stays
// below N and can index an array of the same size.
template <std::size_t N>
std::size_t chosen(const std::array<QRadioButton *, N> &options)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return i;
    return 0;
}

} // namespace

frmwizMarquee::frmwizMarquee(DocumentHost &host)
    : InsertDialog(&host, "frmwizMarquee", QStringLiteral("نص متحرك"), mainWindowOf(host),
                   {"Command2", "Command3"})
{
    QBoxLayout *layout = body();
    auto *grid = new QGridLayout;

    auto *textFrame = new QGroupBox(QStringLiteral("النص"), this);
    Text1 = new QLineEdit(textFrame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("النص"));
    Text1->setMinimumWidth(320);
    (new QVBoxLayout(textFrame))->addWidget(Text1);
    grid->addWidget(textFrame, 0, 0, 1, 2);

    const QString left = QStringLiteral("يسار");
    const QString right = QStringLiteral("يمين");
    // Direction offers left, then right; index 1 becomes MarqueeDirection::Right in input().
    grid->addWidget(optionFrame<2>(this, QStringLiteral("الاتجاه"), QStringLiteral("Option1"), {left, right}, Option1),
                    1, 0);

    auto *speed = new QGroupBox(QStringLiteral("السرعة"), this);
    auto *speedGrid = new QGridLayout(speed);
    // Delay starts at 90 and amount at 10, matching MarqueeInput's defaults; both step from 0 to
    // 999.
    Text2 = numberBox(speed, QStringLiteral("Text2"), QStringLiteral("90"));
    Text3 = numberBox(speed, QStringLiteral("Text3"), QStringLiteral("10"));
    speedGrid->addWidget(fieldLabel(QStringLiteral("التأخير"), Text2), 0, 0);
    speedGrid->addLayout(stepRow(Text2, QStringLiteral("UpDown2"), 0, 999), 0, 1);
    speedGrid->addWidget(fieldLabel(QStringLiteral("المقدار"), Text3), 1, 0);
    speedGrid->addLayout(stepRow(Text3, QStringLiteral("UpDown3"), 0, 999), 1, 1);
    grid->addWidget(speed, 1, 1);

    grid->addWidget(optionFrame<3>(this, QStringLiteral("الأسلوب"), QStringLiteral("Option2"),
                                   {QStringLiteral("مرور"), QStringLiteral("انزلاق"), QStringLiteral("تعاقب")}, Option2),
                    2, 0);
    // Alignment lists left, centre and right in the same order as the MarqueeAlign array in
    // input(), so the button index maps straight to the enumerator.
    grid->addWidget(optionFrame<3>(this, QStringLiteral("اصطفاف النص"), QStringLiteral("Option3"),
                                   {left, QStringLiteral("وسط"), right}, Option3),
                    2, 1);

    auto *colorFrame = new QGroupBox(QStringLiteral("لون الخلفية"), this);
    backgroundcolor = new ColorPicker(colorFrame);
    backgroundcolor->setObjectName(QStringLiteral("backgroundcolor"));
    backgroundcolor->setColor(0xFFFFFF);
    backgroundcolor->setAccessibleName(QStringLiteral("لون الخلفية"));
    auto *colorRow = new QHBoxLayout(colorFrame);
    colorRow->addWidget(backgroundcolor);
    colorRow->addStretch();
    grid->addWidget(colorFrame, 3, 0);

    auto *repeat = new QGroupBox(QStringLiteral("التكرار"), this);
    auto *repeatRow = new QHBoxLayout(repeat);
    Check3 = new QCheckBox(QStringLiteral("باستمرار"), repeat);
    Check3->setObjectName(QStringLiteral("Check3"));
    // Repetitions start at 0, which marqueeLoop turns into no loop attribute; the label is placed
    // after the box.
    Text6 = numberBox(repeat, QStringLiteral("Text6"), QStringLiteral("0"));
    repeatRow->addWidget(Check3);
    repeatRow->addLayout(stepRow(Text6, QStringLiteral("UpDown1"), 0, 99));
    repeatRow->addWidget(fieldLabel(QStringLiteral("مرة"), Text6));
    grid->addWidget(repeat, 3, 1);
    layout->addLayout(grid);

    finishLayout();
}

MarqueeInput frmwizMarquee::input() const
{
    MarqueeInput in;
    in.text = Text1->text();
    // Example: Option1_1 checked gives Right; anything else, including no checked button, gives
    // Left.
    in.direction = chosen(Option1) == 1 ? MarqueeDirection::Right : MarqueeDirection::Left;
    in.delay = Text2->text();
    in.amount = Text3->text();
    // Both arrays follow the button order, e.g. Option2_2 checked gives Alternate and Option3_1
    // gives Center.
    in.style = std::array{MarqueeStyle::Scroll, MarqueeStyle::Slide, MarqueeStyle::Alternate}[chosen(Option2)];
    in.align = std::array{MarqueeAlign::Left, MarqueeAlign::Center, MarqueeAlign::Right}[chosen(Option3)];
    // A system colour stands for the colour it has now.
    in.background = ColorPicker::TranslateColor(backgroundcolor->Color());
    in.continuous = Check3->isChecked();
    in.repetitions = Text6->text();
    return in;
}

void frmwizMarquee::onInsert()
{
    const MarqueeInput in = input();
    // The problem names Text1, the object name set on the text box, so findChild finds that box
    // for the focus.
    if (const std::optional<InputProblem> problem = checkMarquee(in))
        return refuse(problem->message, findChild<QWidget *>(problem->focus));
    insertAndClose(buildMarquee(in));
}
