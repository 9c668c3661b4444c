/*
 * Builds the menu bar inside the window, whose items call into the controller and the browse page,
 * and labels every title and item from the catalogue with keyboard mnemonics. addItem records each
 * action with its text key in m_items, and each menu is kept with its key in m_menus. refresh()
 * walks these menu by menu and passes each group to showTexts, which translates the keys and lets
 * withMnemonics pick letters unique within the group. Actions are created with empty text, so
 * refresh() must run again after a language change; it also sets the sort checks from the browse
 * page's column.
 */
#include "app/WindowMenus.h"
#include "app/ArchiveAppState.h"
#include "app/BrowsePage.h"
#include "app/DetachedTask.h"

#include "settings/Words.h"

#include <QActionGroup>
#include <QMenu>

namespace vorodorez {

namespace {

// The sort menu's columns, in the list's order, with the catalogue keys of their headings.
constexpr const char *sortKeys[] = {"nameCol", "size", "packed", "modified"};

// Only digits and Latin letters count as mnemonic letters; a text in another script falls through
// to the appended form below.
bool typeable(QChar letter) {
    return letter.isDigit() || (letter.isLetter() && letter.script() == QChar::Script_Latin);
}

} // namespace

// Marks one letter of each text with '&', choosing the first typeable letter not yet used in the
// group, with case ignored. For example, "Open" and "Options" become "&Open" and "O&ptions". A
// text with no free letter gets "(&X)" appended. The letter comes from its English text, or else
// from the alphabet. If all 26 letters are used, the text stays unmarked.
QStringList withMnemonics(const QStringList &texts, const QStringList &englishTexts) {
    QString used;
    QStringList marked;
    for (qsizetype n = 0; n < texts.size(); ++n) {
        QString text = texts.at(n);
        // Literal ampersands are doubled first, so they show as text and are never read as the
        // mnemonic marker. They are not typeable, so they can never be chosen.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        qsizetype at = -1;
        for (qsizetype i = 0; i < text.size() && at < 0; ++i) {
            if (typeable(text.at(i)) && !used.contains(text.at(i).toLower()))
                at = i;
        }
        if (at >= 0) {
            used += text.at(at).toLower();
            text.insert(at, QLatin1Char('&'));
        } else {
            // Scripts typed through an input method get a Latin letter after the text, as their
            // desktops show it.
            const QString english = englishTexts.value(n) + QStringLiteral("abcdefghijklmnopqrstuvwxyz");
            // A missing English text leaves only the alphabet to pick from.
            for (const QChar letter : english) {
                if (typeable(letter) && !used.contains(letter.toLower())) {
                    used += letter.toLower();
                    text += QStringLiteral("(&") + letter.toUpper() + QLatin1Char(')');
                    break;
                }
            }
        }
        marked.append(text);
    }
    return marked;
}

WindowMenus::WindowMenus(ArchiveAppState &state, BrowsePage *browse, QWidget *parent)
    : QMenuBar(parent), m_state(&state), m_browse(browse) {
    setObjectName(QStringLiteral("menuBar"));
    // Inside the window on every system: the items act on this window's controller.
    setNativeMenuBar(false);
    addFileMenu();
    addEditMenu();
    addViewMenu();
    addHelpMenu();
    // The actions were all created with empty text; this first refresh labels them.
    refresh();
}

// Each item runs its step only while the state lives, and its shortcut works anywhere in the
// window. The text key is kept in m_items for refresh.
QAction *WindowMenus::addItem(QMenu *menu, const char *objectName, const char *textKey,
                              const QKeySequence &keys, std::function<void(ArchiveAppState &)> step) {
    QAction *action = menu->addAction(QString());
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, step = std::move(step)] {
        if (m_state)
            step(*m_state);
    });
    m_items.append({action, textKey});
    return action;
}

void WindowMenus::addFileMenu() {
    QMenu *file = addMenu(QString());
    file->setObjectName(QStringLiteral("fileMenu"));
    m_menus.append({file, "menuFile"});
    addItem(file, "openAction", "open", QKeySequence(Qt::CTRL | Qt::Key_O),
            [](ArchiveAppState &state) { runDetached(state._open()); });
    addItem(file, "closeArchiveAction", "closeArchive", QKeySequence(Qt::CTRL | Qt::Key_W),
            [](ArchiveAppState &state) { state._closeArchive(); });
    file->addSeparator();
    addItem(file, "extractAction", "extract", QKeySequence(Qt::CTRL | Qt::Key_E), [](ArchiveAppState &state) {
        // Extract, Extract selected and Test do nothing while no archive is open, though their
        // shortcuts stay live.
        if (state.session().path())
            runDetached(state._extract());
    });
    addItem(file, "extractSelectedAction", "selected", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
            [](ArchiveAppState &state) {
                if (state.session().path())
                    runDetached(state._extract(true));
            });
    addItem(file, "testAction", "test", {}, [](ArchiveAppState &state) {
        if (state.session().path())
            runDetached(state._test());
    });
    file->addSeparator();
    // Closes the window the bar belongs to rather than calling into the controller.
    addItem(file, "quitAction", "quit", QKeySequence(Qt::CTRL | Qt::Key_Q),
            [this](ArchiveAppState &) { window()->close(); });
}

