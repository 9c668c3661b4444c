/*
 * Builds the page that lists an open archive's members: an empty view with an open button while
 * nothing is scanned, otherwise a scrolling view with title and totals, a way up and path bar,
 * action buttons, destination, safety line, encoding and conflict options, a find field and the
 * member table. The page keeps little state of its own: every change of ArchiveAppState calls
 * refresh, which picks the view, points the model at the session's folder or find text, mirrors
 * the session's selection into the table, then rewrites every text and enabled state. Input flows
 * the other way: buttons, table signals and the find field call the state's underscore methods,
 * and the longer ones run detached as tasks. A selection made in the table is handed to the state,
 * and m_tablePaths lets the refresh that follows skip laying that same selection again.
 */
#include "app/BrowsePage.h"
#include "app/AppStyle.h"
#include "app/ArchiveAppState.h"
#include "app/BrowseModel.h"
#include "app/BrowseTable.h"
#include "app/DisplayText.h"
#include "app/ElidedLabel.h"
#include "app/FlowLayout.h"
#include "app/PathBar.h"
#include "app/Symbols.h"
#include "engine/FilenameEncoding.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDrag>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorodorez {

namespace {

// Built once on the first call, so the encoding box's items, filled in makeArchiveView, and the
// indexes read back in its activated handler and in refreshTexts all refer to one list in one
// order.
const QStringList &encodingKeys() {
    static const QStringList keys = encodings::keys();
    return keys;
}

// An encoding in words: "Korean (CP949)"; "auto" names what it detected, when it re-read the names.
QString encodingText(const ArchiveAppState &state, const QString &key, const QString &detected) {
    // For the automatic key the text depends on detected: when find yields nothing for it, or
    // yields the automatic entry itself, the plain auto text shows; otherwise the detected
    // encoding's translated name and its label fill the encodingDetected text.
    if (key == encodings::automatic) {
        const std::optional<encodings::FilenameEncoding> found = encodings::find(detected);
        if (!found || found->key == encodings::automatic)
            return state._t(QStringLiteral("encodingAuto"));
        return state._t(QStringLiteral("encodingDetected"))
            .arg(state._t(QStringLiteral("encodingName_") + found->key), found->label);
    }
    // A key that find does not know still shows, with the key itself standing where the label
    // would go.
    const std::optional<encodings::FilenameEncoding> known = encodings::find(key);
    return state._t(QStringLiteral("encodingItem"))
        .arg(state._t(QStringLiteral("encodingName_") + key), known ? known->label : key);
}

// An archive without risks tells how many of its links it holds, all of them leading inside.
QString safetyLine(const ArchiveAppState &state, const FolderIndex &index, bool risky) {
    // Risks outrank links: a risky archive never gets the link count, whatever insideLinks says.
    if (risky)
        return state._t(QStringLiteral("risks"));
    // Example: 3 links gives the linksInside text with 3 in it, 1 gives the singular text, and 0
    // falls through to the plain safe text.
    const qsizetype links = index.insideLinks();
    if (links == 1)
        return state._t(QStringLiteral("oneLinkInside"));
    if (links > 1)
        return state._t(QStringLiteral("linksInside")).arg(links);
    return state._t(QStringLiteral("safe"));
}

// Said only when the names were not read as the archive stored them or as UTF-8.
QString readAsText(const ArchiveAppState &state, const QString &used) {
    // An empty result hides the note in refreshTexts. The call passes used as both key and
    // detected, and detected only matters for the automatic key, which has already returned here.
    if (used == encodings::automatic || used == encodings::utf8 || !encodings::find(used))
        return {};
    return state._t(QStringLiteral("encodingReadAs")).arg(encodingText(state, used, used));
}

// Pairs a conflict policy with the word key its item in the conflict box is translated from.
struct PolicyChoice {
    ConflictPolicy policy;
    const char *key;
};

// The order here is the conflict box's item order: item i stands for policyChoices[i], both when
// refreshTexts writes the texts and when the activated handler reads the choice.
constexpr PolicyChoice policyChoices[] = {
    {ConflictPolicy::skip, "skip"},
    {ConflictPolicy::replace, "replace"},
    {ConflictPolicy::keepBoth, "both"},
    {ConflictPolicy::newer, "newer"},
};

// Only the object name is set here; refreshTexts gives the text, so it follows the current
// language on each refresh.
QPushButton *actionButton(const char *objectName, QWidget *parent) {
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

// No margins, so rows nested in the page's layout line up with its edges.
QHBoxLayout *row(int spacing = 10) {
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A text field takes some keys the window binds (Ctrl+E moves to the line's end on this system): while it
// has the focus, the window's own shortcuts win over the field's editing keys.
class WindowKeysFirst : public QObject {
public:
    using QObject::QObject;

protected:
    // A ShortcutOverride reaches the field before the key does; a field that accepted it would
    // keep the key and the window's shortcut would never fire.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto *field = qobject_cast<QWidget *>(watched);
        // The event is read as a key event only after its type has been checked above.
        const QKeySequence keys(static_cast<QKeyEvent *>(event)->keyCombination());
        // Anything that is not a widget is left to its normal handling.
        if (!field)
            return false;
        // Only enabled actions in window context whose shortcut equals exactly this key sequence
        // take the key; any other key, plain letters included, goes on to the field as usual. The
        // window's actions are searched afresh on each event, so actions added later count too.
        for (const QAction *action : field->window()->findChildren<QAction *>()) {
            // Left unaccepted, the key goes on to the window's shortcut.
            if (action->shortcutContext() == Qt::WindowShortcut && action->isEnabled() &&
                action->shortcut() == keys)
                return true;
        }
        return false;
    }
};

// A label and its control as one piece, so a line that wraps never parts them.
QWidget *labelled(QLabel *label, QWidget *control, QWidget *parent) {
    // The pair is one widget, so the options flow layout moves label and control together as one
    // item.
    auto *pair = new QWidget(parent);
    QHBoxLayout *layout = row(8);
    // A little more room before the next pair on the same line.
    layout->setContentsMargins(0, 0, 14, 0);
    pair->setLayout(layout);
    layout->addWidget(label);
    layout->addWidget(control);
    return pair;
}

} // namespace

// m_views is made in the initialiser list because both views are added to it below; refresh runs
// last, once the model, table and find field built in makeArchiveView exist, since it uses all of
// them.
BrowsePage::BrowsePage(ArchiveAppState &state, QWidget *parent)
    : QWidget(parent), m_state(&state), m_views(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("browsePage"));
    // Both views are built up front; refresh only switches which one the stack shows.
    m_emptyView = makeEmptyView();
    // A low window scrolls the page rather than squeeze the member list below a few rows.
    m_archiveView = appstyle::scrollingPage(makeArchiveView(), this);
    m_views->addWidget(m_emptyView);
    m_views->addWidget(m_archiveView);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_views);
    connect(&state, &ArchiveAppState::changed, this, &BrowsePage::refresh);
    refresh();
}

