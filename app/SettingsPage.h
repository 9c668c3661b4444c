#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vorodorez {

class ArchiveAppState;

// The language, where extraction goes, the privacy statement, and clearing the preview folders.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(ArchiveAppState &state, QWidget *parent = nullptr);

    // Where the optional account adds its entry, between the privacy statement and the cache button.
    QVBoxLayout *accountSlot() const { return m_accountSlot; }

private:
    void refresh();
    QWidget *extractionSection();
    QWidget *coloursSection();
    void refreshExtraction();

    QPointer<ArchiveAppState> m_state;
    QLabel *m_title;
    QComboBox *m_language;
    QLabel *m_privacy;
    QLabel *m_local;
    QVBoxLayout *m_accountSlot;
    QPushButton *m_accountEntry;
    QLabel *m_accountTitle;
    QLabel *m_accountLine;
    QPushButton *m_cache;
    QLabel *m_extractionTitle = nullptr;
    QList<QPushButton *> m_places; // in the order of ExtractionChoices::Place
    QLabel *m_extractionFolder = nullptr;
    QCheckBox *m_openAfterwards = nullptr;
    QLabel *m_policyTitle = nullptr;
    QList<QPushButton *> m_policies;
    QLabel *m_languageTitle = nullptr;
    QLabel *m_coloursTitle = nullptr;
    QList<QPushButton *> m_colours; // in the order of ExtractionChoices::Colours
};

} // namespace vorodorez
