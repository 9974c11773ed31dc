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

    static QString lineText(int line);             // "الصف " + line
    // The page's own values are set apart as isolates (the title in its own direction,
    // the path left to right), so the Arabic around them cannot reorder them.
    static QString titleText(const QString &title); // "العنوان: " + title
    static QString fileText(const QString &path);   // "الملف على:  " + path

private:
    QStatusBar *m_prop;
    QStatusBar *m_main;
    QList<QLabel *> m_propPanels;
    QList<QLabel *> m_mainPanels;
};

} // namespace quorvel::shell
