/*
 * Builds the settings page, a column at most 720 pixels wide inside a scrolling page: language
 * box, colour chips, extraction place and existing-file policy chips, privacy card, account entry
 * and cache button. Every control forwards its click to ArchiveAppState through m_state, a
 * QPointer, and does nothing once that state is destroyed. The page keeps no texts or checked
 * states of its own: refresh runs on the state's changed signal and rewrites all of them from the
 * state. The choice tables are read by position both when the chips are made and in
 * refreshExtraction, so table order ties each chip to its value.
 */
#include "app/SettingsPage.h"
#include "app/AppStyle.h"
#include "app/ArchiveAppState.h"
#include "app/FlowLayout.h"
#include "app/Symbols.h"
#include "settings/AllowedValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vorodorez {

namespace {

// A button whose content is a layout of its own, and as large as that layout asks.
class EntryButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // The content is labels in a layout, which QPushButton's own hints leave out because they
    // count only its text and icon; the layout's hints make the button large enough to show those
    // labels.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QPushButton::sizeHint(); }
    QSize minimumSizeHint() const override {
        return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint();
    }
};

// Ties a place to its key, which serves both as the suffix of the chip's object name and as the
// translation key in refreshExtraction.
struct PlaceChoice {
    ExtractionChoices::Place place;
    const char *key;
};

// Chip i in m_places is made from entry i here, and refreshExtraction reads entry i again for it,
// so the entries' order is the chips' order on screen.
constexpr PlaceChoice placeChoices[] = {
    {ExtractionChoices::Place::besideArchive, "placeBeside"},
    {ExtractionChoices::Place::chosenFolder, "placeChosen"},
    {ExtractionChoices::Place::askEachTime, "placeAsk"},
};

struct PolicyChoice {
    ConflictPolicy policy;
    const char *key;
};

// The same pairing for the existing-file policies; keepBoth's chip is named policy-both and
// labelled by the key both.
constexpr PolicyChoice policyChoices[] = {
    {ConflictPolicy::skip, "skip"},
    {ConflictPolicy::replace, "replace"},
    {ConflictPolicy::keepBoth, "both"},
    {ConflictPolicy::newer, "newer"},
};

struct ColoursChoice {
    ExtractionChoices::Colours colours;
    const char *key;
};

constexpr ColoursChoice coloursChoices[] = {
    {ExtractionChoices::Colours::system, "schemeSystem"},
    {ExtractionChoices::Colours::light, "schemeLight"},
    {ExtractionChoices::Colours::dark, "schemeDark"},
};

// Checkable so that refresh can mark the chip of the current choice with setChecked.
QPushButton *choiceChip(const QString &objectName, QWidget *parent) {
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    appstyle::setRole(button, "chip");
    button->setCheckable(true);
    return button;
}

} // namespace

// Where smart extraction puts files, whether the result opens afterwards, and the policy for existing
// files: this device's own choices.
QWidget *SettingsPage::extractionSection() {
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_extractionTitle = new QLabel(section);
    appstyle::setRole(m_extractionTitle, "heading");
    layout->addWidget(m_extractionTitle);
    // Made without a parent: addLayout below adds it to the section's layout, which then owns it.
    auto *places = new FlowLayout(nullptr, 8);
    for (const PlaceChoice &choice : placeChoices) {
        QPushButton *button = choiceChip(QStringLiteral("place-") + QLatin1String(choice.key), section);
        // The chosen-folder chip always opens the folder dialog, even when a folder is already
        // set, because _chooseExtractionPlace refuses that place while the folder is empty;
        // cancelling the dialog leaves the place as it was.
        connect(button, &QPushButton::clicked, this, [this, place = choice.place] {
            if (!m_state)
                return;
            if (place == ExtractionChoices::Place::chosenFolder)
                runDetached(m_state->_chooseExtractionFolder());
            else
                m_state->_chooseExtractionPlace(place);
        });
        places->addWidget(button);
        m_places.append(button);
    }
    layout->addLayout(places);
    m_extractionFolder = new QLabel(section);
    m_extractionFolder->setObjectName(QStringLiteral("extractionFolderText"));
    // The folder is a path from the file dialog, so plain text shows it exactly as named, even
    // when it looks like markup.
    m_extractionFolder->setTextFormat(Qt::PlainText);
    appstyle::setRole(m_extractionFolder, "muted");
    layout->addWidget(m_extractionFolder);
    m_openAfterwards = new QCheckBox(section);
    m_openAfterwards->setObjectName(QStringLiteral("openAfterwardsBox"));
    // Unlike toggled, clicked is not emitted by the setChecked in refreshExtraction, so refreshing
    // never flips the choice again.
    connect(m_openAfterwards, &QCheckBox::clicked, this, [this] {
        if (m_state)
            m_state->_toggleOpenAfterwards();
    });
    layout->addWidget(m_openAfterwards);
    m_policyTitle = new QLabel(section);
    layout->addWidget(m_policyTitle);
    auto *policies = new FlowLayout(nullptr, 8);
    for (const PolicyChoice &choice : policyChoices) {
        QPushButton *button = choiceChip(QStringLiteral("policy-") + QLatin1String(choice.key), section);
        connect(button, &QPushButton::clicked, this, [this, policy = choice.policy] {
            if (m_state)
                m_state->_chooseDefaultPolicy(policy);
        });
        policies->addWidget(button);
        m_policies.append(button);
    }
    layout->addLayout(policies);
    return section;
}

