#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/ChangeWorkFolders.h"
#include "engine/EngineTexts.h"
#include "engine/SafetyRules.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorodorez {

namespace {

// The tools sit beside the running executable, wherever links to it point from.
QString besideExecutable(const QString &name) {
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QString real = executable.canonicalFilePath();
    return QFileInfo(real.isEmpty() ? executable.absoluteFilePath() : real).absolutePath() +
           QLatin1Char('/') + name;
}

// The archivers: the system's own where the build names their folder (a distribution's package, whose
// security updates then reach them), otherwise the copies placed beside the programs.
QString archiverPath(const QString &name) {
#ifdef VORODOREZ_TOOLS_DIR
    return QStringLiteral(VORODOREZ_TOOLS_DIR "/") + name;
#else
    return besideExecutable(name);
#endif
}

} // namespace

ArchiveCore::ArchiveCore(QObject *parent) : QObject(parent), m_expansionFloor(safety::bombFloor) {
    // Each program makes one engine as it starts: the moment to take away what a killed change left.
    changework::removeAbandoned();
}

ArchiveCore::~ArchiveCore() {
    cancel();
}

QString ArchiveCore::binaryPath() const {
    const QString path = archiverPath(QStringLiteral("7zz"));
    if (!QFileInfo::exists(path))
        throw ArchiveFailure(texts::engineMissing);
    return path;
}

QString ArchiveCore::readerPath() const {
    const QString path = besideExecutable(QStringLiteral("vorodorez-archive-reader"));
    if (!QFileInfo::exists(path))
        throw ArchiveFailure(texts::readerMissing);
    return path;
}

QString ArchiveCore::zstdPath() const {
    const QString path = archiverPath(QStringLiteral("zstd"));
    if (!QFileInfo::exists(path))
        throw ArchiveFailure(texts::zstdMissing);
    return path;
}

qint64 ArchiveCore::_expansionLimit(qint64 archiveSize) const {
    return safety::expansionLimit(archiveSize, m_expansionFloor);
}

} // namespace vorodorez
