#pragma once

#include "engine/ArchiveModel.h"
#include "engine/ArchiveOutput.h"
#include "engine/ArchiveRequests.h"
#include "vorodorez_export.h"

#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace vorodorez {

// The engine facade: one per application, one child process at a time. Each operation runs as a job
// (engine/ArchiveJobs.h); these calls build its request and await it.
class VORODOREZ_EXPORT ArchiveCore : public QObject {
    Q_OBJECT
public:
    explicit ArchiveCore(QObject *parent = nullptr);
    ~ArchiveCore() override;

    QProcess *runningProcess() const { return m_runningProcess; }
    bool cancelRequested() const { return m_cancelRequested->load(); }
    // Read from work that runs off the event loop, so placing can stop between files; it outlives the
    // engine, which may go with the window while that work still runs.
    std::shared_ptr<const std::atomic<bool>> cancelFlag() const { return m_cancelRequested; }

    QCoro::Task<ArchiveScan> inspect(QString archivePath, QString encoding,
                                     std::optional<QString> password = std::nullopt);
    QCoro::Task<QString> test(QString archivePath, std::optional<QString> password = std::nullopt,
                              ProgressCallback onProgress = {});
    // selectedPaths names members or folders to take, each held to the rules of a selection made alone
    // (an unsafe archive yields only harmless single files); none takes the whole archive. They are
    // unpacked together into one staging folder and placed together, each below the destination as in
    // the archive. Without expansionAccepted, an extraction whose written bytes pass the expansion limit of a
    // scan that showed no such risk stops there and keeps nothing; a scan that showed it was consented to.
    QCoro::Task<QStringList> extract(QString archivePath, QString destination, QString encoding,
                                     ProgressCallback onProgress, std::optional<QString> password,
                                     ConflictPolicy policy, ArchiveScan scan, QStringList selectedPaths = {},
                                     bool expansionAccepted = false);
    // Like extract, but when the archiver reports damaged members it still places every staged file that
    // is intact: a listed member it did not report, of its listed size. Partial and damaged files never
    // land; they are named in the result. Any other failure ends it as it ends extract.
    QCoro::Task<IntactExtraction> extractIntact(QString archivePath, QString destination, QString encoding,
                                                ProgressCallback onProgress, std::optional<QString> password,
                                                ConflictPolicy policy, ArchiveScan scan,
                                                QStringList selectedPaths = {},
                                                bool expansionAccepted = false);
    // The CLI keeps the default and never replaces; the window replaces only a file whose replacing the
    // user confirmed in the save dialog.
    QCoro::Task<> create(QString source, QString output, QString format, ProgressCallback onProgress,
                         std::optional<QString> password, QString preset,
                         archiveoutput::Existing existing = archiveoutput::Existing::refuse);
    // Several files and folders of one parent folder, each under its own name. With volumeBytes, a ZIP or
    // 7z archive is written as volumes of that size: output.001, output.002, ... all placed, or none.
    QCoro::Task<> create(QStringList sources, QString output, QString format, ProgressCallback onProgress,
                         std::optional<QString> password, QString preset, archiveoutput::Existing existing,
                         qint64 volumeBytes = 0);

    // Changes to an archive that exists. Each works on a copy in a hidden folder beside the archive, tests
    // the changed copy and only then renames it over the original, keeping its permissions: a failure or a
    // cancel leaves the original as it was and nothing beside it. Split sets, ar and the formats the
    // archiver only reads are refused before anything starts. The password is the archive's own; an
    // encrypted ZIP or 7z needs it, and what is added is encrypted with it.

    // Adds files and folders into a folder of the archive (empty: its top). A source whose name is taken
    // there is settled by the policy: replaced, added under a free "name (n)", skipped, or replaced only
    // when newer. Links, special files and names the path rules refuse are never added.
    QCoro::Task<> addToArchive(QString archivePath, QStringList sources, QString intoFolder,
                               ConflictPolicy policy, std::optional<QString> password,
                               ProgressCallback onProgress = {});
    // Deletes members; a folder goes with everything below it.
    QCoro::Task<> deleteFromArchive(QString archivePath, QStringList members,
                                    std::optional<QString> password);
    // Gives a member or folder a new name in the same folder.
    QCoro::Task<> renameInArchive(QString archivePath, QString member, QString newName,
                                  std::optional<QString> password);
    // Puts the content of a file in place of one member's.
    QCoro::Task<> replaceInArchive(QString archivePath, QString member, QString file,
                                   std::optional<QString> password);

    QString extractionDirectory(const QString &archivePath,
                                const std::optional<QString> &chosen = std::nullopt) const;
    // Whether extract would take this selection out of an archive with unsafe entries: a harmless file,
    // never a folder, a link or a member with an unsafe path.
    static bool extractableFromUnsafe(const ArchiveScan &scan, const QString &selectedPath);
    // The selected paths extract would refuse out of an archive with unsafe entries, in the given order.
    static QStringList refusedFromUnsafe(const ArchiveScan &scan, const QStringList &selectedPaths);

    // Takes effect at once; callable also while nothing runs.
    void cancel();

    QString binaryPath() const;
    QString zstdPath() const;
    // The archive reader, the back end over libarchive (reader/).
    QString readerPath() const;

    // The expansion limit for an archive of that size: what an extraction may write before it stops.
    qint64 expansionLimit(qint64 archiveSize) const;
    // The limit's floor. Tests lower it so that they need not write gigabytes; nothing else changes it.
    void setExpansionFloor(qint64 bytes) { m_expansionFloor = bytes; }

    // Marks one operation from its start to its end. The cancel flag is cleared here, once, so a cancel
    // between two steps of the operation is still seen by the next; a second start is refused without
    // touching the running operation's flag.
    class Operation {
    public:
        explicit Operation(ArchiveCore *engine);
        ~Operation();
        Operation(const Operation &) = delete;
        Operation &operator=(const Operation &) = delete;

    private:
        QPointer<ArchiveCore> m_engine;
    };

private:
    // Sets the running-child handles and reads the operation mark (engine/ToolRunner.h).
    friend class ToolRunner;

    QPointer<QProcess> m_runningProcess;
    QPointer<QProcess> m_feedingProcess;
    std::shared_ptr<std::atomic<bool>> m_cancelRequested = std::make_shared<std::atomic<bool>>(false);
    bool m_operationRunning = false;
    qint64 m_expansionFloor;
};

} // namespace vorodorez