// Light, dark, or as the desktop has it.
QWidget *SettingsPage::coloursSection() {
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_coloursTitle = new QLabel(section);
    appstyle::setRole(m_coloursTitle, "heading");
    layout->addWidget(m_coloursTitle);
    auto *chips = new FlowLayout(nullptr, 8);
    for (const ColoursChoice &choice : coloursChoices) {
        QPushButton *button = choiceChip(QStringLiteral("colours-") + QLatin1String(choice.key), section);
        connect(button, &QPushButton::clicked, this, [this, colours = choice.colours] {
            if (m_state)
                m_state->_chooseColours(colours);
        });
        chips->addWidget(button);
        m_colours.append(button);
    }
    layout->addLayout(chips);
    return section;
}

// Called only from refresh, after its check that m_state still exists, so the state is
// dereferenced here without a check of its own. For example, with askEachTime in the state only
// the third place chip is checked, and the folder label is hidden and emptied.
void SettingsPage::refreshExtraction() {
    const ArchiveAppState &state = *m_state;
    m_extractionTitle->setText(state._t(QStringLiteral("extractionPlace")));
    for (int i = 0; i < m_places.size(); ++i) {
        m_places[i]->setText(state._t(QLatin1String(placeChoices[i].key)));
        m_places[i]->setChecked(placeChoices[i].place == state.extraction().place);
    }
    const bool chosen = state.extraction().place == ExtractionChoices::Place::chosenFolder;
    m_extractionFolder->setVisible(chosen);
    m_extractionFolder->setText(chosen ? state.extraction().folder : QString());
    m_openAfterwards->setText(state._t(QStringLiteral("openAfterwards")));
    m_openAfterwards->setChecked(state.extraction().openAfterwards);
    m_policyTitle->setText(state._t(QStringLiteral("conflict")));
    m_coloursTitle->setText(state._t(QStringLiteral("appearance")));
    for (int i = 0; i < m_colours.size(); ++i) {
        m_colours[i]->setText(state._t(QLatin1String(coloursChoices[i].key)));
        m_colours[i]->setChecked(coloursChoices[i].colours == state.extraction().colours);
    }
    for (int i = 0; i < m_policies.size(); ++i) {
        m_policies[i]->setText(state._t(QLatin1String(policyChoices[i].key)));
        m_policies[i]->setChecked(policyChoices[i].policy == state.extraction().policy);
    }
}

