#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vorodorez {

class ArchiveAppState;

// The language, the privacy statement, and clearing the preview folders.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(ArchiveAppState &state, QWidget *parent = nullptr);

    // Where the optional account adds its entry, between the privacy statement and the cache button.
    QVBoxLayout *accountSlot() const { return m_accountSlot; }

private:
    void refresh();

    QPointer<ArchiveAppState> m_state;
    QLabel *m_title;
    QComboBox *m_language;
    QLabel *m_privacy;
    QLabel *m_local;
    QVBoxLayout *m_accountSlot;
    QPushButton *m_cache;
};

} // namespace vorodorez
