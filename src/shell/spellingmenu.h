#pragma once

#include <QList>
#include <QObject>

#include <functional>

class DHTMLEdit;
class QAction;
class QMenu;

namespace quorvel::shell {

// The spelling part of a pop-up menu: when the right click fell on a misspelt word, up to
// five suggestions at the top (each replaces the word), then "إضافة إلى القاموس", then
// a separator before the menu's own items. Filled each time the menu is about to show,
// from the surface that surfaceFor() gives (nullptr: nothing to add).
class SpellingMenu : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxSuggestions = 5;

    SpellingMenu(QMenu *menu, std::function<DHTMLEdit *()> surfaceFor);

    void fill(DHTMLEdit *surface);

private:
    void clear();

    QMenu *m_menu;
    std::function<DHTMLEdit *()> m_surfaceFor;
    QList<QAction *> m_items;
};

} // namespace quorvel::shell
