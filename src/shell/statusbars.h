#pragma once

#include <QList>
#include <QString>

class QLabel;
class QStatusBar;
class QWidget;

namespace quorvel::shell {

// The two status bars of the main window: staProp (two panels, what is under the pointer)
// above staMain (five panels: NUM, CAP, caret line, page title, page file).
class StatusBars
{
public:
    explicit StatusBars(QWidget *parent);

    QStatusBar *staProp() const { return m_prop; }
    QStatusBar *staMain() const { return m_main; }

    void setPropText(int panel, const QString &text); // panel 1 or 2
    void setMainText(int panel, const QString &text); // panel 1 to 5
    QString propText(int panel) const;
    QString mainText(int panel) const;
    void repaint();

private:
    QStatusBar *m_prop;
    QStatusBar *m_main;
    QList<QLabel *> m_propPanels;
    QList<QLabel *> m_mainPanels;
};

} // namespace quorvel::shell