// The view shown while no archive is scanned: a centred muted text above one open button, both
// worded by refresh.
QWidget *BrowsePage::makeEmptyView() {
    auto *view = new QWidget(this);
    m_emptyText = new QLabel(view);
    m_emptyText->setObjectName(QStringLiteral("emptyText"));
    appstyle::setRole(m_emptyText, "muted");
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    m_emptyOpen = actionButton("emptyOpenButton", view);
    appstyle::setRole(m_emptyOpen, "primary");
    m_emptyOpen->setIcon(symbolIcon(Symbol::openFolder, Qt::white));
    auto *layout = new QVBoxLayout(view);
    // Stretch 2 above and 3 below sets the text and button a little above the middle of the page.
    layout->addStretch(2);
    layout->addWidget(m_emptyText);
    layout->addSpacing(16);
    layout->addWidget(m_emptyOpen, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    // Stays usable while a task runs: a path chosen then is queued.
    connect(m_emptyOpen, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_open());
    });
    return view;
}

// Builds every control of the archive view, lays them out top to bottom, and wires them to the
// state; texts and enabled states are left to refreshTexts.
QWidget *BrowsePage::makeArchiveView() {
    auto *view = new QWidget(this);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    // Tight enough that a window of the smallest size still shows rows of the list below the options.
    layout->setSpacing(7);

    m_title = new ElidedLabel(view);
    m_title->setObjectName(QStringLiteral("archiveTitle"));
    appstyle::setRole(m_title, "title");
    m_totals = new QLabel(view);
    m_totals->setObjectName(QStringLiteral("totals"));
    appstyle::setRole(m_totals, "muted");
    // The totals beside the name, where a line of their own would cost the list a row.
    auto *heading = row(12);
    heading->addWidget(m_title, 1, Qt::AlignBaseline);
    heading->addWidget(m_totals, 0, Qt::AlignBaseline);
    layout->addLayout(heading);

    // Back button and path bar share one container so refreshTexts can hide both with a single
    // call.
    m_backRow = new QWidget(view);
    m_back = new QToolButton(m_backRow);
    m_back->setObjectName(QStringLiteral("backButton"));
    appstyle::setRole(m_back, "back");
    m_back->setIcon(symbolIcon(Symbol::back, appstyle::mutedText));
    m_back->setIconSize(QSize(18, 18));
    m_path = new PathBar(m_backRow);
    auto *back = row(6);
    m_backRow->setLayout(back);
    // Top alignment keeps the back button level with the first line of the path bar whenever the
    // bar grows taller than the button.
    back->addWidget(m_back, 0, Qt::AlignTop);
    back->addWidget(m_path, 1);
    layout->addWidget(m_backRow);

    m_extract = actionButton("extractButton", view);
    appstyle::setRole(m_extract, "primary");
    m_selected = actionButton("selectedButton", view);
    m_preview = actionButton("previewButton", view);
    m_test = actionButton("testButton", view);
    m_open = actionButton("openButton", view);
    auto *actions = new FlowLayout(nullptr, 8);
    for (QPushButton *button : {m_extract, m_selected, m_preview, m_test, m_open})
        actions->addWidget(button);
    layout->addLayout(actions);

    m_destination = new ElidedLabel(view);
    m_destination->setObjectName(QStringLiteral("destinationText"));
    m_choose = actionButton("chooseButton", view);
    auto *destination = row();
    destination->addWidget(m_destination, 1);
    destination->addWidget(m_choose);
    layout->addLayout(destination);

    m_safetySymbol = new QLabel(view);
    m_safetySymbol->setObjectName(QStringLiteral("safetySymbol"));
    m_safetyText = new QLabel(view);
    m_safetyText->setObjectName(QStringLiteral("safetyText"));
    m_ratio = new QLabel(view);
    m_ratio->setObjectName(QStringLiteral("ratioText"));
    appstyle::setRole(m_ratio, "muted");
    auto *safety = row(8);
    safety->addWidget(m_safetySymbol);
    safety->addWidget(m_safetyText, 1);
    safety->addWidget(m_ratio);
    layout->addLayout(safety);

    m_encodingLabel = new QLabel(view);
    m_encodingLabel->setObjectName(QStringLiteral("encodingLabel"));
    m_encoding = new QComboBox(view);
    m_encoding->setObjectName(QStringLiteral("encodingBox"));
    // Empty items, one per encoding key; refreshTexts fills their words, which depend on the
    // language and on what was detected.
    for (qsizetype i = 0; i < encodingKeys().size(); ++i)
        m_encoding->addItem(QString());
    // The label's mnemonic moves the focus to the box it names.
    m_encodingLabel->setBuddy(m_encoding);
    m_encodingNote = new QLabel(view);
    m_encodingNote->setObjectName(QStringLiteral("encodingNote"));
    appstyle::setRole(m_encodingNote, "muted");
    m_conflictLabel = new QLabel(view);
    m_conflictLabel->setObjectName(QStringLiteral("conflictLabel"));
    m_conflict = new QComboBox(view);
    m_conflict->setObjectName(QStringLiteral("conflictBox"));
    m_conflictLabel->setBuddy(m_conflict);
    // One empty item per policy choice, worded later in refreshTexts.
    for (int i = 0; i < int(std::size(policyChoices)); ++i)
        m_conflict->addItem(QString());
    auto *options = new FlowLayout(nullptr, 10);
    options->addWidget(labelled(m_encodingLabel, m_encoding, view));
    options->addWidget(m_encodingNote);
    options->addWidget(labelled(m_conflictLabel, m_conflict, view));
    layout->addLayout(options);

    auto *separator = new QFrame(view);
    appstyle::setRole(separator, "separator");
    layout->addWidget(separator);

    layout->addWidget(makeFindField(view));
    // The model belongs to the page, not to the table, and the table only views it.
    m_model = new BrowseModel(this);
    m_table = new BrowseTable(view);
    m_table->setModel(m_model);
    layout->addWidget(m_table, 1);
    m_selectionText = new QLabel(view);
    m_selectionText->setObjectName(QStringLiteral("selectionText"));
    appstyle::setRole(m_selectionText, "muted");
    layout->addWidget(m_selectionText);

    connect(m_back, &QToolButton::clicked, this, [this] {
        if (m_state)
            m_state->_goUp();
    });
    connect(m_path, &PathBar::segmentClicked, this, [this](qsizetype index) {
        if (m_state)
            m_state->_goToSegment(index);
    });
    connect(m_extract, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_extract());
    });
    connect(m_selected, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_extract(true));
    });
    connect(m_preview, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_extract(true, true));
    });
    connect(m_test, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_test());
    });
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_open());
    });
    connect(m_choose, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_chooseDestination());
    });
    // activated fires only on the user's own choice, so the setCurrentIndex calls in refreshTexts
    // never send the choice back to the state.
    connect(m_encoding, &QComboBox::activated, this, [this](int index) {
        if (m_state)
            m_state->_chooseEncoding(encodingKeys().value(index));
    });
    // The bounds check keeps an index outside the array, such as -1, from reading past
    // policyChoices.
    connect(m_conflict, &QComboBox::activated, this, [this](int index) {
        if (m_state && index >= 0 && index < int(std::size(policyChoices)))
            m_state->_chooseConflictPolicy(policyChoices[index].policy);
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BrowsePage::tableSelectionChanged);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &BrowsePage::showRowMenu);
    // A new folder drops the table's selection without a word; its first row is current, so Enter and
    // Space act on it before any arrow key.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // With m_tablePaths emptied, the next refreshSelection finds it differs from the session's
        // paths and lays the session's selection onto the new rows.
        m_tablePaths.clear();
        if (m_model->rowCount() > 0)
            m_table->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
    });
    // The row's path and whether it is a folder go to the state, which decides what activating it
    // means.
    connect(m_table, &BrowseTable::rowActivated, this, [this](int row) {
        if (m_state)
            m_state->_activateRow(m_model->pathAt(row), m_model->isFolderAt(row));
    });
    connect(m_table, &BrowseTable::upRequested, this, [this] {
        if (m_state)
            m_state->_goUp();
    });
    // The drag's extraction waits on the state, so it runs as a detached task rather than inside
    // the signal.
    connect(m_table, &BrowseTable::dragRequested, this, [this] { runDetached(dragOut()); });
    addChangeActions();
    orderTabStops();
    return view;
}

