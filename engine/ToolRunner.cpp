#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/ToolOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <qcoro/qcorosignal.h>

#include <memory>

namespace vorodorez {

namespace {

// Clears the engine's running-child handle on every way out of a run, unless the engine is gone.
class RunningProcessReset {
public:
    explicit RunningProcessReset(ArchiveCore *engine, QPointer<QProcess> &slot)
        : m_engine(engine), m_slot(slot) {}
    ~RunningProcessReset() {
        if (m_engine)
            m_slot.clear();
    }
    RunningProcessReset(const RunningProcessReset &) = delete;
    RunningProcessReset &operator=(const RunningProcessReset &) = delete;

private:
    QPointer<ArchiveCore> m_engine;
    QPointer<QProcess> &m_slot;
};

constexpr qsizetype streamChunkSize = 1 << 18;

int exitStatusOf(const QProcess &process) {
    // A child ended by a signal reports minus the signal number.
    return process.exitStatus() == QProcess::CrashExit ? -process.exitCode() : process.exitCode();
}

QCoro::Task<bool> started(QProcess *process) {
    // A program that cannot start must fail at once, so wait for the state to settle, not for a time-out.
    while (process->state() == QProcess::Starting)
        co_await qCoro(process, &QProcess::stateChanged);
    co_return process->state() == QProcess::Running;
}

// With TZ unset, the C library looks at /etc/localtime again for every time it converts: a listing of a
// million members spends seconds in that alone. Naming the same file once keeps the zone and drops the cost.
QProcessEnvironment childEnvironment(const std::optional<QProcessEnvironment> &given) {
    QProcessEnvironment environment = given ? *given : QProcessEnvironment::systemEnvironment();
    const QString localZone = QStringLiteral("/etc/localtime");
    if (!environment.contains(QStringLiteral("TZ")) && QFileInfo::exists(localZone))
        environment.insert(QStringLiteral("TZ"), QLatin1Char(':') + localZone);
    return environment;
}

} // namespace

void ArchiveCore::cancel() {
    m_cancelRequested = true;
    if (m_runningProcess && m_runningProcess->state() != QProcess::NotRunning)
        m_runningProcess->terminate();
}

QCoro::Task<QString> ArchiveCore::_run(ToolRun run) {
    const bool streamed = static_cast<bool>(run.onOutput);
    const QByteArray output = co_await runChild(std::move(run));
    co_return streamed ? QString() : QString::fromUtf8(output);
}

QCoro::Task<QByteArray> ArchiveCore::runChild(ToolRun run) {
    if (m_runningProcess)
        throw ArchiveFailure(texts::anotherTaskRunning);
    if (run.password &&
        (run.password->contains(QLatin1Char('\n')) || run.password->contains(QLatin1Char('\r'))))
        throw ArchiveFailure(texts::passwordLineBreaks);
    m_cancelRequested = false;
    const QString executable = run.executable ? *run.executable : binaryPath();

    QByteArray output;
    QByteArray errors;
    tooloutput::MarkerLines markedOutput;
    bool finished = false;
    auto process = std::make_unique<QProcess>();
    process->setProgram(executable);
    process->setArguments(run.arguments);
    if (run.workingDirectory)
        process->setWorkingDirectory(*run.workingDirectory);
    process->setProcessEnvironment(childEnvironment(run.environment));

    QProcess *child = process.get();
    auto takeChunk = [&](QByteArrayView chunk) {
        if (run.onOutput) {
            markedOutput.feed(chunk);
            run.onOutput(chunk);
        } else {
            output.append(chunk);
        }
        if (run.onProgress)
            if (const std::optional<double> fraction = tooloutput::progressIn(chunk))
                run.onProgress(*fraction);
    };
    // A streamed listing runs to hundreds of megabytes: one reused buffer spares an allocation per chunk.
    QByteArray chunkBuffer(streamChunkSize, Qt::Uninitialized);
    auto takeOutput = [&] {
        qint64 length = 0;
        while ((length = child->read(chunkBuffer.data(), chunkBuffer.size())) > 0)
            takeChunk(QByteArrayView(chunkBuffer.constData(), length));
    };
    QObject::connect(child, &QProcess::readyReadStandardOutput, child, takeOutput);
    QObject::connect(child, &QProcess::readyReadStandardError, child,
                     [&] { errors.append(child->readAllStandardError()); });
    QObject::connect(child, &QProcess::finished, child, [&] { finished = true; });

    process->start(QIODevice::ReadWrite);
    m_runningProcess = child;
    RunningProcessReset reset(this, m_runningProcess);
    const QPointer<ArchiveCore> self(this);
    if (!co_await started(child))
        throw ToolStartError(QStringLiteral("%1: %2").arg(executable, child->errorString()).toStdString());

    if (run.password)
        child->write(run.password->toUtf8() + '\n');
    child->closeWriteChannel();

    if (!finished)
        co_await qCoro(child, &QProcess::finished);
    // Whatever is still in the pipes arrives with the end of the child; take it before judging.
    takeOutput();
    errors.append(child->readAllStandardError());

    const int status = exitStatusOf(*child);
    if (!self || m_cancelRequested)
        throw ArchiveFailure(texts::cancelled);
    if (status == 0)
        co_return output;
    const QByteArray stdoutText = run.onOutput ? markedOutput.text() : output;
    const QString combined = QString::fromUtf8(stdoutText + '\n' + errors);
    throw ArchiveFailure(tooloutput::failureMessage(status, combined));
}

} // namespace vorodorez
