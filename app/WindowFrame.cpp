/*
 * Builds the three parts of the frame that follow the controller's state: the sidebar of pages,
 * the progress line of the running task and the banner with the last outcome. Each holds the state
 * through a QPointer and does nothing once the state is gone, in its click handlers as in
 * refresh(). The constructors only lay out widgets and wire clicks to the controller. All texts,
 * icons, visibility and checked states are set in refresh(), so a change of language or scheme
 * takes another refresh. The progress line and the banner read everything they show from the task
 * model.
 */
#include "app/WindowFrame.h"
#include "app/AccessibleWidgets.h"
#include "app/AppStyle.h"
#include "app/AppTexts.h"
#include "app/ArchiveAppState.h"
#include "app/DetachedTask.h"
#include "app/DisplayText.h"
#include "app/ElidedLabel.h"
#include "app/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorodorez {

namespace {

// A sidebar page: its catalogue key and its symbol. Its index in navigation is the page number
// passed to _showPage.
struct NavigationEntry {
    const char *key;
    Symbol symbol;
};

// The order matters: entry n opens page n, and refresh checks the last entry for any page outside
// 0..2.
constexpr NavigationEntry navigation[] = {
    {"home", Symbol::home},
    {"browse", Symbol::openFolder},
    {"create", Symbol::add},
    {"settings", Symbol::gear},
};

// The bar's range when the fraction is known, finer than whole percentages: 0.4567 becomes
// lround(456.7) = 457 of 1000.
constexpr int progressSteps = 1000;

// A name is shown up to this many characters, its middle left out beyond; the label elides it further.
constexpr qsizetype shownNameLength = 240;

// Keeps the first and last 120 UTF-16 units of a longer name, joined by an ellipsis, so a 300-unit
// name comes out 241 long; names of 240 or fewer pass unchanged.
QString shortened(const QString &name) {
    if (name.size() <= shownNameLength)
        return name;
    const qsizetype half = shownNameLength / 2;
    return name.first(half) + QStringLiteral("…") + name.last(half);
}

// The figures beside the bar: the percentage (or what the task does), then the bytes, speed and time left
// when the listing told the total.
QString progressFigures(const ArchiveAppState &state) {
    // Without a fraction, the text tells only what runs: the archive being opened when showOpening
    // named one, otherwise the plain working text.
    const TaskProgress &detail = state.taskModel().taskProgress();
    if (!state.taskModel().progress())
        return detail.opening() ? state._t(QStringLiteral("openingArchive"))
                                      .arg(displaytext::visibleName(shortened(*detail.opening())))
                                : state._t(QStringLiteral("working"));
    // Clamped here because the model keeps the step's fraction as it was given.
    QStringList parts{displaytext::percentage(std::clamp(*state.taskModel().progress(), 0.0, 1.0))};
    // Bytes appear only with a stated total, since TaskProgress fills bytesDone only then.
    if (detail.totalBytes() && detail.bytesDone())
        parts << state._t(QStringLiteral("bytesOfTotal"))
                     .arg(displaytext::byteCount(*detail.bytesDone()),
                          displaytext::byteCount(*detail.totalBytes()));
    // The rate is fed only when a total is known, and it stays silent until it has measured
    // enough, so speed and time left may be missing while the bytes already show.
    if (const std::optional<double> rate = detail.rate().bytesPerSecond())
        parts << state._t(QStringLiteral("transferRate")).arg(displaytext::byteCount(qint64(*rate)));
    if (detail.totalBytes())
        if (const std::optional<double> left = detail.rate().secondsLeft(*detail.totalBytes()))
            parts << state._t(QStringLiteral("timeLeft")).arg(displaytext::duration(*left));
    return parts.join(QStringLiteral(" · "));
}

} // namespace

