#pragma once

#include <QObject>

class QMdiArea;
class QMenu;

namespace quorvel::shell {

// The Window menu's part that follows the open pages: the arrangements of the page
// windows, and the list of open pages below the menu's own items.
class WindowMenu : public QObject
{
    Q_OBJECT

public:
    WindowMenu(QMdiArea *area, QMenu *menu);

    void cascade();
    void tileHorizontal(); // pages one above the other, each as wide as the area
    void tileVertical();   // pages side by side, each as high as the area
    void rebuildList();

private:
    QMdiArea *m_area;
    QMenu *m_menu;
};

} // namespace quorvel::shell
