#include "statusbars.h"

#include <QFont>
#include <QLabel>
#include <QStatusBar>

namespace quorvel::shell {

namespace {

QStatusBar *makeBar(QWidget *parent, const QString &name, const QList<int> &stretches,
                    QList<QLabel *> &panels)
{
    auto *bar = new QStatusBar(parent);
    bar->setObjectName(name);
    bar->setSizeGripEnabled(name == QLatin1String("staMain"));
    bar->setFont(QFont(QStringLiteral("Tahoma")));
    for (int i = 0; i < stretches.size(); ++i) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("%1_panel%2").arg(name).arg(i + 1));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(stretches[i] == 0 ? 48 : 90);
        label->setAccessibleName(QStringLiteral("%1 %2").arg(name).arg(i + 1));
        bar->addWidget(label, stretches[i]);
        panels.append(label);
    }
    return bar;
}

} // namespace

StatusBars::StatusBars(QWidget *parent)
{
    m_prop = makeBar(parent, QStringLiteral("staProp"), {0, 1}, m_propPanels);
    m_main = makeBar(parent, QStringLiteral("staMain"), {0, 0, 0, 1, 2}, m_mainPanels);
    m_mainPanels[0]->setText(QStringLiteral("NUM"));
    m_mainPanels[1]->setText(QStringLiteral("CAP"));
    m_mainPanels[2]->setMinimumWidth(80);
}

void StatusBars::setPropText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= m_propPanels.size() && m_propPanels[panel - 1]->text() != text)
        m_propPanels[panel - 1]->setText(text);
}

void StatusBars::setMainText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= m_mainPanels.size() && m_mainPanels[panel - 1]->text() != text)
        m_mainPanels[panel - 1]->setText(text);
}

QString StatusBars::propText(int panel) const
{
    return panel >= 1 && panel <= m_propPanels.size() ? m_propPanels[panel - 1]->text() : QString();
}

QString StatusBars::mainText(int panel) const
{
    return panel >= 1 && panel <= m_mainPanels.size() ? m_mainPanels[panel - 1]->text() : QString();
}

void StatusBars::repaint()
{
    m_prop->update();
    m_main->update();
}

QString StatusBars::lineText(int line)
{
    return QStringLiteral("الصف ") + QString::number(line);
}

QString StatusBars::titleText(const QString &title)
{
    return QStringLiteral("العنوان: ") + title;
}

QString StatusBars::fileText(const QString &path)
{
    return QStringLiteral("الملف على:  ") + path;
}

} // namespace quorvel::shell