// Builds the column once; the entries' texts, icons and checked states stay empty until refresh().
Sidebar::Sidebar(ArchiveAppState &state, QWidget *parent)
    : QFrame(parent), m_state(&state), m_product(new QLabel(this)), m_note(new QLabel(this)) {
    setObjectName(QStringLiteral("sidebar"));
    setFixedWidth(210);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 22, 14, 18);
    layout->setSpacing(4);

    auto *brand = new QLabel(apptexts::brand, this);
    appstyle::setRole(brand, "brand");
    QFont spaced = brand->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    brand->setFont(spaced);
    layout->addWidget(brand);
    appstyle::setRole(m_product, "product");
    m_product->setObjectName(QStringLiteral("productName"));
    m_product->setWordWrap(true);
    layout->addWidget(m_product);
    layout->addSpacing(22);

    // Each entry's click passes its index as the page number. The state may already be gone when a
    // click arrives, hence the check.
    for (int number = 0; number < int(std::size(navigation)); ++number) {
        auto *entry = new SidebarEntry(this);
        entry->setObjectName(QStringLiteral("nav%1").arg(number));
        appstyle::setRole(entry, "nav");
        entry->setCheckable(true);
        entry->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        entry->setIconSize(QSize(18, 18));
        entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        entry->setCursor(Qt::PointingHandCursor);
        connect(entry, &QToolButton::clicked, this, [this, number] {
            if (m_state)
                m_state->_showPage(number);
        });
        layout->addWidget(entry);
        m_entries.append(entry);
    }
    layout->addStretch();
    appstyle::setRole(m_note, "sidebarNote");
    m_note->setObjectName(QStringLiteral("localNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
}

void Sidebar::refresh() {
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    m_product->setText(state._t(QStringLiteral("name")));
    // Pages 0 to 2 check their own entry, and any other page number checks the last one, so
    // exactly one entry is always checked.
    const int shown = state.page() >= 0 && state.page() <= 2 ? state.page() : 3;
    // Icons are rebuilt only when the scheme differs from the one last drawn; starting at -1 makes
    // the first refresh build them.
    const bool schemeChanged = m_symbolScheme != int(appstyle::scheme());
    m_symbolScheme = int(appstyle::scheme());
    setAccessibleName(state._t(QStringLiteral("pages")));
    for (int number = 0; number < m_entries.size(); ++number) {
        if (schemeChanged)
            m_entries[number]->setIcon(symbolIcon(navigation[number].symbol, appstyle::mutedText,
                                                  appstyle::schemeColour(QStringLiteral("navCheckedText"))));
        m_entries[number]->setText(state._t(QLatin1String(navigation[number].key)));
        m_entries[number]->setChecked(number == shown);
    }
    m_note->setText(state._t(QStringLiteral("local")));
}

// The bar and the member label share the spare width, while the figures and Cancel keep their
// natural size.
ProgressLine::ProgressLine(ArchiveAppState &state, QWidget *parent)
    : QWidget(parent), m_state(&state), m_bar(new QProgressBar(this)), m_text(new QLabel(this)),
      m_member(new ElidedLabel(this)), m_cancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("progressLine"));
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setTextVisible(false);
    m_text->setObjectName(QStringLiteral("progressText"));
    appstyle::setRole(m_text, "muted");
    m_member->setObjectName(QStringLiteral("progressMember"));
    appstyle::setRole(m_member, "muted");
    m_cancel->setObjectName(QStringLiteral("cancelTaskButton"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_bar, 1);
    layout->addWidget(m_text);
    layout->addWidget(m_member, 1);
    layout->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_state)
            m_state->_cancelTask();
    });
}

// While no task runs, the line is hidden and left as it was; the next refresh during a task
// rewrites every part of it.
void ProgressLine::refresh() {
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    setVisible(state.taskModel().busy());
    if (!state.taskModel().busy())
        return;
    if (state.taskModel().progress()) {
        m_bar->setRange(0, progressSteps);
        m_bar->setValue(
            int(std::lround(std::clamp(*state.taskModel().progress(), 0.0, 1.0) * progressSteps)));
    } else {
        // An empty range makes the bar run back and forth.
        m_bar->setRange(0, 0);
    }
    QString text = progressFigures(state);
    // The member is the archive's bytes: one visible line, control characters shown as such.
    m_member->setFullText(displaytext::visibleName(shortened(state.taskModel().taskProgress().member())));
    // A batch says which archive of how many runs.
    if (const auto &batch = state.taskModel().batchPosition())
        text = state._t(QStringLiteral("batchPosition"))
                   .arg(QString::number(batch->index), QString::number(batch->count), batch->name) +
               QStringLiteral(" · ") + text;
    // The same line, batch prefix included, becomes the bar's accessible description, so a screen
    // reader hears what is shown.
    m_text->setText(text);
    m_cancel->setText(state._t(QStringLiteral("cancel")));
    m_bar->setAccessibleName(state._t(QStringLiteral("progress")));
    m_bar->setAccessibleDescription(text);
}

