#include "app/BrowsePage.h"
#include "app/AppStyle.h"
#include "app/ArchiveAppState.h"
#include "app/BrowseModel.h"
#include "app/BrowseTable.h"
#include "app/DisplayText.h"
#include "app/ElidedLabel.h"
#include "app/FlowLayout.h"
#include "app/Symbols.h"
#include "engine/FilenameEncoding.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorodorez {

namespace {

const QStringList &encodingKeys() {
    static const QStringList keys = encodings::keys();
    return keys;
}

// An encoding in words: "Korean (CP949)"; "auto" names what it detected, when it re-read the names.
QString encodingText(const ArchiveAppState &state, const QString &key, const QString &detected) {
    if (key == encodings::automatic) {
        const std::optional<encodings::FilenameEncoding> found = encodings::find(detected);
        if (!found || found->key == encodings::automatic)
            return state._t(QStringLiteral("encodingAuto"));
        return state._t(QStringLiteral("encodingDetected"))
            .arg(state._t(QStringLiteral("encodingName_") + found->key), found->label);
    }
    const std::optional<encodings::FilenameEncoding> known = encodings::find(key);
    return state._t(QStringLiteral("encodingItem"))
        .arg(state._t(QStringLiteral("encodingName_") + key), known ? known->label : key);
}

// Said only when the names were not read as the archive stored them or as UTF-8.
QString readAsText(const ArchiveAppState &state, const QString &used) {
    if (used == encodings::automatic || used == encodings::utf8 || !encodings::find(used))
        return {};
    return state._t(QStringLiteral("encodingReadAs")).arg(encodingText(state, used, used));
}

struct PolicyChoice {
    ConflictPolicy policy;
    const char *key;
};

constexpr PolicyChoice policyChoices[] = {
    {ConflictPolicy::skip, "skip"},
    {ConflictPolicy::replace, "replace"},
    {ConflictPolicy::keepBoth, "both"},
    {ConflictPolicy::newer, "newer"},
};

QPushButton *actionButton(const char *objectName, QWidget *parent) {
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QHBoxLayout *row(int spacing = 10) {
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A label and its control as one piece, so a line that wraps never parts them.
QWidget *labelled(QLabel *label, QWidget *control, QWidget *parent) {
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

BrowsePage::BrowsePage(ArchiveAppState &state, QWidget *parent)
    : QWidget(parent), m_state(&state), m_views(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("browsePage"));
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

QWidget *BrowsePage::makeArchiveView() {
    auto *view = new QWidget(this);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    m_title = new ElidedLabel(view);
    m_title->setObjectName(QStringLiteral("archiveTitle"));
    appstyle::setRole(m_title, "title");
    m_totals = new QLabel(view);
    m_totals->setObjectName(QStringLiteral("totals"));
    appstyle::setRole(m_totals, "muted");
    layout->addWidget(m_title);
    layout->addWidget(m_totals);

    m_backRow = new QWidget(view);
    m_back = new QToolButton(m_backRow);
    m_back->setObjectName(QStringLiteral("backButton"));
    appstyle::setRole(m_back, "back");
    m_back->setIcon(symbolIcon(Symbol::back, appstyle::text));
    m_back->setIconSize(QSize(18, 18));
    m_folder = new ElidedLabel(m_backRow);
    m_folder->setObjectName(QStringLiteral("folderText"));
    auto *back = row(6);
    m_backRow->setLayout(back);
    back->addWidget(m_back);
    back->addWidget(m_folder, 1);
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
    layout->addSpacing(4);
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
    for (qsizetype i = 0; i < encodingKeys().size(); ++i)
        m_encoding->addItem(QString());
    m_encodingNote = new QLabel(view);
    m_encodingNote->setObjectName(QStringLiteral("encodingNote"));
    appstyle::setRole(m_encodingNote, "muted");
    m_conflictLabel = new QLabel(view);
    m_conflictLabel->setObjectName(QStringLiteral("conflictLabel"));
    m_conflict = new QComboBox(view);
    m_conflict->setObjectName(QStringLiteral("conflictBox"));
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

    m_model = new BrowseModel(this);
    m_table = new BrowseTable(view);
    m_table->setModel(m_model);
    layout->addWidget(m_table, 1);

    connect(m_back, &QToolButton::clicked, this, [this] {
        if (m_state)
            m_state->_goUp();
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
    connect(m_encoding, &QComboBox::activated, this, [this](int index) {
        if (m_state)
            m_state->_chooseEncoding(encodingKeys().value(index));
    });
    connect(m_conflict, &QComboBox::activated, this, [this](int index) {
        if (m_state && index >= 0 && index < int(std::size(policyChoices)))
            m_state->_chooseConflictPolicy(policyChoices[index].policy);
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (m_state && current.isValid())
                    m_state->_selectRow(m_model->pathAt(current.row()));
            });
    connect(m_table, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (m_state && index.isValid())
            m_state->_selectRow(m_model->pathAt(index.row()));
    });
    connect(m_table, &BrowseTable::rowActivated, this, [this](int row) {
        if (m_state)
            m_state->_activateRow(m_model->pathAt(row), m_model->isFolderAt(row));
    });
    connect(m_table, &BrowseTable::upRequested, this, [this] {
        if (m_state)
            m_state->_goUp();
    });
    addChangeActions();
    return view;
}

// Delete and F2 while the member list has the focus; the actions are the table's own, so a context menu can
// show them as well.
void BrowsePage::addChangeActions() {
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

void BrowsePage::refresh() {
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    if (!state.currentScan || !state.folderIndex) {
        m_views->setCurrentWidget(m_emptyView);
        m_model->show(nullptr, QString());
        m_selection.reset();
        m_emptyText->setText(state._t(QStringLiteral("empty")));
        m_emptyOpen->setText(state._t(QStringLiteral("open")));
        return;
    }
    m_views->setCurrentWidget(m_archiveView);
    m_model->show(state.folderIndex, state.currentFolder);
    refreshSelection();
    refreshTexts();
}

void BrowsePage::refreshTexts() {
    const ArchiveAppState &state = *m_state;
    const FolderIndex &index = *state.folderIndex;
    const QString archive = state.currentArchive.value_or(QString());
    m_title->setFullText(archive.mid(archive.lastIndexOf(u'/') + 1));
    m_totals->setText(QString::number(index.scan().entries.size()) + QStringLiteral(" · ") +
                      ArchiveAppState::_size(index.unpackedBytes()));

    m_backRow->setVisible(!state.currentFolder.isEmpty());
    m_back->setToolTip(state._t(QStringLiteral("backFolder")));
    m_folder->setFullText(state.currentFolder);

    const bool idle = !state.busy;
    const bool selected = state.selectedPath.has_value();
    m_extract->setText(state._t(QStringLiteral("extract")));
    m_extract->setEnabled(idle);
    m_selected->setText(state._t(QStringLiteral("selected")));
    m_selected->setEnabled(idle && selected);
    m_preview->setText(state._t(QStringLiteral("preview")));
    m_preview->setEnabled(idle && selected && !selectedIsFolder());
    m_test->setText(state._t(QStringLiteral("test")));
    m_test->setEnabled(idle);
    m_open->setText(state._t(QStringLiteral("open")));
    m_open->setEnabled(idle);
    m_deleteAction->setText(state._t(QStringLiteral("deleteMember")));
    m_deleteAction->setEnabled(idle && selected);
    m_renameAction->setText(state._t(QStringLiteral("renameMember")));
    m_renameAction->setEnabled(idle && selected);

    m_destination->setFullText(state._t(QStringLiteral("destination")) + QStringLiteral(": ") +
                               state._destination());
    m_choose->setText(state._t(QStringLiteral("choose")));
    m_choose->setEnabled(idle);

    const bool risky = !index.scan().risks.isEmpty();
    const QString safetyKey = risky ? QStringLiteral("risks") : QStringLiteral("safe");
    if (m_safetySymbol->property("shows").toString() != safetyKey) {
        m_safetySymbol->setPixmap(symbolPixmap(risky ? Symbol::shield : Symbol::verifiedUser,
                                               risky ? appstyle::amber : appstyle::green, 20,
                                               devicePixelRatioF()));
        m_safetySymbol->setProperty("shows", safetyKey);
        m_safetyText->setStyleSheet(
            QStringLiteral("color: %1;").arg((risky ? appstyle::amber : appstyle::green).name()));
    }
    m_safetyText->setText(state._t(safetyKey));
    m_ratio->setText(displaytext::expansionRatio(index.scan().archiveSize, index.unpackedBytes()));

    m_encodingLabel->setText(state._t(QStringLiteral("encoding")));
    const QString used = index.scan().encoding;
    const QString detected = state.filenameEncoding == encodings::automatic ? used : QString();
    for (int i = 0; i < int(encodingKeys().size()); ++i)
        m_encoding->setItemText(i, encodingText(state, encodingKeys().at(i), detected));
    m_encoding->setCurrentIndex(int(encodingKeys().indexOf(state.filenameEncoding)));
    const QString readAs = readAsText(state, used);
    m_encodingNote->setText(readAs);
    m_encodingNote->setVisible(!readAs.isEmpty());
    m_encoding->setEnabled(idle);
    m_conflictLabel->setText(state._t(QStringLiteral("conflict")));
    for (int i = 0; i < int(std::size(policyChoices)); ++i) {
        m_conflict->setItemText(i, state._t(QLatin1String(policyChoices[i].key)));
        if (policyChoices[i].policy == state.conflictPolicy)
            m_conflict->setCurrentIndex(i);
    }

    m_model->setHeaderTexts({state._t(QStringLiteral("nameCol")), state._t(QStringLiteral("size")),
                             state._t(QStringLiteral("packed")), state._t(QStringLiteral("modified"))});
    m_model->setEncryptedText(state._t(QStringLiteral("encryptedMember")));
}

void BrowsePage::refreshSelection() {
    const ArchiveAppState &state = *m_state;
    QItemSelectionModel *selection = m_table->selectionModel();
    const int current = selection->currentIndex().isValid() ? selection->currentIndex().row() : -1;
    if (!state.selectedPath) {
        if (current >= 0 || selection->hasSelection())
            selection->clear();
        return;
    }
    // Usually the table itself just selected this row; only otherwise is the folder searched.
    if (current >= 0 && m_model->pathAt(current) == *state.selectedPath && selection->isRowSelected(current))
        return;
    const int row = m_model->rowOfPath(*state.selectedPath);
    if (row < 0) {
        selection->clear();
        return;
    }
    const QModelIndex target = m_model->index(row, 0);
    selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(target);
}

bool BrowsePage::selectedIsFolder() {
    const ArchiveAppState &state = *m_state;
    const SelectionState now{state.folderIndex, state.currentFolder, state.selectedPath, false};
    if (m_selection && m_selection->index == now.index && m_selection->folder == now.folder &&
        m_selection->path == now.path)
        return m_selection->isFolder;
    m_selection = now;
    const int current = m_table->currentIndex().isValid() ? m_table->currentIndex().row() : -1;
    if (state.selectedPath && current >= 0 && m_model->pathAt(current) == *state.selectedPath)
        m_selection->isFolder = m_model->isFolderAt(current);
    else
        m_selection->isFolder = state._selectedIsFolder();
    return m_selection->isFolder;
}

} // namespace vorodorez
