/*
 * Adds spelling entries to the top of a pop-up menu each time the menu is about to show. The
 * constructor hooks aboutToShow to fill(). fill() first removes what it added the last time, then
 * asks the surface for the misspelling under the menu and inserts the suggestions, the
 * add-to-dictionary action and a separator. m_items records exactly the actions this class
 * inserted, so clear() takes them out without touching the menu's own items.
 */
#include "spellingmenu.h"

#include <dhtmledit.h>
#include <spelling.h>

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace quorvel::shell {

SpellingMenu::SpellingMenu(QMenu *menu, std::function<DHTMLEdit *()> surfaceFor)
    : QObject(menu)
    , m_menu(menu)
    , m_surfaceFor(std::move(surfaceFor))
{
    // The surface is looked up at each showing rather than once, so the menu follows whichever
    // surface is current; with no callback it is treated as no surface.
    connect(menu, &QMenu::aboutToShow, this, [this] { fill(m_surfaceFor ? m_surfaceFor() : nullptr); });
}

void SpellingMenu::clear()
{
    for (QAction *a : std::as_const(m_items)) {
        m_menu->removeAction(a);
        a->deleteLater(); // may be the action being triggered
    }
    m_items.clear();
}

void SpellingMenu::fill(DHTMLEdit *surface)
{
    clear();
    if (!surface)
        return;
    const DHTMLEdit::Misspelling misspelling = surface->misspellingAtMenu();
    if (!misspelling.isValid())
        return;
    // Taken before any insertion, so every new action goes in front of the menu's original first
    // item and the entries keep the order they are added in; on an empty menu value(0) is null and
    // insertAction appends.
    QAction *first = m_menu->actions().value(0);
    QPointer<DHTMLEdit> guard(surface);
    const auto addItem = [&](const QString &text, const QString &name) {
        auto *a = new QAction(text, m_menu);
        a->setObjectName(name);
        m_menu->insertAction(first, a);
        m_items << a;
        return a;
    };
    // mid(0, kMaxSuggestions) keeps at most five; with fewer suggestions all of them are shown,
    // and with none only the dictionary entry and separator appear.
    const QStringList suggestions = misspelling.suggestions.mid(0, kMaxSuggestions);
    for (int i = 0; i < suggestions.size(); ++i) {
        const QString replacement = suggestions.at(i);
        QAction *a = addItem(replacement, QStringLiteral("extSpelling%1").arg(i));
        // The surface as context drops the connection when it is destroyed, and the guard also
        // skips the call if it is gone when the lambda runs.
        connect(a, &QAction::triggered, surface, [guard, replacement] {
            if (guard)
                guard->replaceMisspelling(replacement);
        });
    }
    QAction *add = addItem(QStringLiteral("إضافة إلى القاموس"), QStringLiteral("extAddToDictionary"));
    const QString word = misspelling.word;
    connect(add, &QAction::triggered, this, [word] { spelling::addUserWord(word); });
    QAction *separator = new QAction(m_menu);
    separator->setSeparator(true);
    separator->setObjectName(QStringLiteral("extSpellingSeparator"));
    m_menu->insertAction(first, separator);
    m_items << separator;
}

} // namespace quorvel::shell
