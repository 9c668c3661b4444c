/*
 * Binds each engine operation to a QObject job that stores its request and runs it through the
 * operations layer. The base class keeps a guarded pointer to the engine and a shared cancel token
 * taken at construction. progressReporter joins the request's own callback with the progressed
 * signal. Each run copies the stored request, puts the joined callback into the copy and hands
 * that copy to the operation, so the stored request itself never changes.
 */
#include "engine/ArchiveJobs.h"
#include "engine/EngineOperations.h"

#include <QMetaMethod>

namespace vorodorez {

// With no engine the token stays null.
ArchiveJob::ArchiveJob(ArchiveCore *engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_cancelToken(engine ? engine->cancelFlag() : nullptr) {}

ArchiveJob::~ArchiveJob() = default;

void ArchiveJob::cancel() {
    // Once the engine is gone, cancelling does nothing.
    if (m_engine)
        m_engine->cancel();
}

ProgressCallback ArchiveJob::progressReporter(ProgressCallback requested) {
    // With no listener on progressed, the request's callback comes back unchanged, possibly empty,
    // so a run nobody watches asks the tools for no progress.
    if (!isSignalConnected(QMetaMethod::fromSignal(&ArchiveJob::progressed)))
        return requested;
    // The operation may outlive the job; the signal then has no sender left to come from.
    const QPointer<ArchiveJob> self(this);
    // The request's callback runs first; the signal follows only while the job still exists.
    return [self, requested = std::move(requested)](const ProgressStep &step) {
        if (requested)
            requested(step);
        if (self)
            Q_EMIT self->progressed(step);
    };
}

// Each run copies its request and hands it to the operation, which keeps what it needs in its own frame:
// nothing of the job is touched once the operation waits.

InspectJob::InspectJob(ArchiveCore *engine, InspectRequest request, QObject *parent)
    : ArchiveJob(engine, parent), m_request(std::move(request)) {}

QCoro::Task<ArchiveScan> InspectJob::run() {
    return operations::inspect(engine(), m_request);
}

TestJob::TestJob(ArchiveCore *engine, TestRequest request, QObject *parent)
    : ArchiveJob(engine, parent), m_request(std::move(request)) {}

QCoro::Task<QString> TestJob::run() {
    TestRequest request = m_request;
    request.onProgress = progressReporter(std::move(request.onProgress));
    return operations::test(engine(), std::move(request));
}

ExtractJob::ExtractJob(ArchiveCore *engine, ExtractRequest request, QObject *parent)
    : ArchiveJob(engine, parent), m_request(std::move(request)) {}

QCoro::Task<IntactExtraction> ExtractJob::run() {
    ExtractRequest request = m_request;
    request.onProgress = progressReporter(std::move(request.onProgress));
    return operations::extract(engine(), std::move(request));
}

CreateJob::CreateJob(ArchiveCore *engine, CreateRequest request, QObject *parent)
    : ArchiveJob(engine, parent), m_request(std::move(request)) {}

QCoro::Task<> CreateJob::run() {
    CreateRequest request = m_request;
    request.onProgress = progressReporter(std::move(request.onProgress));
    return operations::create(engine(), std::move(request));
}

ChangeJob::ChangeJob(ArchiveCore *engine, ChangeRequest request, QObject *parent)
    : ArchiveJob(engine, parent), m_request(std::move(request)) {}

QCoro::Task<> ChangeJob::run() {
    ChangeRequest request = m_request;
    request.onProgress = progressReporter(std::move(request.onProgress));
    return operations::change(engine(), std::move(request));
}

} // namespace vorodorez
