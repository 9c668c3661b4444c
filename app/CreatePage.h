#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorodorez {

class ArchiveAppState;

// Builds a new archive from one folder or file: source, format, preset, optional password, start.
class CreatePage : public QWidget {
    Q_OBJECT
public:
    explicit CreatePage(ArchiveAppState &state, QWidget *parent = nullptr);

private:
    void refresh();
    void refreshSource();

    QPointer<ArchiveAppState> m_state;
    QLabel *m_title;
    QPushButton *m_sourceFolder;
    QPushButton *m_sourceFile;
    QLabel *m_formatHeading;
    QList<QPushButton *> m_formats;
    QLabel *m_presetHeading;
    QList<QPushButton *> m_presets;
    QWidget *m_passwordRow;
    QLabel *m_passwordLabel;
    QLineEdit *m_password;
    QAction *m_eye;
    QPushButton *m_start;
    // The source last shown, and whether it is a file (else a folder).
    std::optional<QString> m_shownSource;
    bool m_sourceIsFile = false;
};

} // namespace vorodorez
