/*
 * Builds a menu from items that are validated and stored in m_items, with menuitems showing them
 * row for row; both are indexed by the same row. Changes to the items, to the menu name or to the
 * shared style restart a 150 ms single-shot timer. On timeout, a full page holding
 * GenerateMenuCode's text is saved to a fixed temporary file and shown in the embedded preview.
 * The style lives in sharedMenuStyle and is edited through a modeless frmStyle. Insert requires a
 * menu name and inserts the same text the preview shows.
 */
#include "frmmain1.h"

#include "frmstyle.h"
#include "menucode.h"
#include "menustyle.h"

#include <messages.h>
#include <modeless.h>
#include <previewpage.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace quorvel::forms {

namespace {

QPushButton *button(QWidget *owner, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, owner);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLineEdit *edit(QWidget *owner, const char *name, const QString &text, const QString &accessibleName)
{
    auto *e = new QLineEdit(text, owner);
    e->setObjectName(QLatin1String(name));
    e->setAccessibleName(accessibleName);
    return e;
}

QLabel *labelFor(QWidget *owner, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, owner);
    label->setBuddy(buddy);
    return label;
}

} // namespace

frmMain1::frmMain1(DocumentHost *host, QWidget *parent)
    : InsertDialog(host, "frmMain1", QStringLiteral("عمل قائمة"), parent)
{
    // Every opening starts without a style; the rules of the last OK stay for later.
    sharedMenuStyle().useDefault = true;

    auto *properties = new QGroupBox(QStringLiteral("خصائص القائمة"), this);
    menuname = edit(this, "menuname", QStringLiteral("القائمة"), QStringLiteral("اسم القائمة:"));
    auto *Command7 = button(this, "Command7", QStringLiteral("خيارات الشكل..."));
    auto *propertiesRow = new QHBoxLayout(properties);
    propertiesRow->addWidget(labelFor(this, QStringLiteral("اسم القائمة:"), menuname));
    propertiesRow->addWidget(menuname);
    propertiesRow->addWidget(Command7);

    auto *adding = new QGroupBox(QStringLiteral("إضافة بند"), this);
    menutext = edit(this, "menutext", QString(), QStringLiteral("نص بند القائمة:"));
    redirect = new QCheckBox(QStringLiteral("الذهاب لوصلة عند الضغط عليه"), this);
    redirect->setObjectName(QStringLiteral("redirect"));
    // The box starts checked, so menudir starts enabled with its prefilled text; setRedirect runs
    // only on a later toggle.
    redirect->setChecked(true);
    menudir = edit(this, "menudir", QStringLiteral("http://"), QStringLiteral("عنوان الوصلة"));
    target = new QComboBox(this);
    target->setObjectName(QStringLiteral("target"));
    target->addItems(menuTargetTexts());
    // The chosen index, not the text, is what addItem passes to m_items.
    target->setCurrentIndex(0);
    target->setAccessibleName(QStringLiteral("الهدف:"));
    auto *Command4 = button(this, "Command4", QStringLiteral("إضافة"));
    auto *Command5 = button(this, "Command5", QStringLiteral("إعادة"));
    auto *addingForm = new QFormLayout(adding);
    addingForm->addRow(labelFor(this, QStringLiteral("نص بند القائمة:"), menutext), menutext);
    addingForm->addRow(redirect);
    addingForm->addRow(menudir);
    addingForm->addRow(labelFor(this, QStringLiteral("الهدف:"), target), target);
    auto *addingButtons = new QHBoxLayout;
    addingButtons->addStretch();
    addingButtons->addWidget(Command4);
    addingButtons->addWidget(Command5);
    addingForm->addRow(addingButtons);

    auto *list = new QGroupBox(QStringLiteral("بنود القائمة"), this);
    menuitems = new QListWidget(this);
    menuitems->setObjectName(QStringLiteral("menuitems"));
    menuitems->setAccessibleName(QStringLiteral("بنود القائمة"));
    menuitems->setFixedHeight(110);
    dirselected = edit(this, "dirselected", QString(), QStringLiteral("العنوان:"));
    auto *Command6 = button(this, "Command6", QStringLiteral("حذف"));
    auto *listForm = new QFormLayout(list);
    listForm->addRow(menuitems);
    listForm->addRow(labelFor(this, QStringLiteral("العنوان:"), dirselected), dirselected);
    auto *deleteRow = new QHBoxLayout;
    deleteRow->addStretch();
    deleteRow->addWidget(Command6);
    listForm->addRow(deleteRow);

    body()->addWidget(properties);
    body()->addWidget(adding);
    body()->addWidget(list);
    // Must come after the three groups so the preview sits below them. It also creates
    // m_previewTimer, which schedulePreview and the connections below depend on.
    buildPreview();

    connect(redirect, &QCheckBox::toggled, this, &frmMain1::setRedirect);
    connect(Command4, &QPushButton::clicked, this, &frmMain1::addItem);
    connect(Command5, &QPushButton::clicked, this, &frmMain1::resetNewItem);
    connect(Command6, &QPushButton::clicked, this, &frmMain1::deleteItem);
    connect(Command7, &QPushButton::clicked, this, &frmMain1::openStyle);
    connect(menuitems, &QListWidget::currentRowChanged, this, &frmMain1::showSelectedItem);
    connect(dirselected, &QLineEdit::textEdited, this, &frmMain1::editSelectedAddress);
    // Each keystroke restarts the timer, so a burst of typing writes the file once, 150 ms after
    // the last change.
    connect(menuname, &QLineEdit::textChanged, this, &frmMain1::schedulePreview);
    finishLayout();
}

