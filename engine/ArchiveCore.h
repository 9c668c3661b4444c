#pragma once

#include "engine/ArchiveModel.h"
#include "engine/ArchiveOutput.h"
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

// How far a running task is: the fraction done, and the member at hand when the tool names one. The member is
// the archive's bytes as the tool printed them (possibly shortened), read as UTF-8 with replacement: text to
// show, never a path or anything to decide on.
struct ProgressStep {
    double fraction = 0;
    QString member;
};
using ProgressCallback = std::function<void(const ProgressStep &)>;

// A child whose standard output becomes the standard input of a run's child: a decompressor feeding an
// archiver, so a compressed tar is read as it streams instead of being written out first.
struct ToolFeed {
    QString executable;
    QStringList arguments;
    bool progressOnErrors = false; // its standard error carries "N%" progress
    QStringList readablePaths;     // what it decompresses; it writes only to the pipe
};

// One child run of the tool runner. Named fields stand in for the runner's optional inputs.
struct ToolRun {
    QStringList arguments;
    std::optional<QString> executable;       // default: binaryPath()
    std::optional<QString> workingDirectory; // default: the program's current folder
    std::optional<QString> password;         // written to standard input, then one line feed
    // How often the child asks for the password: each time it gets it again. Updating an archive whose
    // names are encrypted asks once to open it and once for what it writes.
    int passwordPrompts = 1;
    ProgressCallback onProgress;
    std::optional<QProcessEnvironment> environment; // default: the program's own, unchanged
    // When set, standard output goes here as raw chunks instead of into the result; only the lines
    // the failure rules look at are kept, so huge listings never sit whole in memory.
    std::function<void(QByteArrayView)> onOutput;
    std::optional<ToolFeed> feed;
    // The largest file the child may write; past it the kernel stops the child.
    std::optional<qint64> fileSizeLimit;
    // Where the kernel can confine children (engine/ChildSandbox.h), the child reads only these files and
    // folders besides the system's own and its program's folder, and writes only below these folders.
    QStringList readablePaths;
    QStringList writableFolders;
};

// The inner tar of a compressed tar stream, in a folder the caller must delete.
struct TarStage {
    QString folder;
    QString tarFile;
};

// A re-decoding of ZIP member names: the encoding key and one name per entry, in entry order.
struct ZipNameRepair {
    QString encoding;
    QStringList names;
};

// The engine facade: one per application, one child process at a time.
// What an extraction of a damaged archive placed, and the members it left out as damaged.
struct IntactExtraction {
    QStringList placed;
    QStringList damaged;
};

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

    // Safety rules; the per-member, size and count rules live in SafetyRules.h.
    static bool _safePath(const QString &path);
    static bool _isLink(const QString &attributes);

    // Split volumes: the absolute path of the file to read, or a missing-volume failure.
    QCoro::Task<QString> _resolveFirstVolume(QString path);

    // Compressed tar streams.
    static bool _isTarStream(const QString &path);
    // A gzip stream whose stored name ends in ".ar": the ar reader needs that inner file on disk.
    static bool _holdsArPayload(const QString &path);
    // Writes the inner file out, in a new folder under parentFolder (default: the temporary folder); no file
    // of it may grow past sizeLimit when one is given.
    QCoro::Task<TarStage> _materializeTar(QString path, std::optional<qint64> sizeLimit = std::nullopt,
                                          QString parentFolder = {});

    // The ar reader: a complete scan for a file that starts with the ar signature, none otherwise.
    QCoro::Task<std::optional<ArchiveScan>> _inspectAr(QString file);

    // Listing and testing an archive whose first volume is resolved, inside an operation already begun.
    QCoro::Task<ArchiveScan> _inspectResolved(QString resolved, QString encoding,
                                              std::optional<QString> password);
    QCoro::Task<QString> _testResolved(QString resolved, std::optional<QString> password,
                                       ProgressCallback onProgress = {});

    // Listing.
    QCoro::Task<ArchiveScan> _inspectSingle(QString path, QString encoding, std::optional<QString> password);
    static QStringList _encodingArgs(const QString &encoding);
    static QStringList _encodingArgsForArchive(const QString &path, const QString &encoding);
    QCoro::Task<std::optional<ZipNameRepair>> _repairZipNames(QString path, QList<ArchiveEntry> entries,
                                                              QString encoding);

    // Extraction steps. Destination paths stay byte-exact (engine/BytePaths.h).
    static QString _archiveStem(const QString &firstVolume);
    static QCoro::Task<std::filesystem::path> _availableName(std::filesystem::path target);
    static QCoro::Task<> _safeDirectory(std::filesystem::path folder, std::filesystem::path root);
    static QCoro::Task<bool> _withinRoot(std::filesystem::path candidate, std::filesystem::path root);

    // The expansion limit's floor, lowered by tests so that they need not write gigabytes.
    void _setExpansionFloor(qint64 bytes) { m_expansionFloor = bytes; }
    qint64 _expansionLimit(qint64 archiveSize) const;

    // The tool runner. Returns the child's standard output decoded as UTF-8 (invalid bytes become U+FFFD).
    QCoro::Task<QString> _run(ToolRun run);
    // The child's standard output as the bytes it wrote.
    QCoro::Task<QByteArray> _runForBytes(ToolRun run) { return runChild(std::move(run)); }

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
    QCoro::Task<QByteArray> runChild(ToolRun run);
    QCoro::Task<IntactExtraction> _extractInto(QString archivePath, QString destination, QString encoding,
                                               ProgressCallback onProgress, std::optional<QString> password,
                                               ConflictPolicy policy, ArchiveScan scan,
                                               QStringList selectedPaths, bool expansionAccepted,
                                               bool keepIntact);

    // Runs a prepared listing and parses it as it streams, applying the per-member rules on the way.
    QCoro::Task<ArchiveScan> listMembers(ToolRun run, QString archivePath);

    QPointer<QProcess> m_runningProcess;
    QPointer<QProcess> m_feedingProcess;
    std::shared_ptr<std::atomic<bool>> m_cancelRequested = std::make_shared<std::atomic<bool>>(false);
    bool m_operationRunning = false;
    qint64 m_expansionFloor;
};

} // namespace vorodorez
