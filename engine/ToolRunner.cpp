#include "engine/ToolRunner.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiverProgress.h"
#include "engine/BytePaths.h"
#include "engine/ChildSandbox.h"
#include "engine/EngineLog.h"
#include "engine/EngineTexts.h"
#include "engine/ToolOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTimer>
#include <qcoro/qcorosignal.h>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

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

// Disconnects a run's processes from their handlers when the run's frame ends.
struct HandlersCut {
    QProcess *process;
    QProcess *feeder;

    HandlersCut(QProcess *runProcess, QProcess *feedProcess) : process(runProcess), feeder(feedProcess) {}
    HandlersCut(const HandlersCut &) = delete;
    HandlersCut &operator=(const HandlersCut &) = delete;
    ~HandlersCut() {
        for (QProcess *child : {process, feeder})
            if (child)
                QObject::disconnect(child, nullptr, nullptr, nullptr);
    }
};

int exitStatusOf(const QProcess &process) {
    // A child ended by a signal reports minus the signal number.
    return process.exitStatus() == QProcess::CrashExit ? -process.exitCode() : process.exitCode();
}

QCoro::Task<bool> started(QProcess *process) {
    // A program that cannot start must fail at once, so wait for the state to settle, not for a time-out.
    while (process->state() == QProcess::Starting)
        co_await qCoro(process, &QProcess::stateChanged);
    // While a feeder's start is awaited, a quick reader can start and end too: it ran all the same.
    co_return process->state() == QProcess::Running || process->error() != QProcess::FailedToStart;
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

ArchiveCore::Operation::Operation(ArchiveCore *engine) : m_engine(engine) {
    // A job whose engine went before it started has nothing to run with.
    if (!engine)
        throw ArchiveFailure(texts::cancelled);
    if (engine->m_operationRunning || engine->m_runningProcess)
        throw ArchiveFailure(texts::anotherTaskRunning);
    engine->m_operationRunning = true;
    *engine->m_cancelRequested = false;
}

ArchiveCore::Operation::~Operation() {
    if (m_engine)
        m_engine->m_operationRunning = false;
}

namespace {

// How long a child has to end on its own once asked; a child blocked where the request cannot reach it (an
// archiver waiting in open() of a named pipe swallows it) is then killed.
constexpr int cancelGraceMs = 1500;

// Each child leads a process group of its own, so whatever it started goes with it.
void signalGroup(QProcess *child, int signal) {
    const qint64 pid = child->processId();
    if (pid > 0 && ::kill(pid_t(-pid), signal) == 0)
        return;
    // Still starting: the group may not exist yet, but the child does.
    if (signal == SIGKILL)
        child->kill();
    else
        child->terminate();
}

void endChild(QProcess *child) {
    signalGroup(child, SIGTERM);
    QTimer::singleShot(cancelGraceMs, child, [child] {
        if (child->state() != QProcess::NotRunning)
            signalGroup(child, SIGKILL);
    });
}

} // namespace

void ArchiveCore::cancel() {
    *m_cancelRequested = true;
    for (QProcess *child : {m_feedingProcess.data(), m_runningProcess.data()})
        if (child && child->state() != QProcess::NotRunning)
            endChild(child);
}

QCoro::Task<QString> ToolRunner::run(ArchiveCore *engine, ToolRun run) {
    const bool streamed = static_cast<bool>(run.onOutput);
    const QByteArray output = co_await runChild(engine, std::move(run));
    co_return streamed ? QString() : QString::fromUtf8(output);
}

namespace {

// Runs in the child between fork and exec: only calls that are safe there. The sandbox goes with the
// modifier, so its rules stay open for as long as the process object may start the child.
std::function<void()> childLimits(std::optional<qint64> fileSizeLimit,
                                  std::shared_ptr<const ChildSandbox> sandbox) {
    return [fileSizeLimit, sandbox] {
        ::setpgid(0, 0);
        if (fileSizeLimit) {
            const rlim_t limit = rlim_t(std::max<qint64>(*fileSizeLimit, 0));
            const struct rlimit bound { limit, limit };
            ::setrlimit(RLIMIT_FSIZE, &bound);
        }
        sandbox->enter();
    };
}

// 7zz expands * and ? in every name it is given, the archive's and the sources' included: "what?x/a.zip"
// would open "whaty/a.zip" beside it. Our names are always meant literally; folders are selected by their
// bare name, which 7zz takes with everything below it.
// A path whose name is not UTF-8 would reach the child as other bytes: it goes through a link
// (engine/BytePaths.h). Switches that carry a path ("-o/...") keep their switch.
QString reachableArgument(const QString &argument) {
    if (!bytepaths::holdsRawBytes(argument))
        return argument;
    if (argument.startsWith(QLatin1Char('/')))
        return bytepaths::reachable(argument);
    if (argument.size() > 2 && argument.startsWith(QLatin1Char('-')) && argument.at(2) == QLatin1Char('/'))
        return argument.left(2) + bytepaths::reachable(argument.mid(2));
    return argument;
}

QStringList reachableArguments(const QStringList &arguments) {
    QStringList reached;
    for (const QString &argument : arguments)
        reached.append(reachableArgument(argument));
    return reached;
}

void makeReachable(ToolRun &run) {
    run.arguments = reachableArguments(run.arguments);
    run.readablePaths = reachableArguments(run.readablePaths);
    run.writableFolders = reachableArguments(run.writableFolders);
    if (run.workingDirectory)
        run.workingDirectory = bytepaths::reachable(*run.workingDirectory);
    if (run.feed) {
        run.feed->arguments = reachableArguments(run.feed->arguments);
        run.feed->readablePaths = reachableArguments(run.feed->readablePaths);
    }
}

QStringList literalNames(bool archiver, QStringList arguments) {
    if (archiver && !arguments.isEmpty())
        arguments.insert(1, QStringLiteral("-spd"));
    return arguments;
}

std::unique_ptr<QProcess> newChild(const QString &executable, const QStringList &arguments,
                                   const ToolRun &run, const QStringList &readable,
                                   const QStringList &writable) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(executable);
    process->setArguments(arguments);
    if (run.workingDirectory)
        process->setWorkingDirectory(*run.workingDirectory);
    process->setProcessEnvironment(childEnvironment(run.environment));
    const ChildAccess access{executable, readable, writable};
    process->setChildProcessModifier(
        childLimits(run.fileSizeLimit, std::make_shared<const ChildSandbox>(access)));
    return process;
}

// The files a run names: every argument after the command that is no switch, up to the member names.
QStringList pathsNamedIn(const QStringList &arguments) {
    QStringList paths;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        if (!arguments[i].startsWith(QLatin1Char('-')))
            paths.append(arguments[i]);
    }
    return paths;
}

