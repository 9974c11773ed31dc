/*
 * Drives the Window menu's page handling. cascade() and the two tiling calls arrange the visible,
 * non-minimised page windows of the MDI area. rebuildList() runs each time the menu is about to
 * show: it removes the page entries it added the last time, marked by a property, and appends a
 * separator and one checkable entry per page in creation order. Triggering an entry activates its
 * page if the page still exists.
 */
#include "windowmenu.h"

#include "bidiisolate.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace quorvel::shell {

namespace {

// Marks the actions rebuildList owns, so they are told apart from the menu's own items when
// removed.
constexpr char kPageProperty[] = "quorvelPageEntry";

QList<QMdiSubWindow *> visiblePages(QMdiArea *area)
{
    QList<QMdiSubWindow *> pages;
    for (QMdiSubWindow *w : area->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden and minimised windows take no share of the area when tiling or cascading.
        if (w->isVisible() && !w->isMinimized())
            pages.append(w);
    }
    return pages;
}

void tile(QMdiArea *area, Qt::Orientation stacking)
{
    const QList<QMdiSubWindow *> pages = visiblePages(area);
    if (pages.isEmpty())
        return;
    const QRect r = area->viewport()->rect();
    const int n = int(pages.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *w = pages[i];
        // A maximised window is restored first, so the geometry set below applies to a normal
        // window.
        if (w->isMaximized())
            w->showNormal();
        if (stacking == Qt::Vertical) {
            // Integer division spreads the rounding without gaps: a height of 100 with 3 pages
            // gives tops 0, 33, 66 and heights 33, 33, 34.
            const int top = r.top() + r.height() * i / n;
            const int bottom = r.top() + r.height() * (i + 1) / n;
            w->setGeometry(r.left(), top, r.width(), bottom - top);
        } else {
            // Side by side from the right edge: the area runs right to left.
            const int left = r.left() + r.width() * i / n;
            const int right = r.left() + r.width() * (i + 1) / n;
            // In right-to-left layout the strips are mirrored: with width 300 and 2 pages, page 0
            // gets x = 299 - 150 + 1 = 150, the right half.
            const int x = area->isRightToLeft() ? r.right() - right + 1 : left;
            w->setGeometry(x, r.top(), right - left, r.height());
        }
    }
}

} // namespace

WindowMenu::WindowMenu(QMdiArea *area, QMenu *menu) : QObject(menu), m_area(area), m_menu(menu)
{
    connect(menu, &QMenu::aboutToShow, this, &WindowMenu::rebuildList);
}

void WindowMenu::cascade()
{
    for (QMdiSubWindow *w : visiblePages(m_area)) {
        if (w->isMaximized())
            w->showNormal();
    }
    m_area->cascadeSubWindows();
}

void WindowMenu::tileHorizontal()
{
    // Named for the layout's look: the pages are stacked vertically, each as wide as the area.
    tile(m_area, Qt::Vertical);
}

void WindowMenu::tileVertical()
{
    tile(m_area, Qt::Horizontal);
}

void WindowMenu::rebuildList()
{
    // actions() returns a copy, so removing entries while looping is sound; deleteLater keeps an
    // entry alive if it is the one being triggered.
    for (QAction *a : m_menu->actions()) {
        if (a->property(kPageProperty).toBool()) {
            m_menu->removeAction(a);
            a->deleteLater();
        }
    }
    // The list counts every page, minimised or hidden ones too, unlike the arrangements; with no
    // page there is no separator.
    const QList<QMdiSubWindow *> pages = m_area->subWindowList(QMdiArea::CreationOrder);
    if (pages.isEmpty())
        return;
    QAction *separator = m_menu->addSeparator();
    separator->setProperty(kPageProperty, true);
    int number = 0;
    for (QMdiSubWindow *w : pages) {
        ++number;
        // A caption is a page's path or name: an "&" in it is text, not a mnemonic, and
        // it sits in an isolate so that a path keeps its slashes in place.
        QString caption = w->windowTitle();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // "&1" and upward give the first nine entries a digit mnemonic; the isolate keeps the
        // caption's direction apart from the number.
        QAction *entry = m_menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(quorvel::firstStrongIsolate(caption)));
        entry->setObjectName(QStringLiteral("mnuWindowPage%1").arg(number));
        entry->setProperty(kPageProperty, true);
        entry->setCheckable(true);
        // Only the current sub-window's entry is checked.
        entry->setChecked(w == m_area->currentSubWindow());
        // The page can close while the menu is built or open; the guarded pointer turns a stale
        // entry into a no-op.
        QPointer<QMdiSubWindow> page(w);
        connect(entry, &QAction::triggered, this, [this, page] {
            if (page)
                m_area->setActiveSubWindow(page);
        });
    }
}

} // namespace quorvel::shell