frmMain1::~frmMain1()
{
    // The page goes before its profile, then the file it showed.
    delete m_preview;
    m_preview = nullptr;
    // QFile::remove on a file that was never written just returns false, so closing before the
    // first timeout does nothing here.
    QFile::remove(previewFilePath());
}

QString frmMain1::previewFilePath()
{
    // The path is fixed, so every open menu dialog writes and removes the same file.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("menupreview.html"));
}

void frmMain1::buildPreview()
{
    m_profile = createPreviewProfile(this);
    m_preview = new QWebEngineView(this);
    m_preview->setObjectName(QStringLiteral("menupreview"));
    m_preview->setAccessibleName(QStringLiteral("معاينة القائمة"));
    m_preview->setPage(new PreviewPage(m_profile, m_preview));
    m_preview->setFixedHeight(90);
    m_preview->setContextMenuPolicy(Qt::NoContextMenu);
    body()->addWidget(m_preview);
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    // start on a running single-shot timer restarts it, which turns rapid changes into a single
    // write.
    m_previewTimer->setInterval(150);
    connect(m_previewTimer, &QTimer::timeout, this, &frmMain1::writePreview);
    // Queues a first write, so the default menu appears once the event loop runs the timer.
    schedulePreview();
}

void frmMain1::schedulePreview()
{
    m_previewTimer->start();
}

void frmMain1::writePreview()
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. If open or
    // commit fails, nothing new is shown and no signal is sent.
    QSaveFile file(previewFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The meta charset matches the toUtf8 encoding of the write below; dir rtl lays the menu out
    // right to left as in the dialog.
    const QString page = QStringLiteral("<!DOCTYPE html>\r\n<html dir=\"rtl\"><head><meta charset=\"utf-8\">"
                                        "</head><body>\r\n")
        + GenerateMenuCode() + QStringLiteral("\r\n</body></html>\r\n");
    file.write(page.toUtf8());
    if (!file.commit())
        return;
    // Relies on the page set in buildPreview being a PreviewPage.
    static_cast<PreviewPage *>(m_preview->page())->showFile(previewFilePath());
    Q_EMIT previewWritten();
}

QString frmMain1::GenerateMenuCode() const
{
    // Reads the current name, items and shared style on each call, so the preview and the insert
    // always use the same inputs.
    return forms::GenerateMenuCode(menuname->text(), m_items.items(), sharedMenuStyle());
}

void frmMain1::inform(const QString &text, QWidget *focus)
{
    showMessage(this, {QMessageBox::Information, text, QString()});
    // Focus moves to the given field after the message, so the user lands on what needs fixing.
    if (focus)
        focus->setFocus();
}

void frmMain1::setRedirect(bool redirecting)
{
    // Unchecking clears the address; checking again does not bring it back.
    if (!redirecting)
        menudir->clear();
    QPalette palette = menudir->palette();
    // The grey base, together with disabling, shows that the item will have no address.
    palette.setColor(QPalette::Base, redirecting ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE0, 0xE0, 0xE0));
    menudir->setPalette(palette);
    menudir->setEnabled(redirecting);
}

void frmMain1::addItem()
{
    // m_items does the validation; the list widget is changed only when the add succeeds, which
    // keeps the rows aligned.
    const std::optional<AddRefusal> refusal =
        m_items.add(menutext->text(), redirect->isChecked(), menudir->text(), target->currentIndex());
    if (refusal) {
        // A missing address puts focus on menudir; every other refusal puts it on the item text.
        inform(addRefusalMessage(*refusal), *refusal == AddRefusal::NoAddress ? menudir : menutext);
        return;
    }
    menuitems->addItem(m_items.items().constLast().text);
    // Selecting the new row fires currentRowChanged, so showSelectedItem fills dirselected with
    // the new item's address.
    menuitems->setCurrentRow(menuitems->count() - 1);
    menutext->clear();
    menudir->clear();
    schedulePreview();
}

void frmMain1::resetNewItem()
{
    menutext->clear();
    menudir->clear();
}

void frmMain1::deleteItem()
{
    const int row = menuitems->currentRow();
    // A current row can exist without a selection, so both are required before anything is
    // deleted.
    if (row < 0 || !menuitems->currentItem()->isSelected()) {
        showMessage(this, {QMessageBox::Warning, noItemChosenMessage(), QString()});
        return;
    }
    m_items.remove(row);
    // m_items and the widget lose the same row, keeping the shared index valid. takeItem hands
    // back ownership, so the item is deleted here.
    delete menuitems->takeItem(row);
    // Selects the last remaining row; with an empty list this sets -1.
    menuitems->setCurrentRow(menuitems->count() - 1);
    dirselected->clear();
    schedulePreview();
}

void frmMain1::showSelectedItem()
{
    const int row = menuitems->currentRow();
    // Guards against -1 and against a row that m_items does not hold.
    if (row >= 0 && row < m_items.size())
        dirselected->setText(m_items.items().at(row).display);
}

void frmMain1::editSelectedAddress(const QString &text)
{
    const int row = menuitems->currentRow();
    // textEdited fires only on user typing, not on showSelectedItem's setText, so displaying an
    // item never writes back to it.
    if (row >= 0)
        m_items.setDisplay(row, text);
}

void frmMain1::openStyle()
{
    showModeless<frmStyle>(this, [this] {
        auto *style = new frmStyle(this);
        // Each style dialog created here restarts the preview timer whenever the shared style
        // changes.
        connect(style, &frmStyle::styleChanged, this, &frmMain1::schedulePreview);
        return style;
    });
}

void frmMain1::onInsert()
{
    // Only the name is required; a menu with no items is still inserted.
    if (menuname->text().isEmpty()) {
        inform(noMenuNameMessage(), menuname);
        return;
    }
    insertAndClose(GenerateMenuCode());
}

} // namespace quorvel::forms
