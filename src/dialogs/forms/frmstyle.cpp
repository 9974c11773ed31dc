/*
 * Builds the menu style dialog, whose controls feed a MenuStyleChoices record that replaces the
 * shared menu style when OK is pressed. The constructor reads the shared useDefault flag, builds
 * the font, decoration and colour controls, and greys every style control and its caption while
 * the default box is ticked. Ticking or clearing that box writes the shared flag at once through
 * setUseDefault. The two colour buttons go through chooseMenuColor, which asks the hook when one
 * is set and a colour dialog otherwise. Closing by OK, Cancel or the window frame brings the menu
 * dialog back while it still exists.
 */
#include "frmstyle.h"

#include "formcolors.h"
#include "menustyle.h"

#include <dialogframe.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel::forms {

namespace {

// A function-local static, so setMenuColorChooserHook and chooseMenuColor share the one object,
// which exists from its first use.
MenuColorChooserHook &colorChooserHook()
{
    static MenuColorChooserHook hook;
    return hook;
}

std::optional<QColor> chooseMenuColor(QWidget *parent, const QColor &initial)
{
    // A non-empty hook takes over entirely and no dialog opens; its answer is returned as it is,
    // nullopt included.
    if (colorChooserHook())
        return colorChooserHook()(parent, initial);
    // The dialog returns an invalid colour when the user cancels, and that becomes nullopt here.
    const QColor chosen = QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

QComboBox *listOf(QWidget *owner, const char *name, const QStringList &items, int chosen)
{
    auto *list = new QComboBox(owner);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    // An index of -1 leaves the box with no current item; the constructor passes it when there are
    // no font families.
    list->setCurrentIndex(chosen);
    return list;
}

QCheckBox *box(QWidget *owner, const char *name, const QString &text)
{
    auto *check = new QCheckBox(text, owner);
    check->setObjectName(QLatin1String(name));
    return check;
}

void paintSwatch(QLabel *swatch, const QColor &color)
{
    // Only the Window role changes; it shows because swatchOf turns on auto-fill background.
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, color);
    swatch->setPalette(palette);
}

QLabel *swatchOf(QWidget *owner, const char *name, const QColor &color)
{
    auto *swatch = new QLabel(owner);
    swatch->setObjectName(QLatin1String(name));
    swatch->setFixedSize(22, 22);
    swatch->setFrameShape(QFrame::Box);
    // Without auto-fill the label would not paint its Window colour, and the swatch would stay
    // blank.
    swatch->setAutoFillBackground(true);
    paintSwatch(swatch, color);
    return swatch;
}

} // namespace

void setMenuColorChooserHook(MenuColorChooserHook hook)
{
    colorChooserHook() = std::move(hook);
}