// Tab follows the page from top to bottom: up a folder and the path, the actions, the destination, the
// options, Find, then the list. Path segments come and go, so the order is laid again when they change.
void BrowsePage::orderTabStops() {
    QList<QWidget *> stops{m_back};
    stops += m_path->buttons();
    stops +=
        {m_extract, m_selected, m_preview, m_test, m_open, m_choose, m_encoding, m_conflict, m_find, m_table};
    // Each stop is chained to the one before it, so n stops make n-1 calls; the path bar's buttons
    // sit between the back button and Extract.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

// Delete and F2 while the member list has the focus; the actions are the table's own, so a context menu can
// show them as well.
void BrowsePage::addChangeActions() {
    // WidgetWithChildrenShortcut makes Delete and F2 act only while the focus is in the table, so
    // Delete in the find field still edits its text.
    m_deleteAction = new QAction(m_table);
    m_deleteAction->setObjectName(QStringLiteral("deleteAction"));
    m_deleteAction->setShortcut(QKeySequence::Delete);
    m_deleteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_renameAction = new QAction(m_table);
    m_renameAction->setObjectName(QStringLiteral("renameAction"));
    m_renameAction->setShortcut(Qt::Key_F2);
    m_renameAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_table->addAction(m_deleteAction);
    m_table->addAction(m_renameAction);
    connect(m_deleteAction, &QAction::triggered, this, [this] {
        if (m_state)
            runDetached(m_state->_deleteSelected());
    });
    connect(m_renameAction, &QAction::triggered, this, [this] {
        if (m_state)
            runDetached(m_state->_renameSelected());
    });
}

// Called for every state change and once from the constructor; the order of the steps below
// matters.
void BrowsePage::refresh() {
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    // Showing a null index makes the model drop rows that belong to an index no longer open, and
    // resetting m_selection drops the cached summary keyed on it.
    if (!state.session().scan() || !state.session().folderIndex()) {
        m_views->setCurrentWidget(m_emptyView);
        m_model->show(nullptr, QString());
        m_selection.reset();
        m_emptyText->setText(state._t(QStringLiteral("empty")));
        m_emptyOpen->setText(state._t(QStringLiteral("open")));
        return;
    }
    m_views->setCurrentWidget(m_archiveView);
    // The list takes the focus only when the session holds a different index than the one last
    // listed, not on every change while browsing.
    if (m_listedIndex != state.session().folderIndex()) {
        m_listedIndex = state.session().folderIndex();
        focusListSoon();
    }
    // The model ignores the same call repeated on the same index, so calling one of these on every
    // refresh costs nothing when nothing moved.
    if (state.session().findText().isEmpty())
        m_model->show(state.session().folderIndex(), state.session().folder());
    else
        m_model->showFound(state.session().folderIndex(), state.session().findText());
    // setText would put the cursor at the end and emit textChanged back to _find; comparing first
    // leaves the user's own typing untouched.
    if (m_find->text() != state.session().findText())
        m_find->setText(state.session().findText());
    // The selection comes before the texts: refreshTexts reads selectionState, which reads the
    // table's selected rows, so the table must already show the session's selection.
    refreshSelection();
    refreshTexts();
}

// Runs only after refresh has checked that the session has a scan and an index, so the index is
// dereferenced without a check.
void BrowsePage::refreshTexts() {
    const ArchiveAppState &state = *m_state;
    const FolderIndex &index = *state.session().folderIndex();
    const QString archive = state.session().path().value_or(QString());
    // The name is what follows the last slash: for "/a/b.zip" lastIndexOf gives 2 and mid(3) gives
    // "b.zip"; a path with no slash gives -1 + 1 = 0 and so the whole path.
    m_title->setFullText(displaytext::visibleName(archive.mid(archive.lastIndexOf(u'/') + 1)));
    // While finding, the count is of the members found, and says so.
    m_totals->setText(state.session().findText().isEmpty()
                          ? state.words()
                                .get(QStringLiteral("archiveTotals"), index.scan().entries.size())
                                .arg(ArchiveAppState::_size(index.unpackedBytes()))
                          : state.words().get(QStringLiteral("foundCount"), m_model->rowCount()));

    // Shown wherever there is a way up: a folder, or an archive around the open one.
    const bool inside = !state.session().folder().isEmpty() || !state.session().outerArchives().isEmpty();
    // Hidden while finding, since found rows come from many folders and no single way up applies.
    m_backRow->setVisible(inside && state.session().findText().isEmpty());
    m_find->setPlaceholderText(state._t(QStringLiteral("findPlaceholder")));
    m_find->setAccessibleName(state._t(QStringLiteral("findPlaceholder")));
    m_back->setToolTip(state._t(QStringLiteral("backFolder")));
    m_back->setAccessibleName(state._t(QStringLiteral("backFolder")));
    m_table->setAccessibleName(state._t(QStringLiteral("memberList")));
    if (m_path->setSegments(state._pathSegments()))
        orderTabStops();

    // A running task disables every action that could start another; selection further gates the
    // actions that need one.
    const bool idle = !state.taskModel().busy();
    const bool selected = !state.session().selectedPaths().isEmpty();
    m_extract->setText(state._t(QStringLiteral("extract")));
    m_extract->setEnabled(idle);
    m_selected->setText(state._t(QStringLiteral("selected")));
    m_selected->setEnabled(idle && selected);
    m_preview->setText(state._t(QStringLiteral("preview")));
    // Preview takes files only, so any folder in the selection disables it.
    m_preview->setEnabled(idle && selected && !selectionState().holdsFolder);
    m_test->setText(state._t(QStringLiteral("test")));
    m_test->setEnabled(idle);
    m_open->setText(state._t(QStringLiteral("open")));
    m_open->setEnabled(idle);
    m_deleteAction->setText(state._t(QStringLiteral("deleteMember")));
    m_deleteAction->setEnabled(idle && selected);
    m_renameAction->setText(state._t(QStringLiteral("renameMember")));
    // Rename needs exactly one selected path; none or several disable it.
    m_renameAction->setEnabled(idle && state.session().selectedPaths().size() == 1);

    m_destination->setFullText(state._t(QStringLiteral("destination")) + QStringLiteral(": ") +
                               state._destinationText());
    m_choose->setText(state._t(QStringLiteral("choose")));
    m_choose->setEnabled(idle);

    const bool risky = !index.scan().risks.isEmpty();
    const QString safetyKey = risky ? QStringLiteral("risks") : QStringLiteral("safe");
    // The key joins the safety word with the scheme's number, so the pixmap and the colour are
    // redrawn only when the risk state or the colour scheme changes, not on every refresh.
    const QString shows = safetyKey + QString::number(int(appstyle::scheme()));
    if (m_safetySymbol->property("shows").toString() != shows) {
        m_safetySymbol->setPixmap(symbolPixmap(risky ? Symbol::shield : Symbol::verifiedUser,
                                               risky ? appstyle::amber : appstyle::green, 20,
                                               devicePixelRatioF()));
        m_safetySymbol->setProperty("shows", shows);
        m_safetyText->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(appstyle::schemeColour(risky ? QStringLiteral("riskText") : QStringLiteral("safeText"))
                         .name()));
    }
    // The line itself is set on every refresh, since the link count and the language can change
    // without the key above changing.
    m_safetyText->setText(safetyLine(state, index, risky));
    m_ratio->setText(state._t(QStringLiteral("expansionRatio"))
                         .arg(displaytext::expansionRatio(index.scan().archiveSize, index.unpackedBytes())));

    m_encodingLabel->setText(state._t(QStringLiteral("encoding")));
    const QString used = index.scan().encoding;
    // What was detected is named only while the session's choice is automatic; under any other
    // choice the auto item shows its plain text.
    const QString detected = state.session().filenameEncoding() == encodings::automatic ? used : QString();
    for (int i = 0; i < int(encodingKeys().size()); ++i)
        m_encoding->setItemText(i, encodingText(state, encodingKeys().at(i), detected));
    // indexOf gives -1 for a key not in the list, and that leaves the box with no current item.
    m_encoding->setCurrentIndex(int(encodingKeys().indexOf(state.session().filenameEncoding())));
    const QString readAs = readAsText(state, used);
    m_encodingNote->setText(readAs);
    m_encodingNote->setVisible(!readAs.isEmpty());
    m_encoding->setEnabled(idle);
    m_conflictLabel->setText(state._t(QStringLiteral("conflict")));
    // Only the matching item becomes current; if no policy matches, the box keeps whichever item
    // it showed before.
    for (int i = 0; i < int(std::size(policyChoices)); ++i) {
        m_conflict->setItemText(i, state._t(QLatin1String(policyChoices[i].key)));
        if (policyChoices[i].policy == state.session().conflictPolicy())
            m_conflict->setCurrentIndex(i);
    }

    // The model's texts are handed over on each refresh so the header, tooltips and accessible
    // texts follow the current language.
    m_model->setHeaderTexts({state._t(QStringLiteral("nameCol")), state._t(QStringLiteral("size")),
                             state._t(QStringLiteral("packed")), state._t(QStringLiteral("modified"))});
    m_model->setEncryptedText(state._t(QStringLiteral("encryptedMember")));
    m_model->setKindTexts(state._t(QStringLiteral("kindFolder")), state._t(QStringLiteral("kindFile")));
    m_model->setRiskTexts({{ArchiveRisk::traversal, state._t(QStringLiteral("riskTraversal"))},
                           {ArchiveRisk::link, state._t(QStringLiteral("riskLink"))},
                           {ArchiveRisk::executable, state._t(QStringLiteral("riskProgram"))},
                           {ArchiveRisk::disguisedName, state._t(QStringLiteral("riskDisguised"))}});
}

