/*
 * Builds the page where a new archive is put together: two source buttons, format and preset
 * chips, a volume row, a password field and a start button, stacked in a column at most 720 wide
 * inside a scrolling page. Clicks and edits do not mark the page themselves; they hand the choice
 * to the state's create flow or password buffer. The state's changed signal drives refresh, which
 * rereads every choice from the state and sets texts, checked marks, visibility and enabled flags,
 * so the page looks the same whichever side made a choice. Each handler first checks m_state, a
 * QPointer that empties once the state is gone.
 */
#include "app/CreatePage.h"
#include "app/AppStyle.h"
#include "app/ArchiveAppState.h"
#include "app/CreateFlow.h"
#include "app/DisplayText.h"
#include "app/FlowLayout.h"
#include "app/Symbols.h"
#include "engine/VolumeSize.h"
#include "settings/AllowedValues.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace vorodorez {

namespace {

// A checkable chip with the chip role for the style sheet; the checked mark a click gives it is
// overwritten by refresh with what the state holds.
QPushButton *chip(const QString &objectName, QWidget *parent) {
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    appstyle::setRole(button, "chip");
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The button that holds the source is outlined; the style sheet reads the mark only when polished again.
void markChosen(QPushButton *button, bool chosen) {
    // Unchanged marks return early, so the repolish runs only when the outline really changes
    // rather than at every redraw.
    if (button->property("chosen").toBool() == chosen)
        return;
    button->setProperty("chosen", chosen);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

// Its text is set in refresh, so it follows the language of the state.
QLabel *heading(QWidget *parent) {
    auto *label = new QLabel(parent);
    appstyle::setRole(label, "heading");
    return label;
}

} // namespace

CreatePage::CreatePage(ArchiveAppState &state, QWidget *parent) : QWidget(parent), m_state(&state) {
    setObjectName(QStringLiteral("createPage"));
    auto *column = new QWidget;
    column->setMaximumWidth(720);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    m_title = new QLabel(column);
    appstyle::setRole(m_title, "title");
    layout->addWidget(m_title);
    layout->addSpacing(6);

    m_sourceFolder = new QPushButton(column);
    m_sourceFolder->setObjectName(QStringLiteral("sourceFolderButton"));
    appstyle::setRole(m_sourceFolder, "source");
    m_sourceFolder->setIcon(symbolIcon(Symbol::folder, appstyle::folderColor));
    m_sourceFolder->setIconSize(QSize(20, 20));
    m_sourceFile = new QPushButton(column);
    m_sourceFile->setObjectName(QStringLiteral("sourceFileButton"));
    appstyle::setRole(m_sourceFile, "source");
    m_sourceFile->setIcon(symbolIcon(Symbol::file, appstyle::fileColor));
    m_sourceFile->setIconSize(QSize(20, 20));
    layout->addWidget(m_sourceFolder);
    layout->addWidget(m_sourceFile);
    layout->addSpacing(10);

    m_formatHeading = heading(column);
    layout->addWidget(m_formatHeading);
    // The chip layout has no parent here; addLayout below hands it to the column's layout.
    auto *formats = new FlowLayout(nullptr, 8);
    // One chip per format in archiveFormats order; refresh finds a chip's format by the same index
    // in m_formats, so both orders must match.
    for (const QString &format : archiveFormats()) {
        QPushButton *button = chip(QStringLiteral("format-") + format, column);
        // Format chips read the upper-cased format name and are not translated, unlike the preset
        // chips whose text refresh sets.
        button->setText(format.toUpper());
        connect(button, &QPushButton::clicked, this, [this, format] {
            if (m_state)
                m_state->createFlow().chooseFormat(format);
        });
        formats->addWidget(button);
        m_formats.append(button);
    }
    layout->addLayout(formats);
    layout->addSpacing(10);

    m_presetHeading = heading(column);
    layout->addWidget(m_presetHeading);
    auto *presets = new FlowLayout(nullptr, 8);
    for (const QString &preset : compressionPresets()) {
        QPushButton *button = chip(QStringLiteral("preset-") + preset, column);
        // Each chip captures its own preset by value.
        connect(button, &QPushButton::clicked, this, [this, preset] {
            if (m_state)
                m_state->createFlow().choosePreset(preset);
        });
        presets->addWidget(button);
        m_presets.append(button);
    }
    layout->addLayout(presets);
    layout->addSpacing(10);
    addVolumeRow(layout, column);

    // The row is shown by refresh only for zip and 7z.
    m_passwordRow = new QWidget(column);
    m_passwordLabel = heading(m_passwordRow);
    m_password = new QLineEdit(m_passwordRow);
    m_password->setObjectName(QStringLiteral("createPasswordField"));
    // The label's mnemonic moves focus into the field.
    m_passwordLabel->setBuddy(m_password);
    m_password->setMaximumWidth(420);
    // The action sits inside the field at its end; its icon and text are set in refresh from
    // whether the password is visible.
    m_eye = new QAction(m_password);
    m_eye->setObjectName(QStringLiteral("createEyeAction"));
    m_password->addAction(m_eye, QLineEdit::TrailingPosition);
    auto *passwordLayout = new QVBoxLayout(m_passwordRow);
    passwordLayout->setContentsMargins(0, 0, 0, 10);
    passwordLayout->setSpacing(8);
    passwordLayout->addWidget(m_passwordLabel);
    passwordLayout->addWidget(m_password);
    layout->addWidget(m_passwordRow);

    m_start = new QPushButton(column);
    m_start->setObjectName(QStringLiteral("startButton"));
    appstyle::setRole(m_start, "primary");
    m_start->setIcon(symbolIcon(Symbol::archive, Qt::white));
    layout->addWidget(m_start, 0, Qt::AlignLeft);
    layout->addStretch();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(appstyle::scrollingPage(column, this));

    connect(m_sourceFolder, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->createFlow().chooseFolder());
    });
    connect(m_sourceFile, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->createFlow().chooseFile());
    });
    connect(m_password, &QLineEdit::textEdited, this, [this](const QString &text) {
        // textEdited fires only for the user's edits, not for setText, so refresh writing the
        // buffer back into the field does not loop back here.
        if (m_state)
            m_state->_editPassword(text);
    });
    connect(m_eye, &QAction::triggered, this, [this] {
        if (m_state)
            m_state->_togglePasswordVisible();
    });
    connect(m_start, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->createFlow().create());
    });
    connect(&state, &ArchiveAppState::changed, this, &CreatePage::refresh);
    // Draws the page once from the stored choices before any change arrives.
    refresh();
}

