#pragma once

#include <QFrame>
#include <QPointer>
#include <QToolButton>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorodorez {

class ArchiveAppState;
class ElidedLabel;

// One of the sidebar's pages: read as a tab of the page list.
class SidebarEntry : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

// The fixed column at the left: brand, product name, the four pages and the privacy note.
class Sidebar : public QFrame {
    Q_OBJECT
public:
    explicit Sidebar(ArchiveAppState &state, QWidget *parent = nullptr);
    void refresh();

private:
    QPointer<ArchiveAppState> m_state;
    QLabel *m_product;
    QList<QToolButton *> m_entries;
    QLabel *m_note;
    // The symbols follow the scheme: a current page's symbol in its text's colour.
    int m_symbolScheme = -1;
};

// Shown while a task runs: a thin bar, what it does ("Opening NAME…", "Working") or the percentage with the
// bytes, speed and time left, the member at hand, and Cancel.
class ProgressLine : public QWidget {
    Q_OBJECT
public:
    explicit ProgressLine(ArchiveAppState &state, QWidget *parent = nullptr);
    void refresh();

private:
    QPointer<ArchiveAppState> m_state;
    QProgressBar *m_bar;
    QLabel *m_text;
    ElidedLabel *m_member;
    QPushButton *m_cancel;
};

// The notice above the page, with "Open folder" after an extraction, "Show in folder" after a creation,
// and "Close".
class NoticeBanner : public QFrame {
    Q_OBJECT
public:
    explicit NoticeBanner(ArchiveAppState &state, QWidget *parent = nullptr);
    void refresh();

private:
    void showKind(bool failure);
    // Told to assistive technology once per notice, not at every redraw.
    QString m_announced;

    QPointer<ArchiveAppState> m_state;
    QLabel *m_symbol;
    QLabel *m_text;
    QPushButton *m_openFolder;
    QPushButton *m_extractAnyway;
    QPushButton *m_extractIntact;
    QPushButton *m_saveBack;
    QPushButton *m_close;
};

} // namespace vorodorez
