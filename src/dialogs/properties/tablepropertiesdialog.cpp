/*
 * One dialog serves both table and cell properties. If the selected element is the target tag, its
 * values go through tableValuesOf into m_read and into the boxes, and OK writes them back as
 * attribute changes to that element's handle. Otherwise a new-table form is shown instead, and OK
 * inserts a table with INSERTTABLE. m_browsedFile links Browse with OK: only a picture chosen in
 * this session is copied into the images folder before it is written.
 */
#include "tablepropertiesdialog.h"

#include "propertyfields.h"
#include "propertywrites.h"

#include "dhtmledit.h"
#include "frmmain.h"

#include <choosers.h>
#include <dialogframe.h>
#include <messages.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tinzel/colorpicker.h>

using namespace quorvel;

namespace {

bool isTable(PropertiesTarget target)
{
    // Any target other than Table is handled as a cell.
    return target == PropertiesTarget::Table;
}

QCheckBox *transparentBox(QWidget *parent, const QString &name, const QString &colourName)
{
    // Each colour row has a box with the same caption; the accessible name adds the colour's name
    // so the four can be told apart.
    auto *box = new QCheckBox(QStringLiteral("شفاف"), parent);
    box->setObjectName(name);
    box->setAccessibleName(colourName + QStringLiteral(" شفاف"));
    return box;
}

} // namespace

TablePropertiesDialog::TablePropertiesDialog(PropertiesTarget target, frmMain *page, QWidget *parent)
    : QDialog(parent)
    , m_target(target)
    , m_page(page)
{
    setWindowTitle(isTable(target) ? QStringLiteral("خصائص الجدول") : QStringLiteral("خصائص الخلية"));
    auto *layout = new QVBoxLayout(this);
    // buildProperties takes windowTitle() as Frame2's title, so the title must be set first.
    buildProperties();
    layout->addWidget(Frame2);
    buildNewTable();
    layout->addWidget(Frame1);
    auto *buttons = new QHBoxLayout;
    OkCmd = namedButton(this, QStringLiteral("OkCmd"), QStringLiteral("موافق"));
    OkCmd->setDefault(true);
    CancelCmd = namedButton(this, QStringLiteral("CancelCmd"), QStringLiteral("إلغاء الأمر"));
    buttons->addStretch();
    buttons->addWidget(OkCmd);
    buttons->addWidget(CancelCmd);
    layout->addLayout(buttons);
    connect(OkCmd, &QPushButton::clicked, this, &TablePropertiesDialog::onOk);
    connect(CancelCmd, &QPushButton::clicked, this, &QDialog::reject);
    setUpDialogFrame(this);

    // Without an images folder a picture could not be copied where the page finds it;
    // removing the background stays possible.
    const bool canBrowse = page && !page->folders.imagesFolderName.isEmpty();
    txtBackground->setEnabled(canBrowse);
    cmdBrowse->setEnabled(canBrowse);
    // Label11 gets text only here and stays empty when browsing is possible.
    if (!canBrowse) {
        Label11->setText(isTable(target)
                             ? QStringLiteral("لا يمكنك إضافة صورة خلفية الآن .. لتمكين إضافة صورة خلفية للجدول اذهب "
                                              "إلى قائمة ملف واختر خصائص حفظ الصفحة.")
                             : QStringLiteral("لا يمكنك إضافة صورة خلفية الآن .. لتمكين إضافة صورة خلفية للخلية اذهب "
                                              "إلى قائمة ملف واختر خصائص حفظ الصفحة."));
    }

    // The element itself must be selected: the caret in a paragraph of a cell is in the
    // paragraph, not in the cell.
    const HtmlElement element = page && page->view() == View::Design ? page->GetActiveElement() : HtmlElement();
    const QString wanted = isTable(target) ? QStringLiteral("table") : QStringLiteral("td");
    // Tag names are compared in lower case, so "TABLE" matches; with a table target and a td
    // selected, "td" differs from "table" and the new-table form opens.
    m_insertMode = !element.isValid() || element.tagName.toLower() != wanted;
    if (!m_insertMode) {
        // The handle is kept for writing, and m_read keeps the values read, so fields the dialog
        // does not show are written back unchanged.
        m_element = element.handle;
        m_read = tableValuesOf(element);
        fill(m_read);
    }
    // Exactly one frame is enabled; Frame2 stays visible but disabled in insert mode, while Frame1
    // is also hidden when editing.
    Frame2->setEnabled(!m_insertMode);
    Frame1->setEnabled(m_insertMode);
    Frame1->setVisible(m_insertMode);
    // Centred last, once both frames and the buttons are laid out.
    centreDialog(this);
}

