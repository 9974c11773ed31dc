/*
 * Builds the block format, font and size boxes and the cell height and width boxes with their
 * spinners, and links them to a page's DHTML1 surface. Choices in the combo boxes go to the active
 * form's surface through ExecCommand, and focus then returns to the surface; showSelection reads
 * the surface's GET replies back into the boxes. The cell boxes depend on cellClicked, which
 * stores the cell and its form; cellBoxEdited later writes attributes to that cell and reads it
 * back. A QPointer guard is checked after each surface call, so a form destroyed during the call
 * is never used again.
 */
#include "formatbar.h"

#include "celllength.h"
#include "fontsizes.h"
#include "updown.h"

#include <dhtmledit.h>
#include <frmmain.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>

namespace quorvel::shell {

namespace {

// The boxes' background, &H00EFF7FF.
const QColor kBoxBackground(0xFF, 0xF7, 0xEF);

// Editable boxes get NoInsert, so a typed name is never added to the list; the entries come only
// from the fill methods.
QComboBox *makeCombo(QWidget *parent, const char *name, bool editable, int width, const QString &accessible)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(editable);
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    box->setFixedWidth(width);
    box->setMaxVisibleItems(20);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, kBoxBackground);
    p.setColor(QPalette::Button, kBoxBackground);
    box->setPalette(p);
    box->setAccessibleName(accessible);
    return box;
}

// Cell boxes start disabled and stay so until cellClicked enables them for a cell.
QLineEdit *makeCellBox(QWidget *parent, const char *name, const QString &accessible)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignRight);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setFixedWidth(52);
    box->setEnabled(false);
    box->setAccessibleName(accessible);
    return box;
}

// Spinners start disabled like the cell boxes; cellClicked and setCellBoxesEnabled switch them
// together.
UpDown *makeSpinner(QWidget *parent, const char *name, const QString &accessible)
{
    auto *spinner = new UpDown(parent);
    spinner->setObjectName(QLatin1String(name));
    spinner->setEnabled(false);
    spinner->setAccessibleName(accessible);
    return spinner;
}

// A page's surface when it shows the design view; the boxes act only there.
DHTMLEdit *designSurface(frmMain *form)
{
    // A missing form or a form without a surface gives null, and each caller then returns without
    // doing anything.
    if (!form || !form->DHTML1)
        return nullptr;
    return form->DHTML1;
}

