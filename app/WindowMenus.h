#pragma once

#include "vorodorez_export.h"

#include <QMenuBar>
#include <QPointer>

#include <functional>

namespace vorodorez {

class ArchiveAppState;
class BrowsePage;

// The texts with a mnemonic each, none used twice: the first free letter of a text in Latin script,
// else "(&X)" after it with a free letter of its English text. A literal "&" stays one.
VORODOREZ_EXPORT QStringList withMnemonics(const QStringList &texts, const QStringList &englishTexts);

// The menu bar: File, Edit, View and Help. Its actions carry the window's shortcuts (Ctrl+O, Ctrl+W,
// Ctrl+E, Ctrl+Shift+E, Ctrl+Q, Ctrl+F, Alt+Up), so each key is bound once and the menus show it.
class WindowMenus : public QMenuBar {
    Q_OBJECT
public:
    WindowMenus(ArchiveAppState &state, BrowsePage *browse, QWidget *parent);

    // The titles and items in the interface language.
    void refresh();

private:
    QAction *addItem(QMenu *menu, const char *objectName, const char *textKey, const QKeySequence &keys,
                     std::function<void(ArchiveAppState &)> step);
    void addFileMenu();
    void addEditMenu();
    void addViewMenu();
    void addHelpMenu();
    void addSortMenu(QMenu *view);
    // Gives the menus' and items' texts their letters, in the interface language.
    void showTexts(const QList<QAction *> &actions, const QStringList &keys);

    QPointer<ArchiveAppState> m_state;
    QPointer<BrowsePage> m_browse;
    // Each menu and item with the catalogue key of its text.
    QList<std::pair<QMenu *, const char *>> m_menus;
    QList<std::pair<QAction *, const char *>> m_items;
    QMenu *m_sortMenu = nullptr;
    QList<QAction *> m_sortItems;
};

} // namespace vorodorez