// Only the archiver's wording is known; another tool's lines are kept as the detail and read for nothing.
tooloutput::Diagnosis diagnosisOf(bool archiver, int status, const QByteArray &output,
                                  const QByteArray &errors, const QStringList &arguments,
                                  bool passwordGiven) {
    const QString errorText = QString::fromUtf8(errors);
    if (archiver)
        return tooloutput::diagnose(status, QString::fromUtf8(output), errorText, pathsNamedIn(arguments),
                                    passwordGiven);
    tooloutput::Diagnosis diagnosis = tooloutput::diagnose(status, QString(), QString());
    diagnosis.detail = errorText.trimmed();
    return diagnosis;
}

// A command line as the log shows it: a password never, even one a caller put among the switches.
QStringList loggedArguments(const QStringList &arguments) {
    QStringList logged;
    for (const QString &argument : arguments)
        logged.append(argument.startsWith(QLatin1String("-p")) && argument.size() > 2
                          ? QStringLiteral("-p***")
                          : argument);
    return logged;
}

ArchiveFailure failureOf(const tooloutput::Diagnosis &diagnosis) {
    qCDebug(lcFailures) << "category" << failureKey(diagnosis.text.category) << "subject" << diagnosis.subject
                        << "detail" << diagnosis.detail;
    ArchiveFailure failure(diagnosis.text, diagnosis.subject, diagnosis.detail);
    failure.setDamagedMembers(diagnosis.damaged);
    return failure;
}

// A feeder that stopped only because its reader had all it needed and closed the pipe has not failed.
bool feederFailed(const QProcess &feeder) {
    const int status = exitStatusOf(feeder);
    return status != 0 && status != -SIGPIPE;
}

} // namespace

QCoro::Task<QByteArray> ToolRunner::runForBytes(ArchiveCore *engine, ToolRun run) {
    return runChild(engine, std::move(run));
}

