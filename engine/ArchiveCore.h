#pragma once

#include "engine/ArchiveModel.h"
#include "vorodorez_export.h"

#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace vorodorez {

using ProgressCallback = std::function<void(double)>;

// One child run of the tool runner. Named fields stand in for the runner's optional inputs.
struct ToolRun {
    QStringList arguments;
    std::optional<QString> executable;       // default: binaryPath()
    std::optional<QString> workingDirectory; // default: the program's current folder
    std::optional<QString> password;         // written to standard input, then one line feed
    ProgressCallback onProgress;
    std::optional<QProcessEnvironment> environment; // default: the program's own, unchanged
    // When set, standard output goes here as raw chunks instead of into the result; only the lines
    // the failure rules look at are kept, so huge listings never sit whole in memory.
    std::function<void(QByteArrayView)> onOutput;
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
class VORODOREZ_EXPORT ArchiveCore : public QObject {
    Q_OBJECT
public:
    explicit ArchiveCore(QObject *parent = nullptr);
    ~ArchiveCore() override;

    QProcess *runningProcess() const { return m_runningProcess; }
    bool cancelRequested() const { return m_cancelRequested; }

    QCoro::Task<ArchiveScan> inspect(QString archivePath, QString encoding,
                                     std::optional<QString> password = std::nullopt);
    QCoro::Task<QString> test(QString archivePath, std::optional<QString> password = std::nullopt);
    QCoro::Task<QStringList> extract(QString archivePath, QString destination, QString encoding,
                                     ProgressCallback onProgress, std::optional<QString> password,
                                     ConflictPolicy policy, ArchiveScan scan,
                                     std::optional<QString> selectedPath = std::nullopt);
    QCoro::Task<> create(QString source, QString output, QString format, ProgressCallback onProgress,
                         std::optional<QString> password, QString preset);
    QString extractionDirectory(const QString &archivePath,
                                const std::optional<QString> &chosen = std::nullopt) const;
    // Whether extract would take this selection out of an archive with unsafe entries: one harmless file,
    // never a folder, a link or a member with an unsafe path.
    static bool extractableFromUnsafe(const ArchiveScan &scan, const QString &selectedPath);

    // Takes effect at once; callable also while nothing runs.
    void cancel();

    QString binaryPath() const;
    QString zstdPath() const;

    // Safety rules; the per-member, size and count rules live in SafetyRules.h.
    static bool _safePath(const QString &path);
    static bool _isLink(const QString &attributes);

    // Split volumes: the absolute path of the file to read, or a missing-volume failure.
    QCoro::Task<QString> _resolveFirstVolume(QString path);

    // Compressed tar streams.
    static bool _isTarStream(const QString &path);
    QCoro::Task<TarStage> _materializeTar(QString path);

    // The ar reader: a complete scan for a file that starts with the ar signature, none otherwise.
    QCoro::Task<std::optional<ArchiveScan>> _inspectAr(QString file);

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

    // The tool runner. Returns the child's standard output decoded as UTF-8 (invalid bytes become U+FFFD).
    QCoro::Task<QString> _run(ToolRun run);

private:
    QCoro::Task<QByteArray> runChild(ToolRun run);

    QPointer<QProcess> m_runningProcess;
    bool m_cancelRequested = false;
};

} // namespace vorodorez