// The window's Find (Ctrl+F) comes here; Escape empties it and shows the folder again.
QWidget *BrowsePage::makeFindField(QWidget *parent) {
    // Every keystroke goes to _find at once, and refresh then shows the found rows or the folder
    // again.
    m_find = new QLineEdit(parent);
    m_find->setObjectName(QStringLiteral("findField"));
    m_find->setClearButtonEnabled(true);
    // The filter is a child of the field, so it lives and dies with it.
    m_find->installEventFilter(new WindowKeysFirst(m_find));
    connect(m_find, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_state)
            m_state->_find(text);
    });
    // WidgetShortcut limits Escape to the field itself; clearing emits textChanged with no text,
    // which goes to _find like any edit.
    auto *clear = new QShortcut(QKeySequence(Qt::Key_Escape), m_find);
    clear->setContext(Qt::WidgetShortcut);
    connect(clear, &QShortcut::activated, m_find, &QLineEdit::clear);
    return m_find;
}

void BrowsePage::focusListSoon() {
    // After the window has shown the page: a hidden list cannot take the focus.
    QTimer::singleShot(0, m_table, [this] {
        // Checked again when the timer fires, since the page may have been hidden or the list
        // disabled in between; the table as the timer's context drops the call if the table is
        // gone.
        if (m_table->isVisible() && m_table->isEnabled())
            m_table->setFocus(Qt::OtherFocusReason);
    });
}

