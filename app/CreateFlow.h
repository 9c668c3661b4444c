#pragma once

#include "engine/ArchiveOutput.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vorodorez {

class ArchiveAppState;

// Making a new archive: what goes into it, in which format, at which preset and in volumes of which size,
// then a save dialog and the archiver. The format and preset are stored with the preferences as they are
// chosen; the password is the window's shared one.
class CreateFlow : public QObject {
    Q_OBJECT
public:
    explicit CreateFlow(ArchiveAppState &window);

    // What the next archive holds: folders and files of one folder, each under its own name.
    const QStringList &sources() const { return m_sources; }
    const QString &format() const { return m_format; }
    const QString &preset() const { return m_preset; }
    // 0: one file; else the size of each volume of a ZIP or 7z archive.
    qint64 volumeBytes() const { return m_volumeBytes; }

    // What the next archive holds, as dropped or chosen.
    void chooseSources(QStringList sources);
    void chooseFormat(const QString &format);
    void choosePreset(const QString &preset);
    void chooseVolumeBytes(qint64 bytes);
    // The stored format and preset, taken as they are without storing them again; the window redraws once
    // with its other preferences.
    void restore(QString format, QString preset);

    // Asks where to save the archive, then makes it under the task's claim; nothing without sources or
    // when another task runs.
    QCoro::Task<> create();
    QCoro::Task<> chooseFolder();
    QCoro::Task<> chooseFile();

    static QString suggestedName(const QString &source, const QString &format);
    // Several sources are named after the folder that holds them.
    static QString suggestedName(const QStringList &sources, const QString &format);
    // Where the save dialog starts: the suggested name in the folder that holds the source.
    static QString suggestedPath(const QString &source, const QString &format);
    static QString suggestedPath(const QStringList &sources, const QString &format);
    // The chosen path with the format's ending added when its name lacks it ("notes" -> "notes.zip",
    // "notes.tar" -> "notes.tar.gz").
    static QString withEnding(const QString &path, const QString &format);
    // The bytes of the files in the sources, links not followed: what the archiver's percentage is of.
    static qint64 sourceBytes(const QStringList &sources);

Q_SIGNALS:
    // A choice changed; the pages redraw from the getters.
    void changed();

private:
    QCoro::Task<> createTask(QStringList sources, QString output, QString format,
                             std::optional<QString> password, QString preset,
                             archiveoutput::Existing existing, qint64 volumeBytes);
    // True once this flow or its window is gone or shut down: a step resumed after that does nothing.
    static bool gone(const QPointer<CreateFlow> &self);

    ArchiveAppState &m_window;
    QStringList m_sources;
    QString m_format = QStringLiteral("zip");
    QString m_preset = QStringLiteral("balanced");
    qint64 m_volumeBytes = 0;
};

} // namespace vorodorez