void WindowMenus::addEditMenu() {
    QMenu *edit = addMenu(QString());
    edit->setObjectName(QStringLiteral("editMenu"));
    m_menus.append({edit, "menuEdit"});
    // No key of its own: Ctrl+A stays with the field or list that has the focus.
    addItem(edit, "selectAllAction", "selectAll", {}, [this](ArchiveAppState &) {
        if (m_browse)
            m_browse->selectAllRows();
    });
    // Find switches to the browse page before focusing its field, and only when an archive is
    // open.
    addItem(edit, "findAction", "findPlaceholder", QKeySequence(Qt::CTRL | Qt::Key_F),
            [this](ArchiveAppState &state) {
                if (!state.session().path() || !m_browse)
                    return;
                state._showPage(1);
                m_browse->focusFind();
            });
    addItem(edit, "copyPathAction", "copyPath", {}, [this](ArchiveAppState &) {
        if (m_browse)
            m_browse->copySelectedPaths();
    });
}

void WindowMenus::addViewMenu() {
    QMenu *view = addMenu(QString());
    view->setObjectName(QStringLiteral("viewMenu"));
    m_menus.append({view, "menuView"});
    // Entry n opens page n, in the same order as the sidebar.
    const std::pair<const char *, const char *> pages[] = {{"homeAction", "home"},
                                                           {"browseAction", "browse"},
                                                           {"createAction", "create"},
                                                           {"settingsAction", "settings"}};
    for (int page = 0; page < int(std::size(pages)); ++page)
        addItem(view, pages[page].first, pages[page].second, {},
                [page](ArchiveAppState &state) { state._showPage(page); });
    view->addSeparator();
    addSortMenu(view);
    view->addSeparator();
    // Up one folder, where the browse page shows one (its list takes Backspace itself).
    addItem(view, "upAction", "backFolder", QKeySequence(Qt::ALT | Qt::Key_Up), [](ArchiveAppState &state) {
        if (state.page() == 1)
            state._goUp();
    });
}

// The list's headings from the keyboard: a column chosen again turns its order round.
void WindowMenus::addSortMenu(QMenu *view) {
    m_sortMenu = view->addMenu(QString());
    m_sortMenu->setObjectName(QStringLiteral("sortMenu"));
    // The group makes the checks exclusive. Column 0 starts checked until refresh reads the browse
    // page's sort column.
    auto *group = new QActionGroup(m_sortMenu);
    for (int column = 0; column < int(std::size(sortKeys)); ++column) {
        QAction *action = m_sortMenu->addAction(QString());
        action->setObjectName(QStringLiteral("sortAction%1").arg(column));
        action->setCheckable(true);
        action->setChecked(column == 0);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, column] {
            if (m_browse)
                m_browse->sortBy(column);
        });
        m_sortItems.append(action);
    }
}

void WindowMenus::addHelpMenu() {
    QMenu *help = addMenu(QString());
    help->setObjectName(QStringLiteral("helpMenu"));
    m_menus.append({help, "menuHelp"});
    // The notice shows the product name followed by the version string given at build time.
    addItem(help, "aboutAction", "about", {}, [](ArchiveAppState &state) {
        state._showNotice(state._t(QStringLiteral("name")) + QLatin1Char(' ') +
                          QStringLiteral(VORODOREZ_VERSION));
    });
}

void WindowMenus::refresh() {
    if (!m_state)
        return;
    QList<QAction *> titles;
    QStringList titleKeys;
    // The menu titles form one mnemonic group, since they share the bar's Alt keys.
    for (const auto &[menu, key] : std::as_const(m_menus)) {
        titles.append(menu->menuAction());
        titleKeys.append(QLatin1String(key));
    }
    showTexts(titles, titleKeys);
    // Each menu's items form their own group, found by whether the menu holds the action. The sort
    // submenu joins the View group under the key sortBy.
    for (const auto &[menu, unused] : std::as_const(m_menus)) {
        QList<QAction *> items;
        QStringList keys;
        for (const auto &[action, key] : std::as_const(m_items)) {
            if (menu->actions().contains(action)) {
                items.append(action);
                keys.append(QLatin1String(key));
            }
        }
        if (menu->actions().contains(m_sortMenu->menuAction())) {
            items.append(m_sortMenu->menuAction());
            keys.append(QStringLiteral("sortBy"));
        }
        showTexts(items, keys);
    }
    QStringList sortTexts;
    // The sort columns are a separate group, lettered apart from the View menu's items.
    for (const char *key : sortKeys)
        sortTexts.append(QLatin1String(key));
    showTexts(m_sortItems, sortTexts);
    // Without the browse page, the checks keep whatever state they last had.
    if (m_browse)
        for (int column = 0; column < m_sortItems.size(); ++column)
            m_sortItems[column]->setChecked(m_browse->sortColumn() == column);
}

// Looks up each key in the current language and in English, the English only to supply fallback
// letters. actions and keys must have the same length and order.
void WindowMenus::showTexts(const QList<QAction *> &actions, const QStringList &keys) {
    const Words english(QStringLiteral("en"));
    QStringList texts;
    QStringList englishTexts;
    for (const QString &key : keys) {
        texts.append(m_state->_t(key));
        englishTexts.append(english.get(key));
    }
    const QStringList marked = withMnemonics(texts, englishTexts);
    for (qsizetype i = 0; i < actions.size(); ++i)
        actions[i]->setText(marked.at(i));
}

} // namespace vorodorez
