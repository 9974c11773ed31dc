/*
 * Builds a modeless search dialog for a DHTMLEdit surface and runs one forward search each time
 * Find Next is pressed. showFor gets the dialog from showModeless, which keeps it hidden between
 * uses, then focuses and selects the search text. findNext reads the two check boxes and the
 * m_fromStart flag into FindOptions and passes them as JSON to the surface's findText. A miss sets
 * m_fromStart, so the next press searches from the start of the page.
 */
#include "finddialog.h"

#include "dhtmledit.h"
#include "modeless.h"
#include "surfacedialogmodel.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>

FindDialog::FindDialog(DHTMLEdit *surface)
    : RtlDialog(QStringLiteral("بحث"), surface)
    , m_surface(surface)
{
    setObjectName(QStringLiteral("frmFind"));
    setModal(false);
    m_text = addLineEdit(QStringLiteral("البحث عن:"), QStringLiteral("txtFind"));
    m_matchCase = new QCheckBox(QStringLiteral("مطابقة حالة الأحرف"), this);
    m_matchCase->setObjectName(QStringLiteral("chkMatchCase"));
    addField(QString(), m_matchCase);
    m_wholeWord = new QCheckBox(QStringLiteral("كلمة كاملة"), this);
    m_wholeWord->setObjectName(QStringLiteral("chkWholeWord"));
    addField(QString(), m_wholeWord);
    m_matchCase->setAccessibleName(m_matchCase->text());
    m_wholeWord->setAccessibleName(m_wholeWord->text());

    m_findNext = addButton(QStringLiteral("بحث عن التالي"), QStringLiteral("cmdFindNext"));
    m_findNext->setDefault(true);
    // The line edit starts empty, so the button stays disabled until the textChanged handler below
    // sees some text.
    m_findNext->setEnabled(false);
    QPushButton *cancel = addButton(QStringLiteral("إلغاء"), QStringLiteral("cmdCancel"));
    connect(m_findNext, &QPushButton::clicked, this, &FindDialog::findNext);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_findNext->setEnabled(!text.isEmpty());
    });
}

FindDialog *FindDialog::showFor(DHTMLEdit *surface)
{
    // Kept between uses, so that it opens again with the last search.
    auto *dialog = quorvel::showModeless<FindDialog>(
        surface, [surface] { return new FindDialog(surface); }, quorvel::OnClose::Hide);
    // When showModeless gives no dialog, the caller gets null and nothing is focused.
    if (!dialog)
        return nullptr;
    dialog->m_text->setFocus();
    dialog->m_text->selectAll();
    return dialog;
}

bool FindDialog::findNext()
{
    // m_surface is a QPointer and becomes null once the surface is destroyed. The empty-text check
    // also covers direct callers, since only the button is disabled on empty text.
    if (!m_surface || m_text->text().isEmpty())
        return false;
    quorvel::FindOptions options;
    options.matchCase = m_matchCase->isChecked();
    options.wholeWord = m_wholeWord->isChecked();
    options.fromStart = m_fromStart;
    const bool found = m_surface->findText(m_text->text(), options.toJson());
    // For example, a miss sets m_fromStart to true, so the next call passes fromStart=true. A hit
    // sets it back to false, so later searches go on from the selection.
    m_fromStart = !found;
    if (m_fromStart)
        showMessage(QStringLiteral("لم يعد هناك ما يطابق النص المطلوب"));
    return found;
}