frmStyle::frmStyle(QWidget *menuDialog)
    : QDialog(menuDialog)
    , m_menuDialog(menuDialog)
{
    setObjectName(QStringLiteral("frmStyle"));
    setWindowTitle(QStringLiteral("الخيارات..."));
    setAttribute(Qt::WA_DeleteOnClose);

    // The flag is read before the box exists and is set before any connect, so this setChecked
    // emits nothing to setUseDefault and the shared style is not touched while the dialog is
    // built.
    const bool useDefault = sharedMenuStyle().useDefault;
    styledefault = box(this, "styledefault", QStringLiteral("استخدم القيم الافتراضية"));
    styledefault->setChecked(useDefault);

    QStringList fonts = QFontDatabase::families();
    // Families are sorted case-insensitively, so "arial" and "Arial" sit together instead of all
    // capitalised names coming first.
    std::sort(fonts.begin(), fonts.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    thefonts = listOf(this, "thefonts", fonts, fonts.isEmpty() ? -1 : 0);
    // Index 1 of menuFontSizes is "10px" (8px, 10px, ...), the same as the MenuStyleChoices
    // default. The box is editable, so any typed size text goes into the rule exactly as written.
    thefontsize = listOf(this, "thefontsize", menuFontSizes(), 1);
    thefontsize->setEditable(true);
    thefontweight = listOf(this, "thefontweight", menuFontWeights(), 0);
    thefontstyle = listOf(this, "thefontstyle", menuFontSlants(), 0);
    underline = box(this, "underline", QStringLiteral("تحته خط"));
    striketrough = box(this, "striketrough", QStringLiteral("خط نصفي"));
    overline = box(this, "overline", QStringLiteral("خط علوي"));

    // The initial texts match the swatch colours below (black text, white background); after this
    // only chooseColor keeps each text and its swatch together.
    thefontcolor = new QLineEdit(QStringLiteral("#000000"), this);
    thefontcolor->setObjectName(QStringLiteral("thefontcolor"));
    QLabel *Picture1 = swatchOf(this, "Picture1", Qt::black);
    auto *Command1 = new QPushButton(QStringLiteral("تغيير اللون..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    themenubackcolor = new QLineEdit(QStringLiteral("#FFFFFF"), this);
    themenubackcolor->setObjectName(QStringLiteral("themenubackcolor"));
    QLabel *Picture2 = swatchOf(this, "Picture2", Qt::white);
    auto *Command2 = new QPushButton(QStringLiteral("تغيير اللون..."), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setAccessibleName(QStringLiteral("لون الخط:"));
    Command2->setAccessibleName(QStringLiteral("لون الخلفية:"));

    auto *form = new QFormLayout;
    // Each caption joins m_styleControls so it greys out with its field. When a row layout is
    // given, the caption stands beside the whole row but is still the buddy of the field.
    const auto labelled = [this, form](const QString &label, QWidget *field, QLayout *row = nullptr) {
        auto *caption = new QLabel(label, this);
        caption->setBuddy(field);
        field->setAccessibleName(label);
        if (row)
            form->addRow(caption, row);
        else
            form->addRow(caption, field);
        m_styleControls << caption;
    };
    labelled(QStringLiteral("نوع الخط:"), thefonts);
    labelled(QStringLiteral("حجم الخط:"), thefontsize);
    labelled(QStringLiteral("وزن الخط:"), thefontweight);
    labelled(QStringLiteral("أسلوب الخط:"), thefontstyle);
    auto *decorations = new QHBoxLayout;
    decorations->addWidget(underline);
    decorations->addWidget(striketrough);
    decorations->addWidget(overline);
    form->addRow(decorations);
    auto *fontColorRow = new QHBoxLayout;
    fontColorRow->addWidget(thefontcolor);
    fontColorRow->addWidget(Picture1);
    fontColorRow->addWidget(Command1);
    labelled(QStringLiteral("لون الخط:"), thefontcolor, fontColorRow);
    auto *backColorRow = new QHBoxLayout;
    backColorRow->addWidget(themenubackcolor);
    backColorRow->addWidget(Picture2);
    backColorRow->addWidget(Command2);
    labelled(QStringLiteral("لون الخلفية:"), themenubackcolor, backColorRow);

    auto *Command3 = new QPushButton(QStringLiteral("موافق"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setDefault(true);
    auto *Command4 = new QPushButton(QStringLiteral("إلغاء الأمر"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(styledefault);
    outer->addLayout(form);
    outer->addLayout(buttons);

    // Command3, Command4 and styledefault are left out, so OK, Cancel and the default box stay
    // usable while the rest is greyed.
    m_styleControls << thefonts << thefontsize << thefontweight << thefontstyle << underline << striketrough
                    << overline << thefontcolor << Picture1 << Command1 << themenubackcolor << Picture2 << Command2;
    for (QWidget *control : std::as_const(m_styleControls))
        control->setEnabled(!useDefault);

    connect(styledefault, &QCheckBox::toggled, this, &frmStyle::setUseDefault);
    connect(Command1, &QPushButton::clicked, this, [this, Picture1] { chooseColor(thefontcolor, Picture1); });
    connect(Command2, &QPushButton::clicked, this, [this, Picture2] { chooseColor(themenubackcolor, Picture2); });
    // OK writes the style before closing, so styleChanged has fired by the time the menu dialog
    // comes back.
    connect(Command3, &QPushButton::clicked, this, [this] {
        applyStyle();
        close();
    });
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);

    setUpDialogFrame(this);
    centreDialog(this);
}

void frmStyle::setUseDefault(bool useDefault)
{
    // The flag is written at once, so the menu dialog sees it before OK, and Cancel does not undo
    // it.
    sharedMenuStyle().useDefault = useDefault;
    for (QWidget *control : std::as_const(m_styleControls))
        control->setEnabled(!useDefault);
    Q_EMIT styleChanged();
}

void frmStyle::chooseColor(QLineEdit *text, QLabel *swatch)
{
    // The field's text is the initial colour; a text QColor cannot parse gives an invalid initial
    // colour.
    const std::optional<QColor> chosen = chooseMenuColor(this, QColor(text->text()));
    // Also rejects an invalid colour that a hook returns inside the optional.
    if (!chosen || !chosen->isValid())
        return;
    // Packs the colour as &H00BBGGRR, with red in the low byte: red 0x12, green 0x34 and blue 0x56
    // give 0x00563412.
    const qint32 color = qint32(chosen->red() | (chosen->green() << 8) | (chosen->blue() << 16));
    text->setText(QLatin1Char('#') + ColorToHex(color));
    paintSwatch(swatch, *chosen);
}

void frmStyle::applyStyle()
{
    MenuStyleChoices choices;
    choices.useDefault = styledefault->isChecked();
    choices.font = thefonts->currentText();
    choices.size = thefontsize->currentText();
    // Index 1 is the second entry of the weight and slant lists; any other index, including -1,
    // counts as Normal.
    choices.weight = thefontweight->currentIndex() == 1 ? MenuFontWeight::Bold : MenuFontWeight::Normal;
    choices.slant = thefontstyle->currentIndex() == 1 ? MenuFontSlant::Italic : MenuFontSlant::Normal;
    choices.underline = underline->isChecked();
    choices.lineThrough = striketrough->isChecked();
    choices.overline = overline->isChecked();
    choices.fontColor = thefontcolor->text();
    choices.backColor = themenubackcolor->text();
    // Replaces the whole shared record, so every rule is recomputed from the controls, useDefault
    // included.
    sharedMenuStyle() = menuStyleFrom(choices);
    Q_EMIT styleChanged();
}

void frmStyle::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // Acts only on an accepted close. The QPointer is null once the menu dialog has been deleted,
    // so a dialog that is gone is never shown.
    if (event->isAccepted() && m_menuDialog) {
        m_menuDialog->show();
        m_menuDialog->raise();
        m_menuDialog->activateWindow();
    }
}

} // namespace quorvel::forms