// The notice is plain, selectable text, so a file name in it is never read as markup and can be
// copied.
NoticeBanner::NoticeBanner(ArchiveAppState &state, QWidget *parent)
    : QFrame(parent), m_state(&state), m_symbol(new QLabel(this)), m_text(new QLabel(this)),
      m_openFolder(new QPushButton(this)), m_extractAnyway(new QPushButton(this)),
      m_extractIntact(new QPushButton(this)), m_saveBack(new QPushButton(this)),
      m_close(new QPushButton(this)) {
    setObjectName(QStringLiteral("banner"));
    m_symbol->setObjectName(QStringLiteral("noticeSymbol"));
    m_text->setObjectName(QStringLiteral("noticeText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_openFolder->setObjectName(QStringLiteral("openFolderButton"));
    m_extractAnyway->setObjectName(QStringLiteral("extractAnywayButton"));
    m_extractIntact->setObjectName(QStringLiteral("extractIntactButton"));
    m_saveBack->setObjectName(QStringLiteral("saveBackButton"));
    m_close->setObjectName(QStringLiteral("closeNoticeButton"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 10, 10);
    layout->setSpacing(8);
    layout->addWidget(m_symbol, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_openFolder);
    layout->addWidget(m_extractAnyway);
    layout->addWidget(m_extractIntact);
    layout->addWidget(m_saveBack);
    layout->addWidget(m_close);
    connect(m_openFolder, &QPushButton::clicked, this, [this] {
        if (m_state)
            m_state->_openLastOutputFolder();
    });
    connect(m_extractAnyway, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_extractAnyway());
    });
    connect(m_extractIntact, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_extractIntact());
    });
    connect(m_saveBack, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_saveBack());
    });
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (m_state)
            m_state->_closeNotice();
    });
}

void NoticeBanner::refresh() {
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    // With no notice, the banner hides and forgets what it announced, so the same text shown again
    // later is announced again.
    setVisible(state.taskModel().notice().has_value());
    if (!state.taskModel().notice()) {
        m_announced.clear();
        return;
    }
    showKind(state.taskModel().noticeIsFailure());
    m_text->setText(*state.taskModel().notice());
    // Each button shows only while the model holds what it acts on; the folder button's text key
    // comes with the notice that set the folder.
    m_openFolder->setVisible(state.taskModel().lastOutputFolder().has_value());
    m_openFolder->setText(state._t(state.taskModel().outputFolderKey()));
    m_extractAnyway->setVisible(static_cast<bool>(state.taskModel().offersExpansionRetry()));
    m_extractAnyway->setText(state._t(QStringLiteral("extractAnyway")));
    m_extractIntact->setVisible(static_cast<bool>(state.taskModel().offersIntactRetry()));
    m_extractIntact->setText(state._t(QStringLiteral("extractIntact")));
    m_saveBack->setVisible(state.taskModel().saveBackOffer().has_value());
    m_saveBack->setText(state._t(QStringLiteral("saveBack")));
    m_close->setText(state._t(QStringLiteral("close")));
    // Read out as an alert, once per notice.
    setAccessibleName(*state.taskModel().notice());
    // Compared by text, so two notices in a row with the same wording are announced once, unless
    // the banner was hidden between them.
    if (m_announced != *state.taskModel().notice()) {
        m_announced = *state.taskModel().notice();
        accessibility::announce(this);
    }
}

void NoticeBanner::showKind(bool failure) {
    // Colour alone does not tell them apart for everyone: the symbol differs too.
    m_symbol->setPixmap(symbolPixmap(failure ? Symbol::failure : Symbol::success,
                                     failure ? appstyle::red : appstyle::green, 20, devicePixelRatioF()));
    // The failure property drives the stylesheet, and a restyle is needed before a changed
    // property takes effect, so it is done only when the kind flips.
    if (property("failure").toBool() == failure)
        return;
    setProperty("failure", failure);
    style()->unpolish(this);
    style()->polish(this);
}

} // namespace vorodorez
