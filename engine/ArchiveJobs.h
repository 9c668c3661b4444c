#pragma once

#include "engine/ArchiveCore.h"
#include "engine/ArchiveRequests.h"
#include "vorodorez_export.h"

#include <QObject>
#include <QPointer>
#include <qcoro/qcorotask.h>

#include <atomic>
#include <memory>

namespace vorodorez {

// One operation of the engine, run once from its request. Jobs share the engine's one child at a time and
// its cancel token: cancelling a job cancels whatever the engine runs, as ArchiveCore::cancel does. Progress
// goes to the request's callback and to progressed(); a job nobody listens to reports none, so the tools
// are not asked for it.
class VORODOREZ_EXPORT ArchiveJob : public QObject {
    Q_OBJECT
public:
    ~ArchiveJob() override;

    // The engine's cancel flag, readable after the engine is gone (it then stays as it was).
    std::shared_ptr<const std::atomic<bool>> cancelToken() const { return m_cancelToken; }
    void cancel();

Q_SIGNALS:
    void progressed(const vorodorez::ProgressStep &step);

protected:
    ArchiveJob(ArchiveCore *engine, QObject *parent);

    // Null once the engine is gone; the operation then ends as cancelled.
    ArchiveCore *engine() const { return m_engine; }
    // The request's callback joined with progressed(), or none when neither has a listener.
    ProgressCallback progressReporter(ProgressCallback requested);

private:
    QPointer<ArchiveCore> m_engine;
    std::shared_ptr<const std::atomic<bool>> m_cancelToken;
};

// Lists an archive and judges its members (ArchiveCore::inspect).
class VORODOREZ_EXPORT InspectJob : public ArchiveJob {
    Q_OBJECT
public:
    InspectJob(ArchiveCore *engine, InspectRequest request, QObject *parent = nullptr);
    QCoro::Task<ArchiveScan> run();

private:
    InspectRequest m_request;
};

// Reads every member to its end where the format checks it; the archiver's report on success.
class VORODOREZ_EXPORT TestJob : public ArchiveJob {
    Q_OBJECT
public:
    TestJob(ArchiveCore *engine, TestRequest request, QObject *parent = nullptr);
    QCoro::Task<QString> run();

private:
    TestRequest m_request;
};

// Unpacks into a staging folder and places what passed every rule (ArchiveCore::extract, extractIntact).
class VORODOREZ_EXPORT ExtractJob : public ArchiveJob {
    Q_OBJECT
public:
    ExtractJob(ArchiveCore *engine, ExtractRequest request, QObject *parent = nullptr);
    QCoro::Task<IntactExtraction> run();

private:
    ExtractRequest m_request;
};

// Writes a new archive, which appears at its path whole or not at all (ArchiveCore::create).
class VORODOREZ_EXPORT CreateJob : public ArchiveJob {
    Q_OBJECT
public:
    CreateJob(ArchiveCore *engine, CreateRequest request, QObject *parent = nullptr);
    QCoro::Task<> run();

private:
    CreateRequest m_request;
};

// Adds, deletes, renames or replaces members on a tested copy that then takes the original's place.
class VORODOREZ_EXPORT ChangeJob : public ArchiveJob {
    Q_OBJECT
public:
    ChangeJob(ArchiveCore *engine, ChangeRequest request, QObject *parent = nullptr);
    QCoro::Task<> run();

private:
    ChangeRequest m_request;
};

} // namespace vorodorez