QStringList namesFrom(const QVariant &reported)
{
    // A QString can also convert to a list, so it is excluded here and split on newlines instead:
    // "P\nH1\n" gives two names, the empty line being dropped.
    if (reported.canConvert<QStringList>() && reported.typeId() != QMetaType::QString)
        return reported.toStringList();
    return reported.toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

FormatBar::FormatBar(std::function<frmMain *()> activeForm, QWidget *parent)
    : QObject(parent), m_activeForm(std::move(activeForm))
{
    // The widgets are parented to the window that holds them, while the bar itself is a QObject
    // child of the same window.
    cobFormat = makeCombo(parent, "cobFormat", false, 96, QStringLiteral("تنسيق الفقرة"));
    cobFonts = makeCombo(parent, "cobFonts", true, 140, QStringLiteral("الخط"));
    cobSize = makeCombo(parent, "cobSize", true, 70, QStringLiteral("حجم الخط"));
    Text1 = makeCellBox(parent, "Text1", QStringLiteral("ارتفاع الخلية"));
    UpDown1 = makeSpinner(parent, "UpDown1", QStringLiteral("ارتفاع الخلية"));
    Text2 = makeCellBox(parent, "Text2", QStringLiteral("عرض الخلية"));
    UpDown2 = makeSpinner(parent, "UpDown2", QStringLiteral("عرض الخلية"));

    connect(cobFonts, &QComboBox::activated, this, &FormatBar::fontChosen);
    connect(cobSize, &QComboBox::activated, this, &FormatBar::sizeChosen);
    connect(cobFormat, &QComboBox::activated, this, &FormatBar::formatChosen);
    connect(Text1, &QLineEdit::textEdited, this, &FormatBar::cellBoxEdited);
    connect(Text2, &QLineEdit::textEdited, this, &FormatBar::cellBoxEdited);
    // Each lambda binds a spinner to its own box, so one slot serves both height and width.
    connect(UpDown1, &UpDown::stepped, this, [this](int d) { cellBoxStepped(Text1, UpDown1, d); });
    connect(UpDown2, &UpDown::stepped, this, [this](int d) { cellBoxStepped(Text2, UpDown2, d); });
}

QList<QWidget *> FormatBar::boxes() const
{
    return {cobFormat, cobFonts, cobSize};
}

QList<QWidget *> FormatBar::cellBoxes() const
{
    return {Text1, UpDown1, Text2, UpDown2};
}

// The seven HTML sizes are listed in order, then the selection is cleared until showSelection
// reports a size.
void FormatBar::fillSizes()
{
    cobSize->clear();
    cobSize->addItems(fontSizeItems());
    // The box shows a size once a selection has one.
    cobSize->setCurrentIndex(-1);
}

void FormatBar::fillFonts()
{
    cobFonts->clear();
    cobFonts->addItems(QFontDatabase::families());
    // Index 0 is set only when the font database gave families, as an empty box has no index 0.
    if (cobFonts->count() > 0)
        cobFonts->setCurrentIndex(0);
}

void FormatBar::refreshEnabled(const std::function<bool(const QString &)> &commandEnabled)
{
    // Each box follows the status of the command it sends, as the caller's function reports it by
    // name.
    cobFonts->setEnabled(commandEnabled(QStringLiteral("SETFONTNAME")));
    cobSize->setEnabled(commandEnabled(QStringLiteral("SETFONTSIZE")));
    cobFormat->setEnabled(commandEnabled(QStringLiteral("SETBLOCKFMT")));
}

void FormatBar::fillFormats(frmMain *form)
{
    // The formats are asked for only once; after the first list is filled, no further query is
    // made.
    if (cobFormat->count() > 0)
        return;
    DHTMLEdit *surface = designSurface(form);
    if (!surface)
        return;
    const QStringList names = namesFrom(surface->ExecCommand(QStringLiteral("GETBLOCKFMTNAMES")));
    // The count is checked again after the surface call, so the entries are never added twice.
    if (!names.isEmpty() && cobFormat->count() == 0)
        cobFormat->addItems(names);
}

void FormatBar::showSelection(frmMain *form)
{
    QPointer<frmMain> guard(form);
    // Filling the formats calls into the surface, so the guard is checked before the form is used
    // again.
    fillFormats(form);
    if (!guard)
        return;
    DHTMLEdit *surface = designSurface(form);
    if (!surface)
        return;

    const QString font = surface->ExecCommand(QStringLiteral("GETFONTNAME")).toString();
    if (!guard)
        return;
    // The edit text changes only when it differs, and an empty reply (such as a selection that
    // mixes fonts) leaves the box as it was.
    if (!font.isEmpty() && cobFonts->currentText() != font)
        cobFonts->setEditText(font);

    const QString format = surface->ExecCommand(QStringLiteral("GETBLOCKFMT")).toString();
    if (!guard)
        return;
    // A drop-down list shows only one of its own entries.
    const int index = cobFormat->findText(format);
    // A format that is not among the entries leaves the current entry unchanged.
    if (index >= 0)
        cobFormat->setCurrentIndex(index);

    const QVariant size = surface->ExecCommand(QStringLiteral("GETFONTSIZE"));
    if (!guard)
        return;
    // Only sizes 1 to 7 are shown; a mixed or relative size leaves the box showing its previous
    // text.
    if (const auto text = fontSizeText(size))
        cobSize->setEditText(*text);
}

void FormatBar::fontChosen()
{
    // The active form is asked again at the time of the choice, not the form last shown by
    // showSelection.
    DHTMLEdit *surface = designSurface(m_activeForm());
    if (!surface)
        return;
    surface->ExecCommand(QStringLiteral("SETFONTNAME"), 0, cobFonts->currentText());
    surface->SetFocus();
}

void FormatBar::sizeChosen()
{
    DHTMLEdit *surface = designSurface(m_activeForm());
    if (!surface)
        return;
    // Only the size number is sent: "3 (12 pt)" sends "3".
    surface->ExecCommand(QStringLiteral("SETFONTSIZE"), 0, fontSizeValue(cobSize->currentText()));
    surface->SetFocus();
}

void FormatBar::formatChosen()
{
    DHTMLEdit *surface = designSurface(m_activeForm());
    if (!surface)
        return;
    const QString format = cobFormat->currentText();
    // Choosing the format the selection already has sends nothing and leaves focus where it is.
    if (surface->ExecCommand(QStringLiteral("GETBLOCKFMT")).toString() == format)
        return;
    surface->ExecCommand(QStringLiteral("SETBLOCKFMT"), DHTMLEdit::DontPromptUser, format);
    surface->SetFocus();
}

void FormatBar::cellBoxEdited()
{
    // Works only after cellClicked has stored a valid cell and a page that still has its surface.
    if (!tableForm || !tableForm->DHTML1 || !Table.isValid())
        return;
    DHTMLEdit *surface = tableForm->DHTML1;
    // Height first, then width, each as typed; a text that is no length leaves the
    // attribute as it was, and an emptied box removes it.
    const std::pair<const char *, QLineEdit *> boxes[] = {{"height", Text1}, {"width", Text2}};
    for (const auto &[attribute, box] : boxes) {
        const QString name = QLatin1String(attribute);
        const QString value = box->text().trimmed();
        if (value.isEmpty()) {
            if (Table.hasAttribute(name))
                surface->removeElementAttribute(Table.handle, name);
        } else if (isCellLength(value) && Table.attribute(name) != value) {
            surface->setElementAttribute(Table.handle, name, value);
        }
        // A surface call may close the page, and the guard stops the loop before the width is
        // written to it.
        if (!tableForm)
            return;
    }
    // The cell is read back, so later comparisons use what the surface now holds.
    Table = tableForm->DHTML1->element(Table.handle);
    // The spinners follow the boxes only when the text parses as a length; otherwise they keep
    // their values.
    if (const auto n = cellLengthNumber(Text1->text()))
        UpDown1->setValue(*n);
    if (const auto n = cellLengthNumber(Text2->text()))
        UpDown2->setValue(*n);
}

void FormatBar::cellBoxStepped(QLineEdit *box, UpDown *spinner, int delta)
{
    // The stepped text is set by code, which does not emit textEdited, so cellBoxEdited is called
    // directly to write it.
    const QString next = stepCellLength(box->text(), delta);
    box->setText(next);
    if (const auto n = cellLengthNumber(next))
        spinner->setValue(*n);
    cellBoxEdited();
}

void FormatBar::setCellBoxesEnabled(bool on)
{
    for (QWidget *w : cellBoxes())
        w->setEnabled(on);
}

// Disabling keeps the stored cell and form; only a new click with enable set replaces them.
void FormatBar::cellClicked(frmMain *form, const HtmlElement &cell, bool enable)
{
    if (!enable) {
        setCellBoxesEnabled(false);
        return;
    }
    Table = cell;
    tableForm = form;
    setCellBoxesEnabled(true);
    // Filling the boxes writes nothing to the cell.
    Text1->setText(cell.attribute(QStringLiteral("height")));
    Text2->setText(cell.attribute(QStringLiteral("width")));
    // An empty or unparseable attribute sets the spinner to kCellLengthMin.
    UpDown1->setValue(cellLengthNumber(Text1->text()).value_or(kCellLengthMin));
    UpDown2->setValue(cellLengthNumber(Text2->text()).value_or(kCellLengthMin));
}

} // namespace quorvel::shell
