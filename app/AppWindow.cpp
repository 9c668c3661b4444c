/*
 * Builds the window around the controller: a sidebar beside a content column of progress line,
 * notice banner and a stack of four pages, with the menus set as the layout's menu bar above both.
 * The controller's changed signal drives applyScheme and then refresh, so each state change first
 * re-checks the colour scheme and then updates the title, sidebar, progress line, banner, menus
 * and visible page. The controller's build makes the window once and hooks drops to the content
 * area, and each paint reports back so steps waiting for a frame can run.
 */
#include "app/AppWindow.h"
#include "app/AccessibleWidgets.h"
#include "app/AppStyle.h"
#include "app/ArchiveAppState.h"
#include "app/BrowsePage.h"
#include "app/CreatePage.h"
#include "app/DetachedTask.h"
#include "app/DisplayText.h"
#include "app/HomePage.h"
#include "app/SettingsPage.h"
#include "app/WindowFrame.h"
#include "app/WindowMenus.h"
#include "embedding/DesktopColours.h"
#include "embedding/DropTarget.h"
#include "embedding/EmbeddingView.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vorodorez {

AppWindow::AppWindow(ArchiveAppState *state, QWidget *parent)
    : QWidget(parent), m_state(state), m_sidebar(new Sidebar(*state, this)), m_content(new QWidget(this)),
      m_progress(new ProgressLine(*state, m_content)), m_banner(new NoticeBanner(*state, m_content)),
      m_pages(new QStackedWidget(m_content)), m_desktopColours(new DesktopColours(this)) {
    // From here on the window owns the controller, which goes last, after it has shut down.
    state->setParent(this);
    setObjectName(QStringLiteral("appWindow"));
    setAttribute(Qt::WA_StyledBackground);
    accessibility::install();
    // The desktop's palette is noted before the window puts its own in place.
    appstyle::desktopPaletteIsDark();
    // Before the pages are made: their redraws read the colours of the scheme in use.
    connect(state, &ArchiveAppState::changed, this, &AppWindow::applyScheme);
    // A desktop colour change re-applies the scheme and then redraws, so every page repaints with
    // the new colours; the redraw's own applyScheme call then returns early because the scheme
    // already matches.
    connect(m_desktopColours, &DesktopColours::changed, this, [this] {
        applyScheme();
        if (m_state)
            m_state->redraw();
    });
    // m_schemeApplied is still false here, so this first call always sets the palette and style
    // sheet, even when appstyle::scheme() already equals the result.
    applyScheme();
    setMinimumSize(760, 520);

    m_content->setObjectName(QStringLiteral("contentArea"));
    m_content->setAttribute(Qt::WA_StyledBackground);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(28, 16, 28, 14);
    content->setSpacing(10);
    content->addWidget(m_progress);
    content->addWidget(m_banner);
    content->addWidget(m_pages, 1);
    // The order of the pages is the index refresh chooses from: 0 home, 1 browse, 2 create, 3
    // settings.
    m_pages->addWidget(state->_home());
    // WindowMenus needs the browse page's own type; _browse always makes a BrowsePage, so the cast
    // does not come out null.
    auto *browse = qobject_cast<BrowsePage *>(state->_browse());
    m_pages->addWidget(browse);
    m_pages->addWidget(state->_createPage());
    m_pages->addWidget(state->_settings());

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_sidebar);
    layout->addWidget(m_content, 1);
    m_menus = new WindowMenus(*state, browse, this);
    layout->setMenuBar(m_menus);

    connect(state, &ArchiveAppState::changed, this, &AppWindow::refresh);
    refresh();
}

// Only widgets are deleted here; the controller is a child too but not a widget, so QObject's
// destructor deletes it afterwards, once it has been disposed and nothing shows it.
AppWindow::~AppWindow() {
    if (m_state)
        m_state->dispose();
    // The widgets go while the controller they show still exists.
    const QList<QWidget *> widgets = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(widgets);
}

void AppWindow::refresh() {
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    // Qt's own dialogs follow the interface language, which preferences or a user's choice can
    // change at any time.
    m_qtTranslations.use(state.words().language());
    showTitle();
    m_sidebar->refresh();
    m_progress->refresh();
    m_banner->refresh();
    m_menus->refresh();
    // Any page number outside 0 to 2 shows settings: page 1 shows browse, while -1 or 7 both give
    // index 3.
    m_pages->setCurrentIndex(state.page() >= 0 && state.page() <= 2 ? state.page() : 3);
}

void AppWindow::applyScheme() {
    if (!m_state)
        return;
    using Colours = ExtractionChoices::Colours;
    const Colours chosen = m_state->extraction().colours;
    const DesktopColours::Preference desktop = m_desktopColours->preference();
    // Dark when the user chose dark, or chose the system one and the desktop says dark, or says
    // nothing and its noted palette was dark; a light choice always gives light.
    const bool dark = chosen == Colours::dark ||
                      (chosen == Colours::system &&
                       (desktop == DesktopColours::Preference::dark ||
                        (desktop == DesktopColours::Preference::none && appstyle::desktopPaletteIsDark())));
    const appstyle::Scheme scheme = dark ? appstyle::Scheme::dark : appstyle::Scheme::light;
    // This runs on every changed signal, so it leaves the palette and style sheet alone unless the
    // scheme differs from the one in use.
    if (m_schemeApplied && scheme == appstyle::scheme())
        return;
    m_schemeApplied = true;
    appstyle::setScheme(scheme);
    QApplication::setPalette(appstyle::palette(scheme));
    setStyleSheet(appstyle::styleSheet());
}

void AppWindow::showTitle() {
    if (!m_state)
        return;
    // The title bar, where the system shows one, names the open archive and the product in the chosen
    // language.
    const QString product = m_state->_t(QStringLiteral("name"));
    const std::optional<QString> &archive = m_state->session().path();
    setWindowTitle(archive ? displaytext::visibleName(QFileInfo(*archive).fileName()) +
                                 QStringLiteral(" — ") + product
                           : product);
    // When the window is placed inside another top-level widget, that one carries the title
    // instead.
    if (QWidget *top = window(); top != this)
        top->setWindowTitle(windowTitle());
}

void AppWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // After a reparent the new top-level window gets the title at once, without waiting for a
    // state change.
    if (event->type() == QEvent::ParentChange)
        showTitle();
}

void AppWindow::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    // The controller learns a frame was painted and starts the steps queued by afterNextFrame.
    if (m_state)
        m_state->_framePainted();
}

QWidget *ArchiveAppState::build() {
    // Building twice returns the same window, so the drop target is attached and connected only
    // once.
    if (m_window)
        return m_window;
    m_window = new AppWindow(this);
    m_dialogHost.setWindow(m_window);
    if (m_view) {
        // Without a view or a DropTarget plugin the window takes no drops at all.
        if (DropTarget *drop = m_view->registry().plugin<DropTarget>()) {
            // Drops count on the content area only, never on the sidebar.
            drop->attach(m_window->contentArea());
            connect(drop, &DropTarget::dropped, this, &ArchiveAppState::_dropped);
        }
    }
    return m_window;
}

// Each call makes a new page; the window's constructor calls each once and the stack becomes its
// parent.
QWidget *ArchiveAppState::_home() {
    return new HomePage(*this);
}

QWidget *ArchiveAppState::_browse() {
    return new BrowsePage(*this);
}

QWidget *ArchiveAppState::_createPage() {
    return new CreatePage(*this);
}

QWidget *ArchiveAppState::_settings() {
    return new SettingsPage(*this);
}

} // namespace vorodorez