// The volume row: no split, the offered sizes, and a size typed in as the command line takes it.
void CreatePage::addVolumeRow(QLayout *layout, QWidget *column) {
    m_volumeRow = new QWidget(column);
    auto *rowLayout = new QVBoxLayout(m_volumeRow);
    rowLayout->setContentsMargins(0, 0, 0, 10);
    rowLayout->setSpacing(8);
    m_volumeHeading = heading(m_volumeRow);
    rowLayout->addWidget(m_volumeHeading);
    auto *chips = new FlowLayout(nullptr, 8);
    // 0 stands for no split and comes first; refreshVolumes rebuilds this same list and matches
    // chips to sizes by index.
    const QList<qint64> sizes = QList<qint64>{0} + volumesize::offered();
    for (const qint64 bytes : sizes) {
        QPushButton *button = chip(QStringLiteral("volume-%1").arg(bytes), m_volumeRow);
        connect(button, &QPushButton::clicked, this, [this, bytes] {
            if (!m_state)
                return;
            // Cleared before choosing: refreshVolumes checks no chip while the field holds text,
            // so the field must be empty when the resulting redraw runs for this chip to show
            // checked.
            m_volumeTyped->clear();
            m_state->createFlow().chooseVolumeBytes(bytes);
        });
        chips->addWidget(button);
        m_volumes.append(button);
    }
    m_volumeTyped = new QLineEdit(m_volumeRow);
    m_volumeTyped->setObjectName(QStringLiteral("volumeSizeField"));
    m_volumeTyped->setMinimumWidth(220);
    chips->addWidget(m_volumeTyped);
    // A size counts once it reads as one; until then the last valid choice stands.
    connect(m_volumeTyped, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!m_state)
            return;
        // Text that does not read as a size changes nothing.
        if (const std::optional<qint64> bytes = volumesize::fromText(text))
            m_state->createFlow().chooseVolumeBytes(*bytes);
    });
    rowLayout->addLayout(chips);
    layout->addWidget(m_volumeRow);
}

// Dereferences m_state unchecked; it is only called from refresh after that method's check.
void CreatePage::refreshVolumes() {
    const ArchiveAppState &state = *m_state;
    // Only zip and 7z are split into volumes; for other formats the whole row hides.
    m_volumeRow->setVisible(state.createFormat() == QStringLiteral("zip") ||
                            state.createFormat() == QStringLiteral("7z"));
    m_volumeHeading->setText(state._t(QStringLiteral("volumeSize")));
    const QList<qint64> sizes = QList<qint64>{0} + volumesize::offered();
    // A typed size governs: no chip is checked, even when the typed value equals an offered size.
    const bool typed = !m_volumeTyped->text().isEmpty();
    for (qsizetype i = 0; i < m_volumes.size(); ++i) {
        const qint64 bytes = sizes.value(i);
        // 0 reads as the translated no-split text; others as byte counts, e.g. 1048576 reads "1.0
        // MB".
        m_volumes[i]->setText(bytes == 0 ? state._t(QStringLiteral("volumeNone"))
                                         : displaytext::byteCount(bytes));
        m_volumes[i]->setChecked(!typed && bytes == state.createVolumeBytes());
        // Chips and field are disabled while a task runs, so the volume size cannot change
        // mid-task.
        m_volumes[i]->setEnabled(!state.taskModel().busy());
    }
    m_volumeTyped->setPlaceholderText(state._t(QStringLiteral("volumeTyped")));
    m_volumeTyped->setAccessibleName(state._t(QStringLiteral("volumeSize")));
    m_volumeTyped->setAccessibleDescription(m_volumeTyped->placeholderText());
    m_volumeTyped->setEnabled(!state.taskModel().busy());
}