void BrowsePage::focusFind() {
    m_find->setFocus(Qt::ShortcutFocusReason);
    m_find->selectAll();
}

// Example: with the indicator on column 1 ascending, sortBy(1) sorts it descending; every other
// case, a new column or column 1 already descending, sorts ascending.
void BrowsePage::sortBy(int column) {
    const QHeaderView *header = m_table->horizontalHeader();
    const bool turn =
        header->sortIndicatorSection() == column && header->sortIndicatorOrder() == Qt::AscendingOrder;
    m_table->sortByColumn(column, turn ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// The header's indicator is what the table sorted by last.
int BrowsePage::sortColumn() const {
    return m_table->horizontalHeader()->sortIndicatorSection();
}

void BrowsePage::selectAllRows() {
    m_table->selectAll();
}

void BrowsePage::copySelectedPaths() {
    // One path per line, in the order the session keeps them.
    if (m_state && !m_state->session().selectedPaths().isEmpty())
        QGuiApplication::clipboard()->setText(m_state->session().selectedPaths().join(QLatin1Char('\n')));
}

// Builds a menu for the rows under the pointer; a point outside any row shows nothing.
void BrowsePage::showRowMenu(const QPoint &position) {
    const QModelIndex under = m_table->indexAt(position);
    if (!m_state || !under.isValid())
        return;
    // A click outside the selection selects that row alone, as a left click would.
    if (!m_table->selectionModel()->isRowSelected(under.row()))
        m_table->selectionModel()->select(under,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const ArchiveAppState &state = *m_state;
    const bool files = !selectionState().holdsFolder;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("rowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Every entry is also disabled while a task runs, and its step runs only if the state is still
    // there when chosen.
    const auto add = [&](const char *name, const char *key, bool enabled, std::function<void()> step) {
        QAction *action = menu->addAction(state._t(QLatin1String(key)));
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled && !state.taskModel().busy());
        // The step is moved into the connection, so each action owns its own copy after add
        // returns.
        connect(action, &QAction::triggered, this, [this, step = std::move(step)] {
            if (m_state)
                step();
        });
    };
    add("extractRowsAction", "selected", true, [this] { runDetached(m_state->_extract(true)); });
    add("previewRowsAction", "preview", files, [this] { runDetached(m_state->_extract(true, true)); });
    // A preview is what opening a member takes: it comes out through the same checks into a private
    // folder, and the default application opens it there.
    add("openRowsAction", "openWithDefault", files, [this] { runDetached(m_state->_extract(true, true)); });
    menu->addSeparator();
    add("copyPathAction", "copyPath", true, [this] { copySelectedPaths(); });
    // The table's own actions, so the menu shows the keys that reach them.
    menu->addSeparator();
    menu->addAction(m_deleteAction);
    menu->addAction(m_renameAction);
    // popup does not wait; WA_DeleteOnClose frees the menu once it closes, and the position is
    // mapped from the viewport, where indexAt read it.
    menu->popup(m_table->viewport()->mapToGlobal(position));
}

QCoro::Task<> BrowsePage::dragOut() {
    // The page may be destroyed while the extraction is awaited, so self is checked before any
    // member is touched afterwards.
    const QPointer<BrowsePage> self(this);
    if (!m_state)
        co_return;
    const std::optional<ArchiveAppState::DraggedFiles> files = co_await m_state->_extractForDrag();
    if (!self || !m_state || !files)
        co_return;
    // Let go while the files came out: a drag started now would stick to the pointer until the next click.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        m_state->_showNotice(m_state->_t(QStringLiteral("dragReleased")), files->folder);
        co_return;
    }
    auto *drag = new QDrag(m_table);
    auto *data = new QMimeData;
    data->setUrls(files->urls);
    drag->setMimeData(data);
    // Offers copying only; the drag object belongs to the table.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

// selectedRows comes in no set order; sorting by row gives the paths top to bottom as the table
// shows them.
QStringList BrowsePage::tableSelection() const {
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList paths;
    paths.reserve(rows.size());
    for (const QModelIndex &row : std::as_const(rows))
        paths.append(m_model->pathAt(row.row()));
    return paths;
}

void BrowsePage::tableSelectionChanged() {
    // refreshSelection sets this while it selects rows itself, so its own changes are not sent
    // back to the state as the user's.
    if (m_applyingSelection)
        return;
    m_tablePaths = tableSelection();
    if (m_state)
        m_state->_selectRows(m_tablePaths);
}

void BrowsePage::refreshSelection() {
    const ArchiveAppState &state = *m_state;
    QItemSelectionModel *selection = m_table->selectionModel();
    // Usually the table itself just made this selection; only otherwise is the folder searched.
    if (m_tablePaths != state.session().selectedPaths()) {
        m_applyingSelection = true;
        QItemSelection rows;
        int first = -1;
        for (const QString &path : state.session().selectedPaths()) {
            const int row = m_model->rowOfPath(path);
            if (row < 0)
                continue;
            rows.select(m_model->index(row, 0), m_model->index(row, BrowseModel::columnCount_ - 1));
            // first is the row of the first session path the model shows, which need not be the
            // topmost selected row.
            first = first < 0 ? row : first;
        }
        // ClearAndSelect with no rows clears the table's selection when none of the paths are
        // shown.
        selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (first >= 0) {
            selection->setCurrentIndex(m_model->index(first, 0), QItemSelectionModel::NoUpdate);
            m_table->scrollTo(m_model->index(first, 0));
        }
        m_applyingSelection = false;
        // Read back from the table: when some session paths have no row, m_tablePaths stays
        // unequal to the session's list, and the next refresh lays the selection again.
        m_tablePaths = tableSelection();
    }
    refreshSelectionSummary();
}

// The result is cached on the index, the folder with the find text, and the selected paths;
// holdsFolder and the selected bytes are worked out again only when one of these changes. The
// reference returned stays valid until the next recompute.
const BrowsePage::SelectionState &BrowsePage::selectionState() {
    const ArchiveAppState &state = *m_state;
    // Rows found in every folder are told apart from those of the folder itself.
    const QString shown = state.session().folder() + u'\n' + state.session().findText();
    if (m_selection && m_selection->index == state.session().folderIndex() && m_selection->folder == shown &&
        m_selection->paths == state.session().selectedPaths())
        return *m_selection;
    // The table shows the selection by now, found rows of other folders included.
    bool holdsFolder = false;
    for (const QModelIndex &row : m_table->selectionModel()->selectedRows())
        holdsFolder = holdsFolder || m_model->isFolderAt(row.row());
    m_selection = SelectionState{state.session().folderIndex(), shown, state.session().selectedPaths(),
                                 holdsFolder, state._selectedBytes()};
    return *m_selection;
}

void BrowsePage::refreshSelectionSummary() {
    const ArchiveAppState &state = *m_state;
    const SelectionState &now = selectionState();
    // Hidden while nothing is selected; otherwise the count and the total size of the selection
    // are shown.
    m_selectionText->setVisible(!now.paths.isEmpty());
    m_selectionText->setText(state.words().get(QStringLiteral("selectionSummary"), now.paths.size())
                                 .arg(ArchiveAppState::_size(now.bytes)));
}

} // namespace vorodorez
