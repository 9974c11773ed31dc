#include "frmdate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quorvel;

frmDate::frmDate(DocumentHost &host, const QDateTime &moment, const QLocale &locale)
    : InsertDialog(host, QStringLiteral("frmDate"), QStringLiteral("إدراج التاريخ والوقت")),
      m_entries(moment, locale)
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    const auto list = [this](const QString &name, const QStringList &entries) {
        auto *box = new QComboBox(this);
        box->setObjectName(name);
        box->addItems(entries);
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
    QPushButton *insert = addButtons(layout, QStringLiteral("cmOK"), QStringLiteral("cmNo"));
    connect(insert, &QPushButton::clicked, this, [this] { insertAndClose(insertText()); });
    finishFrame();
}

QString frmDate::insertText() const
{
    return m_entries.insertText(lstDates->currentIndex(), lstTimes->currentIndex(), chUpd->isChecked());
}
