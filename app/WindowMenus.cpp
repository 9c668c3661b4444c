#include "app/WindowMenus.h"
#include "app/ArchiveAppState.h"
#include "app/BrowsePage.h"
#include "app/DetachedTask.h"

#include <QCoreApplication>
#include <QMenu>

namespace vorodorez {

WindowMenus::WindowMenus(ArchiveAppState &state, BrowsePage *browse, QWidget *parent)
    : QMenuBar(parent), m_state(&state), m_browse(browse) {
    setObjectName(QStringLiteral("menuBar"));
    // Inside the window on every system: the items act on this window's controller.
    setNativeMenuBar(false);
    addFileMenu();
    addEditMenu();
    addViewMenu();
    addHelpMenu();
    refresh();
}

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
        if (state.currentArchive)
            runDetached(state._extract());
    });
    addItem(file, "testAction", "test", {}, [](ArchiveAppState &state) {
        if (state.currentArchive)
            runDetached(state._test());
    });
    file->addSeparator();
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
    addItem(edit, "findAction", "findPlaceholder", QKeySequence(Qt::CTRL | Qt::Key_F),
            [this](ArchiveAppState &state) {
                if (!state.currentArchive || !m_browse)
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
    const std::pair<const char *, const char *> pages[] = {{"homeAction", "home"},
                                                           {"browseAction", "browse"},
                                                           {"createAction", "create"},
                                                           {"settingsAction", "settings"}};
    for (int page = 0; page < int(std::size(pages)); ++page)
        addItem(view, pages[page].first, pages[page].second, {},
                [page](ArchiveAppState &state) { state._showPage(page); });
    view->addSeparator();
    // Up one folder, where the browse page shows one (its list takes Backspace itself).
    addItem(view, "upAction", "backFolder", QKeySequence(Qt::ALT | Qt::Key_Up), [](ArchiveAppState &state) {
        if (state.page == 1)
            state._goUp();
    });
}

void WindowMenus::addHelpMenu() {
    QMenu *help = addMenu(QString());
    help->setObjectName(QStringLiteral("helpMenu"));
    m_menus.append({help, "menuHelp"});
    addItem(help, "aboutAction", "about", {}, [](ArchiveAppState &state) {
        state._showNotice(state._t(QStringLiteral("name")) + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion());
    });
}

void WindowMenus::refresh() {
    if (!m_state)
        return;
    for (const auto &[menu, key] : std::as_const(m_menus))
        menu->setTitle(m_state->_t(QLatin1String(key)));
    for (const auto &[action, key] : std::as_const(m_items))
        action->setText(m_state->_t(QLatin1String(key)));
}

} // namespace vorodorez
