/*
 * In the date dialog, two combo boxes show the prepared date and time entries, and a check box
 * chooses whether the marker is added. Insert puts DateTimeEntries' text for the two current
 * indexes into the page.
 */
#include "frmdate.h"

#include "insertlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quorvel;

// m_entries is built in the initializer list, before the body fills the boxes from it.
frmDate::frmDate(DocumentHost &host, const QDateTime &moment, const QLocale &locale)
    : InsertDialog(&host, "frmDate", QStringLiteral("إدراج التاريخ والوقت"), mainWindowOf(host),
                   {"cmOK", "cmNo"}),
      m_entries(moment, locale)
{
    QBoxLayout *layout = body();
    auto *form = new QFormLayout;
    const auto list = [this](const QString &name, const QStringList &entries) {
        auto *box = new QComboBox(this);
        box->setObjectName(name);
        box->addItems(entries);
        // Index 0, the empty entry, is the starting choice. With nothing picked, the text is
        // empty, and it is still wrapped in the marker while chUpd stays ticked.
        box->setCurrentIndex(0);
        box->setMinimumWidth(240);
        return box;
    };
    lstDates = list(QStringLiteral("lstDates"), m_entries.dates());
    lstTimes = list(QStringLiteral("lstTimes"), m_entries.times());
    form->addRow(fieldLabel(QStringLiteral("صيغة التاريخ:"), lstDates), lstDates);
    form->addRow(fieldLabel(QStringLiteral("صيغة الوقت:"), lstTimes), lstTimes);
    layout->addLayout(form);
    chUpd = new QCheckBox(QStringLiteral("تحديث التاريخ والوقت آليا"), this);
    chUpd->setObjectName(QStringLiteral("chUpd"));
    chUpd->setChecked(true);
    layout->addWidget(chUpd);
    finishLayout();
}

void frmDate::onInsert()
{
    insertAndClose(insertText());
}

QString frmDate::insertText() const
{
    return m_entries.insertText(lstDates->currentIndex(), lstTimes->currentIndex(), chUpd->isChecked());
}
