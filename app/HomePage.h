#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vorodorez {

class ArchiveAppState;

// The first page: an invitation to drop an archive, with "Open archive" and "Create archive".
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(ArchiveAppState &state, QWidget *parent = nullptr);

private:
    void refresh();

    QPointer<ArchiveAppState> m_state;
    QLabel *m_drop;
    QLabel *m_tagline;
    QPushButton *m_open;
    QPushButton *m_make;
};

} // namespace vorodorez
