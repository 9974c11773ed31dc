/*
 * Builds the main window's two status bars and keeps their labels as numbered panels. makeBar()
 * creates one bar with a label per Panel entry and appends those labels to the caller's list. The
 * setters and getters reach a label by a 1-based panel number and ignore numbers out of range.
 * Every text goes through showText(), so the screen reader's name always matches what is shown.
 */
#include "statusbars.h"

#include "bidiisolate.h"

#include <QFont>
#include <QLabel>
#include <QStatusBar>

namespace quorvel::shell {

namespace {

// stretch is the share of spare width the panel gets in the bar; 0 keeps it at its minimum width.
struct Panel {
    int stretch;
    const char *role; // what assistive technology says the panel is for
};

QStatusBar *makeBar(QWidget *parent, const QString &name, const QString &role, const QList<Panel> &layout,
                    QList<QLabel *> &panels)
{
    auto *bar = new QStatusBar(parent);
    bar->setObjectName(name);
    bar->setAccessibleName(role);
    // Only staMain gets a size grip, so the stacked bars show a single grip.
    bar->setSizeGripEnabled(name == QLatin1String("staMain"));
    bar->setFont(QFont(QStringLiteral("Tahoma")));
    for (int i = 0; i < layout.size(); ++i) {
        auto *label = new QLabel(bar);
        // Gives names such as "staMain_panel5", numbered from 1 like the setters' panel numbers.
        label->setObjectName(QStringLiteral("%1_panel%2").arg(name).arg(i + 1));
        // Panels show texts from the page (titles, cell texts): never markup.
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        // Fixed panels start at 48 pixels and stretching ones at 90; the caret-line panel is
        // widened to 80 below.
        label->setMinimumWidth(layout[i].stretch == 0 ? 48 : 90);
        label->setAccessibleDescription(QString::fromUtf8(layout[i].role));
        bar->addWidget(label, layout[i].stretch);
        panels.append(label);
    }
    return bar;
}

// A screen reader reads what the panel shows, exactly (a path may hold "&", which the
// default name would take for a mnemonic), and hears the panel's role as its description.
void showText(QLabel *panel, const QString &text)
{
    // Skipping unchanged text avoids resetting the label and its accessible name on every update.
    if (panel->text() == text)
        return;
    panel->setText(text);
    panel->setAccessibleName(text);
}

} // namespace

StatusBars::StatusBars(QWidget *parent)
{
    m_prop = makeBar(parent, QStringLiteral("staProp"), QStringLiteral("معلومات العنصر تحت المؤشر"),
                     {{0, "اسم العنصر تحت المؤشر"}, {1, "وصف العنصر تحت المؤشر"}}, m_propPanels);
    m_main = makeBar(parent, QStringLiteral("staMain"), QStringLiteral("شريط الحالة"),
                     {{0, "حالة مفتاح الأرقام"},
                      {0, "حالة مفتاح الأحرف الكبيرة"},
                      {0, "رقم سطر المؤشر في الشفرة"},
                      {1, "عنوان الصفحة"},
                      {2, "مسار ملف الصفحة"}},
                     m_mainPanels);
    // NUM and CAP are set once here; these two panels show the key names only.
    showText(m_mainPanels[0], QStringLiteral("NUM"));
    showText(m_mainPanels[1], QStringLiteral("CAP"));
    m_mainPanels[2]->setMinimumWidth(80);
}

void StatusBars::setPropText(int panel, const QString &text)
{
    // Panel numbers are 1-based: setPropText(2, t) writes the second label, while 0 or 3 does
    // nothing.
    if (panel >= 1 && panel <= m_propPanels.size())
        showText(m_propPanels[panel - 1], text);
}

void StatusBars::setMainText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= m_mainPanels.size())
        showText(m_mainPanels[panel - 1], text);
}

QString StatusBars::propText(int panel) const
{
    // Out-of-range numbers give an empty string rather than failing.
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

} // namespace quorvel::shell
