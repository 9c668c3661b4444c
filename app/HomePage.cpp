/*
 * Builds the home page: an icon tile, the drop text and tagline, the open and make buttons, and a
 * list of recently opened archives, all in one column no wider than 600 pixels and centred in the
 * page. Every text and enabled state comes from ArchiveAppState. refresh runs once at construction
 * and again on each changed signal, so a new language or a task that starts or ends shows at once.
 * refreshRecent rebuilds the recent buttons only when the list differs from the one they were made
 * for, but sets their enabled state on every call.
 */
#include "app/HomePage.h"
#include "app/AppStyle.h"
#include "app/ArchiveAppState.h"
#include "app/DetachedTask.h"
#include "app/DisplayText.h"
#include "app/FlowLayout.h"
#include "app/Symbols.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorodorez {

// Each child is made with this page or the column as parent, so Qt deletes them all with the page.
HomePage::HomePage(ArchiveAppState &state, QWidget *parent)
    : QWidget(parent), m_state(&state), m_drop(new QLabel(this)), m_tagline(new QLabel(this)),
      m_open(new QPushButton(this)), m_make(new QPushButton(this)), m_recentTitle(new QLabel(this)),
      m_recent(new QWidget(this)) {
    setObjectName(QStringLiteral("homePage"));
    auto *column = new QWidget(this);
    column->setMaximumWidth(600);

    auto *tile = new QLabel(column);
    appstyle::setRole(tile, "tile");
    tile->setFixedSize(88, 88);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(symbolPixmap(Symbol::archive, appstyle::accent, 44, devicePixelRatioF()));

    m_drop->setObjectName(QStringLiteral("dropText"));
    appstyle::setRole(m_drop, "hero");
    m_drop->setAlignment(Qt::AlignCenter);
    m_drop->setWordWrap(true);
    m_tagline->setObjectName(QStringLiteral("tagline"));
    appstyle::setRole(m_tagline, "muted");
    m_tagline->setAlignment(Qt::AlignCenter);
    m_tagline->setWordWrap(true);

    m_open->setObjectName(QStringLiteral("openButton"));
    appstyle::setRole(m_open, "primary");
    m_open->setIcon(symbolIcon(Symbol::openFolder, Qt::white));
    m_make->setObjectName(QStringLiteral("makeButton"));
    m_make->setIcon(symbolIcon(Symbol::add, appstyle::mutedText));
    // Made without a parent because inner->addLayout below takes ownership of it.
    auto *buttons = new FlowLayout(nullptr, 10, Qt::AlignHCenter);
    buttons->addWidget(m_open);
    buttons->addWidget(m_make);

    auto *inner = new QVBoxLayout(column);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addWidget(tile, 0, Qt::AlignHCenter);
    inner->addSpacing(22);
    inner->addWidget(m_drop);
    inner->addSpacing(8);
    inner->addWidget(m_tagline);
    inner->addSpacing(26);
    inner->addLayout(buttons);
    m_recentTitle->setObjectName(QStringLiteral("recentTitle"));
    appstyle::setRole(m_recentTitle, "muted");
    m_recentTitle->setAlignment(Qt::AlignCenter);
    auto *recent = new QVBoxLayout(m_recent);
    recent->setContentsMargins(0, 0, 0, 0);
    recent->setSpacing(2);
    inner->addSpacing(26);
    inner->addWidget(m_recentTitle);
    inner->addSpacing(6);
    inner->addWidget(m_recent);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Horizontal stretches of 1, 100 and 1 give the column nearly all the width up to its maximum.
    // Vertical stretches of 2 above and 3 below set it a little above the middle.
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *centered = new QHBoxLayout;
    centered->addStretch(1);
    centered->addWidget(column, 100);
    centered->addStretch(1);
    layout->addStretch(2);
    layout->addLayout(centered);
    layout->addStretch(3);

    // m_state is a QPointer, so it reads null once the state object is destroyed. Each click
    // checks it before use.
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_open());
    });
    connect(m_make, &QPushButton::clicked, this, [this] {
        if (m_state)
            m_state->_showPage(2);
    });
    // The explicit call fills the texts at once, without waiting for the first change.
    connect(&state, &ArchiveAppState::changed, this, &HomePage::refresh);
    refresh();
}

void HomePage::refresh() {
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    m_drop->setText(state._t(QStringLiteral("drop")));
    m_tagline->setText(state._t(QStringLiteral("tagline")));
    m_open->setText(state._t(QStringLiteral("open")));
    m_make->setText(state._t(QStringLiteral("make")));
    // While the task model is busy, both buttons are off, so no second open or create can start
    // during a task.
    m_open->setEnabled(!state.taskModel().busy());
    m_make->setEnabled(!state.taskModel().busy());
    m_recentTitle->setText(state._t(QStringLiteral("recentArchives")));
    refreshRecent();
}

// One button per archive, named by its file name; the whole path is in its tooltip.
void HomePage::refreshRecent() {
    // Dereferences m_state unchecked; the only caller, refresh, has already returned when it is
    // null.
    const ArchiveAppState &state = *m_state;
    m_recentTitle->setVisible(!state.recentArchives().isEmpty());
    if (state.recentArchives() != m_recentShown) {
        m_recentShown = state.recentArchives();
        // Deleting the old buttons also removes them from m_recent's layout before the new ones
        // are added.
        qDeleteAll(m_recent->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly));
        for (const QString &path : std::as_const(m_recentShown)) {
            auto *button = new QPushButton(displaytext::visibleName(QFileInfo(path).fileName()), m_recent);
            button->setObjectName(QStringLiteral("recentArchive"));
            button->setFlat(true);
            button->setToolTip(displaytext::plainToolTip(displaytext::visibleName(path)));
            // path is captured by value, so each button keeps opening its own archive after
            // m_recentShown is replaced.
            connect(button, &QPushButton::clicked, this, [this, path] {
                if (m_state)
                    runDetached(m_state->_open(path));
            });
            m_recent->layout()->addWidget(button);
        }
    }
    // Runs outside the rebuild, because busy can change while the recent list stays the same.
    for (QPushButton *button : m_recent->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        button->setEnabled(!state.taskModel().busy());
}

} // namespace vorodorez