// Most members are created without a parent and become children of the column when the layouts
// below take them in. m_accountEntry is an EntryButton so that the labels laid out in it set its
// size.
SettingsPage::SettingsPage(ArchiveAppState &state, QWidget *parent)
    : QWidget(parent), m_state(&state), m_title(new QLabel), m_language(new QComboBox), m_privacy(new QLabel),
      m_local(new QLabel), m_accountSlot(new QVBoxLayout), m_accountEntry(new EntryButton),
      m_accountTitle(new QLabel), m_accountLine(new QLabel), m_cache(new QPushButton) {
    setObjectName(QStringLiteral("settingsPage"));
    auto *column = new QWidget;
    column->setMaximumWidth(720);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    appstyle::setRole(m_title, "title");
    m_languageTitle = new QLabel;
    appstyle::setRole(m_languageTitle, "heading");
    // Links the heading to the box, so a mnemonic in the heading's text moves focus to the box.
    m_languageTitle->setBuddy(m_language);
    m_language->setObjectName(QStringLiteral("languageBox"));
    // Items are matched by position: the handler below turns the chosen index into
    // languageCodes().value(index), and refresh selects languageIndex of the current language, so
    // both lists are read as parallel.
    m_language->addItems(languageLabels());
    m_language->setMinimumWidth(220);
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto *privacyCard = new QFrame;
    appstyle::setRole(privacyCard, "card");
    auto *icon = new QLabel;
    // Drawn once, at the widget's pixel ratio when the page is built.
    icon->setPixmap(symbolPixmap(Symbol::privacy, appstyle::green, 24, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);
    m_privacy->setObjectName(QStringLiteral("privacyText"));
    m_privacy->setWordWrap(true);
    m_local->setObjectName(QStringLiteral("privacyLocalText"));
    appstyle::setRole(m_local, "muted");
    m_local->setWordWrap(true);
    auto *privacyTexts = new QVBoxLayout;
    privacyTexts->setSpacing(4);
    privacyTexts->addWidget(m_privacy);
    privacyTexts->addWidget(m_local);
    auto *privacy = new QHBoxLayout(privacyCard);
    privacy->setContentsMargins(16, 14, 16, 14);
    privacy->setSpacing(12);
    privacy->addWidget(icon, 0, Qt::AlignTop);
    privacy->addLayout(privacyTexts, 1);

    // The account entry: a person, the title and the account's state, an arrow at its end.
    m_accountEntry->setObjectName(QStringLiteral("accountEntry"));
    appstyle::setRole(m_accountEntry, "entry");
    m_accountEntry->setCursor(Qt::PointingHandCursor);
    auto *person = new QLabel;
    person->setPixmap(symbolPixmap(Symbol::person, appstyle::accent, 24, devicePixelRatioF()));
    auto *arrow = new QLabel;
    arrow->setPixmap(symbolPixmap(Symbol::forward, appstyle::mutedText, 18, devicePixelRatioF()));
    m_accountTitle->setObjectName(QStringLiteral("accountEntryTitle"));
    m_accountLine->setObjectName(QStringLiteral("accountEntryLine"));
    // The user name comes from the service: shown as the characters it is made of.
    m_accountLine->setTextFormat(Qt::PlainText);
    appstyle::setRole(m_accountLine, "muted");
    auto *accountTexts = new QVBoxLayout;
    accountTexts->setSpacing(4);
    accountTexts->addWidget(m_accountTitle);
    accountTexts->addWidget(m_accountLine);
    auto *entry = new QHBoxLayout(m_accountEntry);
    entry->setContentsMargins(16, 12, 14, 12);
    entry->setSpacing(12);
    entry->addWidget(person);
    entry->addLayout(accountTexts, 1);
    entry->addWidget(arrow);
    // Presses on the icons and texts pass through to the button underneath, so the whole entry is
    // one click target.
    for (QLabel *part : {person, arrow, m_accountTitle, m_accountLine})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_accountSlot->addWidget(m_accountEntry);

    m_cache->setObjectName(QStringLiteral("cacheButton"));

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(m_title);
    auto *language = new QVBoxLayout;
    language->setSpacing(8);
    language->addWidget(m_languageTitle);
    language->addWidget(m_language, 0, Qt::AlignLeft);
    layout->addLayout(language);
    layout->addWidget(coloursSection());
    layout->addWidget(extractionSection());
    layout->addWidget(privacyCard);
    m_accountSlot->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_accountSlot);
    layout->addWidget(m_cache, 0, Qt::AlignLeft);

    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *limited = new QHBoxLayout;
    // The column takes the row's extra width up to its 720-pixel limit; the zero-factor stretch
    // then takes the rest, so the column stays at the left.
    limited->addWidget(column, 1);
    limited->addStretch(0);
    outer->addLayout(limited);
    // The stretch under the row keeps the content at the top when the page is taller than it.
    outer->addStretch();
    auto *scrolled = new QVBoxLayout(this);
    scrolled->setContentsMargins(0, 0, 0, 0);
    scrolled->addWidget(appstyle::scrollingPage(page, this));

    // activated fires only on a user's choice, not on refresh's setCurrentIndex. An index beyond
    // languageCodes gives an empty string through value, which _chooseLanguage refuses.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        if (m_state)
            m_state->_chooseLanguage(languageCodes().value(index));
    });
    connect(m_accountEntry, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_accountDialog());
    });
    // Stays usable while a task runs, a running preview's folder included.
    connect(m_cache, &QPushButton::clicked, this, [this] {
        if (m_state)
            runDetached(m_state->_clearPreviewFiles());
    });
    // Connected before the first refresh, which fills every text before the state first changes.
    connect(&state, &ArchiveAppState::changed, this, &SettingsPage::refresh);
    refresh();
}

void SettingsPage::refresh() {
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    m_title->setText(state._t(QStringLiteral("settings")));
    m_language->setCurrentIndex(int(languageIndex(state.words().language())));
    m_privacy->setText(state._t(QStringLiteral("privacy")));
    m_local->setText(state._t(QStringLiteral("local")));
    const ArchiveAccount *account = state.account();
    m_accountTitle->setText(state._t(QStringLiteral("account")));
    // Shows the account's user name only when an account exists and is signed in; otherwise it
    // shows the translated accountOptional text.
    m_accountLine->setText(account && account->isSignedIn() ? *account->username()
                                                            : state._t(QStringLiteral("accountOptional")));
    // The entry's content is drawn by labels inside it: read as one button with its title and state.
    m_accountEntry->setAccessibleName(m_accountTitle->text());
    m_accountEntry->setAccessibleDescription(m_accountLine->text());
    m_languageTitle->setText(state._t(QStringLiteral("language")));
    m_cache->setText(state._t(QStringLiteral("cache")));
    // Runs last, so the extraction and colour texts follow the same language as the rest of the
    // page.
    refreshExtraction();
}

} // namespace vorodorez
