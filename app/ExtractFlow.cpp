/*
 * Runs extractions, previews and tests of the open archive as coroutines: claim the window's task,
 * pass the safety dialogs, ask for a password, then hand the engine work to the window's _work.
 * startExtraction settles those steps once and returns an ExtractionStart, whose claim the caller
 * moves into _work. extractTask retries passwords through _withPasswordRetries, with
 * extractAttempt doing each engine run. A failed run leaves retry offers on the task, which
 * extractAnyway and extractIntact later take. Each step that resumes after an await checks gone()
 * first, since the window may close meanwhile.
 */
#include "app/ExtractFlow.h"
#include "app/AppTexts.h"
#include "app/ArchiveAppState.h"
#include "app/ChangeFlow.h"
#include "app/DisplayText.h"
#include "app/PreviewFolders.h"
#include "app/SafetyDialogs.h"
#include "embedding/EmbeddingView.h"
#include "embedding/FileDialogs.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/SafetyRules.h"

#include <QDialog>
#include <QFileInfo>
#include <QSet>

#include <limits>
#include <stdexcept>

namespace vorodorez {

namespace {

// A folder index built for this same scan answers from its own record; otherwise each entry's
// encrypted flag is read.
bool anyEncrypted(const ArchiveScan &scan, const std::shared_ptr<const FolderIndex> &index) {
    if (index && index->describes(scan))
        return index->anyEncrypted();
    return std::any_of(scan.entries.cbegin(), scan.entries.cend(),
                       [](const ArchiveEntry &entry) { return entry.encrypted; });
}

// How many flagged members the consent dialog names before it only counts the rest.
constexpr qsizetype namedFlaggedMembers = 5;

// The members the safety check flagged, the first few by name and the rest as a count; empty when the
// risks belong to the archive as a whole (its size, its number of members).
QString flaggedMembers(const ArchiveScan &scan, const Words &words) {
    QStringList named;
    qsizetype more = 0;
    // Each entry's own risks are worked out afresh, so archive-wide risks never make a member
    // count as flagged.
    for (const ArchiveEntry &entry : scan.entries) {
        RiskSet risks;
        safety::addMemberRisks(risks, entry);
        if (risks.isEmpty())
            continue;
        // With five already named, a sixth and seventh flagged member make more 2, and the list
        // ends with the andMore line for 2.
        if (named.size() < namedFlaggedMembers)
            named.append(QStringLiteral("• ") + displaytext::visibleName(entry.path));
        else
            ++more;
    }
    if (named.isEmpty())
        return {};
    if (more > 0)
        named.append(words.get(QStringLiteral("andMore"), more));
    return words.get(QStringLiteral("flaggedMembers")) + QLatin1Char('\n') + named.join(QLatin1Char('\n'));
}

// The members that raise one risk, for its line: the first few by name, then how many more.
QString membersWith(const ArchiveScan &scan, ArchiveRisk risk, const Words &words) {
    QStringList named;
    qsizetype more = 0;
    for (const ArchiveEntry &entry : scan.entries) {
        RiskSet risks;
        safety::addMemberRisks(risks, entry);
        if (!risks.contains(risk))
            continue;
        if (named.size() < namedFlaggedMembers)
            named.append(displaytext::visibleName(entry.path));
        else
            ++more;
    }
    // Names go on one line after the risk's own words, unlike the bulleted lines of
    // flaggedMembers.
    QString list = named.join(QStringLiteral(", "));
    if (more > 0)
        list += QLatin1Char(' ') + words.get(QStringLiteral("andMore"), more);
    return words.get(QStringLiteral("riskMembers")).arg(list);
}

// Whether a member is one of the targets or lies below one.
bool isTaken(const QString &path, const QSet<QString> &targets) {
    // Walks up one folder at a time: for a/b/c it checks a/b/c, then a/b, then a, so a member
    // named exactly as a target counts too.
    for (QString at = path;;) {
        if (targets.contains(at))
            return true;
        const qsizetype slash = at.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return false;
        at.truncate(slash);
    }
}

// The listed bytes an extraction works through: every member's, or those of the targets and what lies below
// them. Only the progress line reads it, so a size an archive states falsely can only make it read wrong.
qint64 listedBytes(const ArchiveScan &scan, const QStringList &targets) {
    // No targets stands for the whole archive, so the scan's own total is used.
    if (targets.isEmpty())
        return scan.unpackedBytes();
    const QSet<QString> taken(targets.begin(), targets.end());
    qint64 total = 0;
    // Sizes of zero or less are skipped; on overflow the total stops at the largest qint64 instead
    // of wrapping negative.
    for (const ArchiveEntry &entry : scan.entries)
        if (entry.size > 0 && isTaken(entry.path, taken) && __builtin_add_overflow(total, entry.size, &total))
            return std::numeric_limits<qint64>::max();
    return total;
}

// Damage the archiver tied to members: the other files it wrote can still be placed.
bool offersIntactFiles(const ArchiveFailure &failure) {
    // Only these categories qualify, and only with named damaged members: a checksum error with an
    // empty damaged list offers nothing.
    switch (failure.category()) {
    case FailureCategory::checksumError:
    case FailureCategory::dataError:
    case FailureCategory::truncated:
    case FailureCategory::wrongPassword:
        return !failure.damagedMembers().isEmpty();
    default:
        return false;
    }
}

} // namespace

ExtractFlow::ExtractFlow(ArchiveAppState &window) : QObject(&window), m_window(window) {}

bool ExtractFlow::gone(const QPointer<ExtractFlow> &self) {
    // Called after every co_await: a null pointer means the flow was deleted while suspended, and
    // a disposed window means it is shutting down.
    return !self || self->m_window.disposed();
}

QCoro::Task<> ExtractFlow::extract(bool justSelected, bool preview) {
    const QPointer<ExtractFlow> self(this);
    // With justSelected false the empty target list stands for the whole archive; with it true and
    // nothing selected, nothing starts.
    if (justSelected && m_window.m_session.selectedPaths().isEmpty())
        co_return;
    const QStringList targets = justSelected ? m_window.m_session.selectedPaths() : QStringList();
    std::optional<ExtractionStart> start = co_await startExtraction(targets);
    if (gone(self) || !start)
        co_return;
    QString destination;
    if (preview) {
        // A preview always goes to a fresh folder and never asks; a regular extraction asks or
        // uses the configured place.
        const std::optional<QString> folder = newPreviewFolder();
        if (!folder)
            co_return;
        destination = *folder;
    } else {
        const std::optional<QString> folder = co_await extractionFolder();
        if (gone(self) || !folder)
            co_return;
        destination = *folder;
    }
    // Everything is captured by value, because the task runs inside _work after this frame may
    // have moved on.
    std::function<QCoro::Task<>()> task = [=, this, archive = start->archive, password = start->password,
                                           scan = start->scan] {
        return extractTask(archive, destination, password, scan, targets, preview);
    };
    // The claim taken in startExtraction moves into _work, so the task stays held from the first
    // dialog through the engine run.
    co_await m_window._work(std::move(start->claim), std::move(task));
}

QCoro::Task<std::optional<ExtractFlow::ExtractionStart>> ExtractFlow::startExtraction(QStringList targets) {
    const QPointer<ExtractFlow> self(this);
    // Both the path and the scan are needed: the scan drives the safety check, the password
    // question and the progress total.
    if (!m_window.m_session.path() || !m_window.m_session.scan())
        co_return std::nullopt;
    // Held from here on, dialogs included: an archive handed over meanwhile waits for this flow to end.
    TaskClaim claim(m_window);
    // When another task holds the claim, the request is dropped, not queued.
    if (!claim.held())
        co_return std::nullopt;
    // The flow works on the archive it started with, whatever opens while its dialogs are up.
    const QString archive = *m_window.m_session.path();
    const ArchiveScan scan = *m_window.m_session.scan();
    // Worked out from the copied scan before any dialog, so the password question belongs to the
    // archive this flow started with.
    const bool encrypted = anyEncrypted(scan, m_window.m_session.folderIndex());
    const bool allowed = co_await riskDialog(scan, targets);
    if (gone(self) || !allowed)
        co_return std::nullopt;
    std::optional<QString> password;
    if (encrypted) {
        password = co_await m_window._passwordDialog(archive);
        if (gone(self) || !password)
            co_return std::nullopt;
    }
    // The claim is moved into the result so the caller can hand it on to _work.
    co_return std::optional<ExtractionStart>(
        ExtractionStart{std::move(claim), archive, scan, std::move(targets), std::move(password)});
}

std::optional<QString> ExtractFlow::newPreviewFolder() {
    const std::optional<QString> folder = previewfolders::make();
    if (!folder) {
        // Failure to make the folder shows the generic error text and ends the preview before any
        // engine work.
        m_window._showFailure(m_window._t(QStringLiteral("error")));
        return std::nullopt;
    }
    // On the list from the start: closing the window deletes it whatever becomes of the task.
    m_window.m_previewFolders.append(*folder);
    return folder;
}

void ExtractFlow::offerRetries(const ArchiveFailure &failure, const QString &archive,
                               const QString &destination, const std::optional<QString> &password,
                               const ArchiveScan &scan, const QStringList &targets, bool preview,
                               bool expansionAccepted) {
    // An expansion stop offers the same run again with expansionAccepted true; every argument is
    // copied, so the offer outlives this call.
    if (failure.category() == FailureCategory::expansionStopped)
        m_window.m_task.offerExpansionRetry(
            [=, this] { return extractTask(archive, destination, password, scan, targets, preview, true); });
    // Intact files are never offered for a preview, only for a real extraction with named damaged
    // members.
    if (!preview && offersIntactFiles(failure))
        m_window.m_task.offerIntactRetry([=, this] {
            return extractIntactTask(archive, destination, password, scan, targets, expansionAccepted);
        });
}

QCoro::Task<> ExtractFlow::extractTask(QString archive, QString destination, std::optional<QString> password,
                                       ArchiveScan scan, QStringList targets, bool preview,
                                       bool expansionAccepted) {
    const QPointer<ExtractFlow> self(this);
    // Shared so each password attempt writes into the one list that is read below once the retries
    // end.
    auto paths = std::make_shared<QStringList>();
    ArchiveAppState::PasswordAttempt attempt = [=, this](std::optional<QString> given) {
        return extractAttempt(archive, destination, given, scan, targets, preview, expansionAccepted, paths);
    };
    const ArchiveAppState::PasswordOutcome outcome =
        co_await m_window._withPasswordRetries(archive, password, std::move(attempt));
    // Without a finished run, nothing is launched, watched or announced.
    if (gone(self) || !outcome.done)
        co_return;
    // Only files are previewed: each selected one opens with its default application.
    if (preview)
        for (const QString &path : std::as_const(*paths))
            if (!(m_window.m_view && m_window.m_view->launcher().open(path)))
                throw std::runtime_error(apptexts::launchFailed.toStdString());
    // One previewed file is watched, so that changes made to it can be saved back into the archive; not
    // one of a copy opened from inside another archive, where a change would be lost.
    if (preview && paths->size() == 1 && targets.size() == 1 && m_window.m_session.outerArchives().isEmpty())
        m_window.m_change->watchPreview(archive, targets.constFirst(), paths->constFirst());
    // A count of nothing says why: the conflict choice skipped every file that was already there.
    m_window._showNotice(paths->isEmpty()
                             ? m_window._t(QStringLiteral("nothingExtracted"))
                             : m_window.m_words.get(QStringLiteral("filesExtracted"), paths->size()),
                         destination);
    // A preview already opened its files above; only a real extraction may open its destination,
    // and only when the choices ask for it.
    if (!preview)
        openResult(destination);
}

QCoro::Task<> ExtractFlow::extractAttempt(QString archive, QString destination,
                                          std::optional<QString> password, ArchiveScan scan,
                                          QStringList targets, bool preview, bool expansionAccepted,
                                          std::shared_ptr<QStringList> paths) {
    const QPointer<ExtractFlow> self(this);
    try {
        // The progress total is the listed size of the targets alone, so the bar measures the part
        // being extracted, not the whole archive.
        const ProgressCallback onProgress = m_window.progressCallback(listedBytes(scan, targets));
        *paths = co_await m_window.m_engine.extract(
            archive, destination, m_window.m_session.filenameEncoding(), onProgress, password,
            m_window.m_session.conflictPolicy(), scan, targets, expansionAccepted);
    } catch (const ArchiveFailure &failure) {
        // A refused password is asked again; any other failure ends the extraction with its offers.
        const bool refused = password && failure.category() == FailureCategory::wrongPassword;
        // The failure is rethrown in every case, so _withPasswordRetries still sees it and decides
        // whether to ask again.
        if (!refused && !gone(self))
            offerRetries(failure, archive, destination, password, scan, targets, preview, expansionAccepted);
        throw;
    }
}

QCoro::Task<std::optional<QString>> ExtractFlow::extractionFolder() {
    // A session override or any place other than askEachTime skips the folder dialog altogether.
    if (m_window.m_session.destinationOverride() ||
        m_window.m_extraction.place != ExtractionChoices::Place::askEachTime)
        co_return std::optional<QString>(m_window._destination());
    ArchiveAppState::FileQuestion question =
        [confirm = m_window._t(QStringLiteral("choose")),
         initial = m_window.m_engine.extractionDirectory(m_window._extractionBase())](FileDialogs &dialogs) {
            return dialogs.chooseFolder(confirm, initial);
        };
    const std::optional<QString> folder = co_await m_window._askFileDialogs(std::move(question));
    co_return folder;
}

void ExtractFlow::openResult(const QString &destination) {
    // Without a view there is no launcher, so nothing opens.
    if (m_window.m_extraction.openAfterwards && m_window.m_view)
        m_window.m_view->launcher().open(destination);
}

QCoro::Task<> ExtractFlow::extractIntactTask(QString archive, QString destination,
                                             std::optional<QString> password, ArchiveScan scan,
                                             QStringList targets, bool expansionAccepted) {
    const QPointer<ExtractFlow> self(this);
    const ProgressCallback onProgress = m_window.progressCallback(listedBytes(scan, targets));
    const IntactExtraction result = co_await m_window.m_engine.extractIntact(
        archive, destination, m_window.m_session.filenameEncoding(), onProgress, password,
        m_window.m_session.conflictPolicy(), scan, targets, expansionAccepted);
    // This run has no password retry loop: the password of the failed run is used as it stands.
    if (gone(self))
        co_return;
    QStringList damaged;
    // Damaged members are named in display form and joined into the notice after the count placed.
    for (const QString &member : result.damaged)
        damaged.append(displaytext::visibleName(member));
    m_window._showNotice(m_window.m_words.get(QStringLiteral("intactPlaced"), result.placed.size())
                             .arg(damaged.join(QStringLiteral(", "))),
                         destination);
    openResult(destination);
}

QCoro::Task<bool> ExtractFlow::riskDialog(ArchiveScan scan, QStringList targets) {
    // A whole extraction of an unsafe archive is blocked outright; the dialog names the member
    // firstMemberOut reports, or none when it finds no such member.
    if (scan.unsafe() && targets.isEmpty()) {
        const std::optional<qsizetype> out = safety::firstMemberOut(scan.entries);
        const QString member = out ? displaytext::visibleName(scan.entries.at(*out).path) : QString();
        co_await m_window.m_dialogHost.show(makeBlockedDialog(m_window.m_words, member));
        co_return false;
    }
    // The engine would refuse it anyway; the user learns which member and why before anything starts.
    const QStringList refused = scan.unsafe() ? ArchiveCore::refusedFromUnsafe(scan, targets) : QStringList();
    if (!refused.isEmpty()) {
        co_await m_window.m_dialogHost.show(makeRefusedMemberDialog(m_window.m_words, refused.constFirst()));
        co_return false;
    }
    // With no risks there is nothing to consent to; otherwise only an Accepted answer lets the
    // extraction go on.
    if (scan.risks.isEmpty())
        co_return true;
    QDialog *consent = makeConsentDialog(m_window.m_words, riskText(scan));
    const int answer = co_await m_window.m_dialogHost.show(consent);
    co_return answer == QDialog::Accepted;
}

QString ExtractFlow::riskText(const ArchiveScan &scan) const {
    QStringList lines;
    // Each section appears only for the risk it describes, separated by blank lines, with the
    // flagged members last.
    if (scan.unsafe())
        lines.append(m_window._t(QStringLiteral("safeSelection")));
    if (scan.requiresConsent())
        lines.append(m_window._t(QStringLiteral("bomb")));
    if (scan.risks.contains(ArchiveRisk::executable))
        lines.append(m_window._t(QStringLiteral("executable")) + QLatin1Char(' ') +
                     membersWith(scan, ArchiveRisk::executable, m_window.m_words));
    if (scan.risks.contains(ArchiveRisk::disguisedName))
        lines.append(m_window._t(QStringLiteral("disguised")) + QLatin1Char(' ') +
                     membersWith(scan, ArchiveRisk::disguisedName, m_window.m_words));
    const QString flagged = flaggedMembers(scan, m_window.m_words);
    if (!flagged.isEmpty())
        lines.append(flagged);
    return lines.join(QStringLiteral("\n\n"));
}

QCoro::Task<> ExtractFlow::extractIntact() {
    // Does nothing while another task is busy or when no intact offer is waiting.
    if (!m_window.m_task.offersIntactRetry() || m_window.m_task.busy())
        co_return;
    // Taken before the claim, in the same order as extractAnyway and for the same reason.
    std::function<QCoro::Task<>()> task = m_window.m_task.takeIntactRetry();
    TaskClaim claim(m_window);
    if (!claim.held())
        co_return;
    co_await m_window._work(std::move(claim), std::move(task));
}

QCoro::Task<> ExtractFlow::extractAnyway() {
    if (!m_window.m_task.offersExpansionRetry() || m_window.m_task.busy())
        co_return;
    // Taken before the claim, which drops any offer of the task before.
    std::function<QCoro::Task<>()> task = m_window.m_task.takeExpansionRetry();
    TaskClaim claim(m_window);
    if (!claim.held())
        co_return;
    co_await m_window._work(std::move(claim), std::move(task));
}

QCoro::Task<> ExtractFlow::test() {
    const QPointer<ExtractFlow> self(this);
    // Testing needs only a path; without a scan no password is asked and the engine runs without
    // one.
    if (!m_window.m_session.path())
        co_return;
    TaskClaim claim(m_window);
    if (!claim.held())
        co_return;
    const QString archive = *m_window.m_session.path();
    std::optional<QString> password;
    if (m_window.m_session.scan() &&
        anyEncrypted(*m_window.m_session.scan(), m_window.m_session.folderIndex())) {
        password = co_await m_window._passwordDialog(archive);
        if (gone(self) || !password)
            co_return;
    }
    std::function<QCoro::Task<>()> task = [=, this] { return testTask(archive, password); };
    co_await m_window._work(std::move(claim), std::move(task));
}

QCoro::Task<> ExtractFlow::testTask(QString archive, std::optional<QString> password) {
    const QPointer<ExtractFlow> self(this);
    std::optional<qint64> listed;
    // The listed total feeds progress only while the session still shows this archive; otherwise
    // progress runs without a total.
    if (m_window.m_session.scan() && m_window.m_session.path() == archive)
        listed = m_window.m_session.scan()->unpackedBytes();
    ArchiveAppState::PasswordAttempt attempt = [this, archive, listed](std::optional<QString> given) {
        return testAttempt(archive, given, listed);
    };
    const ArchiveAppState::PasswordOutcome outcome =
        co_await m_window._withPasswordRetries(archive, password, std::move(attempt));
    if (gone(self) || !outcome.done)
        co_return;
    m_window._showNotice(m_window._t(QStringLiteral("testOk")));
}

QCoro::Task<> ExtractFlow::testAttempt(QString archive, std::optional<QString> password,
                                       std::optional<qint64> listed) {
    const ProgressCallback onProgress = m_window.progressCallback(listed);
    co_await m_window.m_engine.test(archive, password, onProgress);
}

} // namespace vorodorez