void TablePropertiesDialog::buildProperties()
{
    Frame2 = new QGroupBox(windowTitle(), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *grid = new QGridLayout(Frame2);
    int row = 0;

    cobAlign = new QComboBox(this);
    cobAlign->setObjectName(QStringLiteral("cobAlign"));
    cobAlign->addItems(alignCaptions(m_target));
    // Nothing is chosen at first; fill picks an entry when editing.
    cobAlign->setCurrentIndex(-1);
    addLabelledRow(grid, row++, QStringLiteral("الاصطفاف:"), cobAlign);

    txtPadding = namedBox(this, QStringLiteral("txtPadding"));
    txtSpacing = namedBox(this, QStringLiteral("txtSpacing"));
    txtWidth = namedBox(this, QStringLiteral("txtWidth"));
    txtHeight = namedBox(this, QStringLiteral("txtHeight"));
    txtBorder = namedBox(this, QStringLiteral("txtBorder"));
    addLabelledRow(grid, row++, QStringLiteral("نطاق الخلية:"), txtPadding);
    addLabelledRow(grid, row++, QStringLiteral("المسافة بين الخلايا:"), txtSpacing);
    addLabelledRow(grid, row++, QStringLiteral("العرض:"), txtWidth);
    addLabelledRow(grid, row++, QStringLiteral("الارتفاع:"), txtHeight);
    addLabelledRow(grid, row, QStringLiteral("عرض الجدول:"), txtBorder);
    // addLabelledRow makes the label itself, so it is fetched back from the grid before row moves
    // on; cells need it in order to hide it.
    lblBorder = qobject_cast<QLabel *>(grid->itemAtPosition(row++, 0)->widget());
    lblBorder->setObjectName(QStringLiteral("lblBorder"));
    // Width and height are left out, so they may stay empty or hold text that is not a number.
    for (QLineEdit *box : {txtPadding, txtSpacing, txtBorder})
        fillWithOneWhenNotANumber(box);
    for (QLineEdit *box : {txtPadding, txtSpacing, txtWidth, txtHeight, txtBorder})
        selectAllOnFocus(box);
    // For a cell the border row is hidden, and currentValues keeps the border that was read.
    if (!isTable(m_target)) {
        txtBorder->hide();
        lblBorder->hide();
    }

    const struct {
        ColorPicker **picker;
        QCheckBox **transparent;
        const char *pickerName;
        const char *boxName;
        QString label;
    } colours[] = {
        {&cpBorderLight, &cc1, "cpBorderLight", "cc1", QStringLiteral("لون الحد الفاتح")},
        {&cpBorderDark, &cc2, "cpBorderDark", "cc2", QStringLiteral("لون الحد الغامق")},
        {&cpBorder, &cc3, "cpBorder", "cc3", QStringLiteral("لون الحدود")},
        {&cpBackground, &cc4, "cpBackground", "cc4", QStringLiteral("لون الخلفية")},
    };
    for (const auto &colour : colours) {
        // Every picker starts white, and fill sets the real colour when editing.
        ColorPicker *picker = namedPicker(this, QLatin1String(colour.pickerName), 0xFFFFFF);
        QCheckBox *transparent = transparentBox(this, QLatin1String(colour.boxName), colour.label);
        auto *line = new QWidget(this);
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->addWidget(picker);
        lineLayout->addWidget(transparent);
        lineLayout->addStretch();
        addLabelledRow(grid, row++, colour.label, line);
        // Set after addLabelledRow, which names the row's container rather than the picker.
        picker->setAccessibleName(colour.label);
        // A transparent colour hides its picker.
        connect(transparent, &QCheckBox::toggled, picker, [picker](bool on) { picker->setVisible(!on); });
        *colour.picker = picker;
        *colour.transparent = transparent;
    }

    txtBackground = namedBox(this, QStringLiteral("txtBackground"));
    // Read-only, so its text comes only from Browse, from Command1 clearing it, or from fill.
    txtBackground->setReadOnly(true);
    selectAllOnFocus(txtBackground);
    cmdBrowse = namedButton(this, QStringLiteral("cmdBrowse"), QStringLiteral("استعراض"));
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("إلغاء الصورة الخلفية"));
    auto *picture = new QWidget(this);
    auto *pictureLayout = new QHBoxLayout(picture);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(txtBackground);
    pictureLayout->addWidget(cmdBrowse);
    pictureLayout->addWidget(Command1);
    addLabelledRow(grid, row++,
                   isTable(m_target) ? QStringLiteral("صورة خلفية للجدول:") : QStringLiteral("صورة خلفية للخلية:"),
                   picture);
    // The label's buddy is the container, so the box takes over the container's accessible name.
    txtBackground->setAccessibleName(picture->accessibleName());
    Label11 = new QLabel(this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setWordWrap(true);
    grid->addWidget(Label11, row++, 0, 1, 2);

    connect(cmdBrowse, &QPushButton::clicked, this, &TablePropertiesDialog::onBrowse);
    // An empty text skips the copy in writeProperties, which then writes an empty background.
    connect(Command1, &QPushButton::clicked, txtBackground, &QLineEdit::clear);
}

void TablePropertiesDialog::buildNewTable()
{
    Frame1 = new QGroupBox(QStringLiteral("Table General"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(Frame1);
    // A new table is 2 by 2 unless changed.
    Rows = namedBox(this, QStringLiteral("Rows"), QStringLiteral("2"));
    Cols = namedBox(this, QStringLiteral("Cols"), QStringLiteral("2"));
    TableCaption = namedBox(this, QStringLiteral("TableCaption"));
    for (QLineEdit *box : {Rows, Cols}) {
        acceptOnlyDigits(box);
        selectAllOnFocus(box);
    }
    // What the new table's tags get, shown for reference: the cells share the width.
    auto *tableAttributes = namedBox(this, QStringLiteral("TableAttrs"), QStringLiteral("border=\"1\" width=\"100%\""));
    // Starts with a default NewTable's cell attributes; the Cols handler below keeps this box up
    // to date.
    auto *cellAttributes = namedBox(this, QStringLiteral("CellAttrs"), NewTable{}.cellAttributes());
    tableAttributes->setReadOnly(true);
    cellAttributes->setReadOnly(true);
    connect(Cols, &QLineEdit::textChanged, cellAttributes, [cellAttributes](const QString &text) {
        // Rows is fixed at "1" and the caption left empty, so only the column text decides; a
        // column count the check refuses leaves the box empty.
        const NewTableCheck check = checkNewTable(QStringLiteral("1"), text, QString());
        cellAttributes->setText(check.table ? check.table->cellAttributes() : QString());
    });
    addLabelledRow(grid, 0, QStringLiteral("Number of rows:"), Rows);
    addLabelledRow(grid, 1, QStringLiteral("Number of columns:"), Cols);
    addLabelledRow(grid, 2, QStringLiteral("Table Tag Attributes:"), tableAttributes);
    addLabelledRow(grid, 3, QStringLiteral("Cell Tag Attributes:"), cellAttributes);
    addLabelledRow(grid, 4, QStringLiteral("Caption:"), TableCaption);
}

void TablePropertiesDialog::fill(const TableValues &values)
{
    txtBackground->setText(values.background);
    txtBorder->setText(values.border);
    txtHeight->setText(values.height);
    txtWidth->setText(values.width);
    txtPadding->setText(values.padding);
    txtSpacing->setText(values.spacing);
    // An alignment the list can show starts chosen, so OK keeps it.
    cobAlign->setCurrentIndex(alignPosition(m_target, values.align));
    // Index order is background, border, dark and light, the same order as in currentValues; both
    // arrays must keep it.
    ColorPicker *pickers[] = {cpBackground, cpBorder, cpBorderDark, cpBorderLight};
    QCheckBox *boxes[] = {cc4, cc3, cc2, cc1};
    for (size_t i = 0; i < values.colours.size(); ++i) {
        pickers[i]->setColor(values.colours[i].colour);
        // Checking a box hides its picker through the toggled connection made in buildProperties.
        boxes[i]->setChecked(values.colours[i].transparent);
    }
}

TableValues TablePropertiesDialog::currentValues() const
{
    // Starts from m_read so that values the dialog has no box for are carried through.
    TableValues values = m_read;
    values.padding = txtPadding->text();
    values.spacing = txtSpacing->text();
    // A cell's hidden border box is ignored in favour of the value read.
    values.border = isTable(m_target) ? txtBorder->text() : m_read.border;
    values.height = txtHeight->text();
    values.width = txtWidth->text();
    values.align = alignValueAt(m_target, cobAlign->currentIndex());
    values.background = txtBackground->text();
    const ColorPicker *pickers[] = {cpBackground, cpBorder, cpBorderDark, cpBorderLight};
    const QCheckBox *boxes[] = {cc4, cc3, cc2, cc1};
    for (size_t i = 0; i < values.colours.size(); ++i) {
        values.colours[i].colour = ColorPicker::TranslateColor(pickers[i]->Color());
        values.colours[i].transparent = boxes[i]->isChecked();
    }
    return values;
}

void TablePropertiesDialog::onOk()
{
    // showMessage may let the dialog close and be deleted; self is then null, and the focus change
    // and accept are skipped.
    QPointer<TablePropertiesDialog> self(this);
    if (m_insertMode) {
        const NewTableCheck check = checkNewTable(Rows->text(), Cols->text(), TableCaption->text());
        if (!check.table) {
            showMessage(this, {QMessageBox::Critical, check.message});
            if (self)
                (check.rowsRefused ? Rows : Cols)->setFocus();
            return;
        }
        // If the page has closed or left its design view, nothing is inserted, yet the dialog
        // still closes.
        if (m_page && m_page->view() == View::Design)
            m_page->DHTML1->ExecCommand(QStringLiteral("INSERTTABLE"), 0,
                                        check.table->insertTableParameters().toVariantMap());
    } else if (m_page) {
        writeProperties(*m_page);
    }
    if (self)
        accept();
}

void TablePropertiesDialog::writeProperties(frmMain &page)
{
    const TableValues values = currentValues();
    QString background = values.background;
    // A copy happens only when the text is still the file chosen by Browse: a background read from
    // the page and left untouched is written as it was.
    if (!background.isEmpty() && background == m_browsedFile) {
        QPointer<frmMain> guard(&page);
        const std::optional<QString> copied = copyBackgroundPicture(this, page.folders, m_browsedFile);
        // The copy may show a message, during which the page window can close; with it gone,
        // nothing is written.
        if (!guard)
            return;
        // A failed copy writes back the background that was read, not the local path.
        background = copied.value_or(m_read.background);
    }
    page.DHTML1->setElementAttributes(m_element, tableAttributeWrites(values, background));
}

void TablePropertiesDialog::onBrowse()
{
    // The filter lists caption and pattern pairs separated by "|"; JPEG is passed as the third
    // part of the request.
    const QString file = chooseOpenFile(
        this, {QStringLiteral("فتح"),
               QStringLiteral("جميع الصور(*.jpg *.gif)|*.jpg;*.gif|Jpeg(*.jpg)|*.jpg|Gif(*.gif)|*.gif|جميع الملفات(*.*)|*.*"),
               QStringLiteral("JPEG")});
    // Cancelling leaves both the box and m_browsedFile as they were.
    if (file.isEmpty())
        return;
    // The full local path stays in the box until OK, when writeProperties swaps it for the copied
    // reference.
    m_browsedFile = file;
    txtBackground->setText(file);
}
