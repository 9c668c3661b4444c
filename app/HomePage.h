#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vorodorez {

class ArchiveAppState;

// The first page: an invitation to drop an archive, with "Open archive" and "Create archive", and the
// archives opened last.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(ArchiveAppState &state, QWidget *parent = nullptr);

private:
    void refresh();
    void refreshRecent();

    QPointer<ArchiveAppState> m_state;
    QLabel *m_drop;
    QLabel *m_tagline;
    QPushButton *m_open;
    QPushButton *m_make;
    QLabel *m_recentTitle;
    QWidget *m_recent;
    // The list the recent buttons were made for.
    QStringList m_recentShown;
};

} // namespace vorodorez