QCoro::Task<QByteArray> ToolRunner::runChild(ArchiveCore *engine, ToolRun run) {
    if (!engine)
        throw ArchiveFailure(texts::cancelled);
    if (engine->m_runningProcess)
        throw ArchiveFailure(texts::anotherTaskRunning);
    if (run.password &&
        (run.password->contains(QLatin1Char('\n')) || run.password->contains(QLatin1Char('\r'))))
        throw ArchiveFailure(texts::passwordLineBreaks);
    // Inside an operation the flag was cleared when it began, and a cancel since then must stop this step;
    // a run of its own starts afresh.
    // The flag outlives the engine, so it can be read after any suspension.
    const std::shared_ptr<std::atomic<bool>> cancelRequested = engine->m_cancelRequested;
    if (!engine->m_operationRunning)
        *cancelRequested = false;
    if (*cancelRequested)
        throw ArchiveFailure(texts::cancelled);
    const QString archiverPath = engine->binaryPath();
    const QString executable = run.executable ? *run.executable : archiverPath;
    makeReachable(run);

    QByteArray output;
    QByteArray errors;
    QByteArray feedErrors;
    tooloutput::MarkerLines markedOutput;
    bool finished = false;
    std::unique_ptr<QProcess> process =
        newChild(executable, literalNames(executable == archiverPath, run.arguments), run, run.readablePaths,
                 run.writableFolders);
    std::unique_ptr<QProcess> feeder;
    if (run.feed) {
        // The feeder writes only into the pipe.
        feeder = newChild(run.feed->executable,
                          literalNames(run.feed->executable == archiverPath, run.feed->arguments), run,
                          run.feed->readablePaths, {});
        feeder->setStandardOutputProcess(process.get());
    }

    QProcess *child = process.get();
    // The archiver's records carry the member at hand; a feeder's percentages, when it gives them, are the
    // better measure of a streamed archive, and take the last member the archiver named.
    ArchiverProgress archiverProgress;
    const bool archiverOutput = executable == archiverPath;
    const bool feederMeasures = run.feed && run.feed->progressOnErrors;
    QString member;
    auto takeRecords = [&](const QList<ArchiverProgressRecord> &records) {
        for (const ArchiverProgressRecord &record : records) {
            member = QString::fromUtf8(record.member);
            if (!feederMeasures)
                run.onProgress({record.percent / 100.0, member});
        }
    };
    auto takeChunk = [&](QByteArrayView chunk) {
        if (run.onOutput) {
            markedOutput.feed(chunk);
            run.onOutput(chunk);
        } else {
            output.append(chunk);
        }
        if (!run.onProgress)
            return;
        if (archiverOutput)
            takeRecords(archiverProgress.feed(chunk));
        else if (!feederMeasures)
            if (const std::optional<double> fraction = tooloutput::progressIn(chunk))
                run.onProgress({*fraction, {}});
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
    bool feedFinished = !feeder;
    if (feeder) {
        QProcess *source = feeder.get();
        QObject::connect(source, &QProcess::readyReadStandardError, source, [&, source] {
            const QByteArray chunk = source->readAllStandardError();
            if (run.onProgress && feederMeasures)
                if (const std::optional<double> fraction = tooloutput::progressIn(chunk))
                    run.onProgress({*fraction, member});
            // Progress lines are rewritten in place and would grow without bound; the rules need the rest.
            if (feedErrors.size() < (1 << 20))
                feedErrors.append(chunk);
        });
        QObject::connect(source, &QProcess::finished, source, [&] { feedFinished = true; });
    }
    // The handlers above use locals of this frame, which go before the processes do: a child that cannot
    // start, or the end of the frame while one still runs, must find no handler left to call.
    const HandlersCut handlersCut(process.get(), feeder.get());

    const QPointer<ArchiveCore> self(engine);
    if (feeder)
        qCDebug(lcTools) << "feed" << run.feed->executable << loggedArguments(run.feed->arguments);
    qCDebug(lcTools) << "run" << executable << loggedArguments(run.arguments);
    if (feeder) {
        feeder->start(QIODevice::ReadOnly);
        engine->m_feedingProcess = feeder.get();
    }
    process->start(QIODevice::ReadWrite);
    engine->m_runningProcess = child;
    RunningProcessReset reset(engine, engine->m_runningProcess);
    RunningProcessReset feedReset(engine, engine->m_feedingProcess);
    if (feeder && !co_await started(feeder.get())) {
        child->kill();
        if (!self || *cancelRequested)
            throw ArchiveFailure(texts::cancelled);
        throw ToolStartError(
            QStringLiteral("%1: %2").arg(run.feed->executable, feeder->errorString()).toStdString());
    }
    if (!co_await started(child)) {
        if (feeder)
            feeder->kill();
        // A cancel that kills the child while it is still starting is a cancel, not a failure to start.
        if (!self || *cancelRequested)
            throw ArchiveFailure(texts::cancelled);
        throw ToolStartError(QStringLiteral("%1: %2").arg(executable, child->errorString()).toStdString());
    }

    if (run.password && !feeder)
        child->write((run.password->toUtf8() + '\n').repeated(run.passwordPrompts));
    if (!feeder)
        child->closeWriteChannel();

    if (!finished)
        co_await qCoro(child, &QProcess::finished);
    // A reader that ended early leaves a feeder blocked on a full pipe; it has nothing more to give.
    if (feeder && !feedFinished && exitStatusOf(*child) != 0)
        feeder->kill();
    if (feeder && !feedFinished)
        co_await qCoro(feeder.get(), &QProcess::finished);
    // Whatever is still in the pipes arrives with the end of the child; take it before judging.
    takeOutput();
    errors.append(child->readAllStandardError());

    const int status = exitStatusOf(*child);
    qCDebug(lcTools) << "exit" << executable << status;
    if (!self || *cancelRequested)
        throw ArchiveFailure(texts::cancelled);
    const bool feedFailed = feeder && feederFailed(*feeder);
    if (status == 0 && !feedFailed)
        co_return output;
    // The decompressor's own complaint explains a broken stream better than the reader's short tar.
    if (feedFailed) {
        feedErrors.append(feeder->readAllStandardError());
        throw failureOf(diagnosisOf(run.feed->executable == archiverPath, exitStatusOf(*feeder), QByteArray(),
                                    feedErrors, run.feed->arguments, false));
    }
    const QByteArray stdoutText = run.onOutput ? markedOutput.text() : output;
    throw failureOf(diagnosisOf(executable == archiverPath, status, stdoutText, errors, run.arguments,
                                run.password.has_value()));
}

} // namespace vorodorez
