#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace vorodorez {

class ArchiveAppState;

// Builds a new archive from folders and files of one folder: sources, format, preset, volumes, optional
// password, start.
class CreatePage : public QWidget {
    Q_OBJECT
public:
    explicit CreatePage(ArchiveAppState &state, QWidget *parent = nullptr);

private:
    void refresh();
    void refreshSource();
    void refreshVolumes();
    void addVolumeRow(QLayout *layout, QWidget *column);

    QPointer<ArchiveAppState> m_state;
    QLabel *m_title;
    QPushButton *m_sourceFolder;
    QPushButton *m_sourceFile;
    QLabel *m_formatHeading;
    QList<QPushButton *> m_formats;
    QLabel *m_presetHeading;
    QList<QPushButton *> m_presets;
    QWidget *m_volumeRow = nullptr;
    QLabel *m_volumeHeading = nullptr;
    QList<QPushButton *> m_volumes; // "none" first, then the offered sizes
    QLineEdit *m_volumeTyped = nullptr;
    QWidget *m_passwordRow;
    QLabel *m_passwordLabel;
    QLineEdit *m_password;
    QAction *m_eye;
    QPushButton *m_start;
    // The sources last shown, and whether the first is a file (else a folder).
    QStringList m_shownSources;
    bool m_sourceIsFile = false;
};

} // namespace vorodorez