void CreatePage::refreshSource() {
    const ArchiveAppState &state = *m_state;
    // Looked at on the disk once per choice, not at every redraw.
    if (state.createSources() != m_shownSources) {
        m_shownSources = state.createSources();
        // Only a single source can count as a file; several sources always show on the folder
        // button.
        m_sourceIsFile = m_shownSources.size() == 1 && QFileInfo(m_shownSources.constFirst()).isFile();
    }
    std::optional<QString> name;
    if (!m_shownSources.isEmpty()) {
        const QString &first = m_shownSources.constFirst();
        // "/Users/ann/Photos/" reads "Photos"; a path without a segment, such as "/", is shown
        // whole.
        name = displaytext::lastSegment(first).value_or(first);
        if (m_shownSources.size() > 1)
            name = state.words().get(QStringLiteral("sourcesMore"), m_shownSources.size() - 1).arg(*name);
    }
    // The tool tip lists every source, one per line; no sources give an empty tip.
    const QString tip = displaytext::plainToolTip(m_shownSources.join(QLatin1Char('\n')));
    // The source shows on the button of its kind (a selection on the folder's); the other one offers the
    // choice.
    const bool onFolder = name && !m_sourceIsFile;
    const bool onFile = name && m_sourceIsFile;
    m_sourceFolder->setText(onFolder ? *name : state._t(QStringLiteral("source")));
    m_sourceFolder->setToolTip(onFolder ? tip : QString());
    m_sourceFile->setText(onFile ? *name : state._t(QStringLiteral("sourceFile")));
    m_sourceFile->setToolTip(onFile ? tip : QString());
    markChosen(m_sourceFolder, onFolder);
    markChosen(m_sourceFile, onFile);
}

// Returns at once once the state is gone, so no widget reads a dead state.
void CreatePage::refresh() {
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    const bool idle = !state.taskModel().busy();
    m_title->setText(state._t(QStringLiteral("make")));
    refreshSource();
    // Both source buttons, and the start button below, are disabled while a task runs.
    m_sourceFolder->setEnabled(idle);
    m_sourceFile->setEnabled(idle);

    m_formatHeading->setText(state._t(QStringLiteral("format")));
    for (int i = 0; i < m_formats.size(); ++i)
        m_formats[i]->setChecked(archiveFormats().value(i) == state.createFormat());
    m_presetHeading->setText(state._t(QStringLiteral("preset")));
    for (int i = 0; i < m_presets.size(); ++i) {
        // A preset's name is also its translation key.
        const QString preset = compressionPresets().value(i);
        m_presets[i]->setText(state._t(preset));
        m_presets[i]->setChecked(preset == state.createPreset());
    }

    refreshVolumes();
    // The same two formats that allow volumes allow a password.
    const bool encryptable =
        state.createFormat() == QStringLiteral("zip") || state.createFormat() == QStringLiteral("7z");
    m_passwordRow->setVisible(encryptable);
    m_passwordLabel->setText(state._t(QStringLiteral("password")));
    // Written only when it differs, because setText moves the cursor to the end and clears undo,
    // which would disturb typing.
    if (m_password->text() != state.passwordBuffer())
        m_password->setText(state.passwordBuffer());
    m_password->setEchoMode(state.passwordVisible() ? QLineEdit::Normal : QLineEdit::Password);
    // While the password shows, the icon is the crossed eye: the action offers to hide it.
    m_eye->setIcon(
        drawnSymbol(state.passwordVisible() ? Symbol::eyeCrossed : Symbol::eye, appstyle::mutedText));
    m_eye->setText(
        state._t(state.passwordVisible() ? QStringLiteral("hidePassword") : QStringLiteral("showPassword")));

    m_start->setText(state._t(QStringLiteral("start")));
    // Start needs both an idle task model and at least one source.
    m_start->setEnabled(idle && !state.createSources().isEmpty());
}

} // namespace vorodorez
