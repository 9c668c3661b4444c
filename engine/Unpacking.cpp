#include "engine/Unpacking.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiveFormats.h"
#include "engine/BytePaths.h"
#include "engine/EngineGuard.h"
#include "engine/EngineTexts.h"
#include "engine/FileCopy.h"
#include "engine/FilenameEncoding.h"
#include "engine/Listing.h"
#include "engine/NameListFile.h"
#include "engine/OffThread.h"
#include "engine/SafetyRules.h"
#include "engine/SplitVolumes.h"
#include "engine/ToolRunner.h"

#include <QPointer>
#include <QProcessEnvironment>
#include <QSet>
#include <algorithm>

namespace fs = std::filesystem;

namespace vorodorez::unpacking {

namespace {

// The character set bsdtar decodes re-decoded ZIP names with, by encoding key.
QString characterSet(const QString &encoding) {
    const std::optional<encodings::FilenameEncoding> known = encodings::find(encoding);
    if (!known || known->charset.isEmpty())
        throw ArchiveFailure(texts::unsupportedEncoding);
    return known->charset;
}

bool isSelected(const QString &path, const QSet<QString> &selections) {
    if (selections.contains(path))
        return true;
    for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1))
        if (selections.contains(path.left(slash)))
            return true;
    return false;
}

QList<ArchiveEntry> membersTaken(const ArchiveScan &scan, const QStringList &selections) {
    if (selections.isEmpty())
        return scan.entries;
    const QSet<QString> chosen(selections.cbegin(), selections.cend());
    QList<ArchiveEntry> taken;
    for (const ArchiveEntry &entry : scan.entries)
        if (isSelected(entry.path, chosen))
            taken.append(entry);
    return taken;
}

QCoro::Task<> unpackLegacyZip(ArchiveCore *engine, Request request) {
    if (request.password)
        throw ArchiveFailure(texts::legacyRepairEncrypted);
    ToolRun run;
    run.executable = QStringLiteral("/usr/bin/bsdtar");
    run.arguments = {
        QStringLiteral("--options"), QStringLiteral("hdrcharset=") + characterSet(request.scan.encoding),
        QStringLiteral("-xf"),       request.source,
        QStringLiteral("-C"),        bytepaths::toText(request.staging)};
    const NameListFile selections(request.selections, NameListFile::Style::NulSeparated);
    run.arguments << selections.switches();
    run.fileSizeLimit = request.fileSizeLimit;
    run.readablePaths = QStringList{request.source} + selections.readablePaths();
    run.writableFolders = {bytepaths::toText(request.staging)};
    // Under a locale that is not UTF-8, bsdtar cannot write the decoded names and skips every one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    run.environment = environment;
    co_await ToolRunner::run(engine, std::move(run));
}

QCoro::Task<> unpackWithArchiver(ArchiveCore *engine, Request request) {
    const EngineGuard alive(engine);
    ToolRun run;
    run.arguments = {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-aoa"),
                     QStringLiteral("-bsp1"), QStringLiteral("-sccUTF-8")};
    run.arguments << listing::encodingArgsForArchive(request.source, request.encoding);
    run.arguments << QStringLiteral("-o") + bytepaths::toText(request.staging) << request.source;
    const NameListFile selections(request.selections, NameListFile::Style::ArchiverLines);
    run.arguments << selections.switches();
    // After the marker a name that starts with a dash or an at sign is a name, not a switch or a list file.
    if (!selections.commandLineNames().isEmpty())
        run.arguments << QStringLiteral("--") << selections.commandLineNames();
    run.password = request.password;
    run.onProgress = request.onProgress;
    run.fileSizeLimit = request.fileSizeLimit;
    run.readablePaths = co_await volumes::setFiles(request.source);
    run.readablePaths << selections.readablePaths();
    run.writableFolders = {bytepaths::toText(request.staging)};
    co_await ToolRunner::run(alive(), std::move(run));
}

} // namespace

bool readsByOffset(const ArchiveScan &scan) {
    return !scan.entries.isEmpty() && std::all_of(scan.entries.begin(), scan.entries.end(),
                                                  [](const ArchiveEntry &entry) { return entry.dataOffset; });
}

// One member at a time, so that cancel is seen between members and the event loop never waits on a copy.
QCoro::Task<> copyArMembers(ArchiveCore *engine, Request request) {
    const QPointer<ArchiveCore> self(engine);
    const QList<ArchiveEntry> taken = membersTaken(request.scan, request.selections);
    // The offsets are those of the file the ar reader read: the inner file when the ar came compressed.
    const fs::path archive = bytepaths::fromText(request.source);
    for (qsizetype written = 0; written < taken.size(); ++written) {
        const ArchiveEntry &member = taken[written];
        if (!self || self->cancelRequested())
            throw ArchiveFailure(texts::cancelled);
        // Checked here, before any byte of it is written, so this route never writes outside staging.
        if (!safety::isSafePath(member.path))
            throw ArchiveFailure(texts::unsafeStagedFile);
        const fs::path target = request.staging / bytepaths::fromText(member.path);
        auto copy = [archive, target, offset = *member.dataOffset, size = member.size] {
            fs::create_directories(target.parent_path());
            filecopy::copyRange(archive, offset, size, target);
        };
        co_await offThread(std::move(copy));
        if (request.onProgress)
            request.onProgress({double(written + 1) / double(taken.size()), member.path});
    }
}

QCoro::Task<> withArchiver(ArchiveCore *engine, Request request) {
    if (request.scan.encoding != QLatin1String("auto") && formats::isZipFamily(request.source))
        co_await unpackLegacyZip(engine, std::move(request));
    else
        co_await unpackWithArchiver(engine, std::move(request));
}

} // namespace vorodorez::unpacking
