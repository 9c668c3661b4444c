// Extraction benchmark: the wall time of ArchiveCore::extract against the raw `7zz x -y -aoa` of the same
// archive into the same file system, and the longest stall of the event loop while extract runs, seen by
// a 10 ms timer.
#include "engine/ArchiveCore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <qcoro/qcoroprocess.h>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using namespace vorodorez;

namespace {

// This is the watch's tick period. A stall is how far a tick arrives past this interval, so a tick
// 13 ms after the previous one counts as 3 ms.
constexpr int tickMs = 10;
// This is the goal for the median extract time divided by the median raw time. For example, 10 s
// raw and 12.4 s extract gives 1.24, which meets it.
constexpr double targetRatio = 1.25;
// The worst stall over all runs must stay strictly below this.
constexpr double targetStallMs = 50.0;

// How late a 10 ms timer fires, at worst, while it runs.
class StallWatch {
public:
    StallWatch() {
        // A precise timer keeps the timer's own coarse rounding from being counted as a stall.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The first tick measures from start(), and each later tick measures from the one
            // before, because the clock restarts on every tick.
            const double sinceLast = double(m_clock.nsecsElapsed()) / 1e6;
            m_clock.restart();
            m_worst = std::max(m_worst, sinceLast - tickMs);
        });
    }
    void start() {
        // This is reset so each start reports only the stalls of its own run.
        m_worst = 0;
        m_clock.start();
        m_timer.start();
    }
    double stop() {
        m_timer.stop();
        return m_worst;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_worst = 0;
};

// The raw archiver, started and awaited like the engine's own children, so the same timer watches it.
QCoro::Task<double> rawSeconds(QString sevenZip, QString archive, fs::path output) {
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    // The archiver's per-file listing is dropped instead of being read into this process's
    // buffers.
    process.setStandardOutputFile(QProcess::nullDevice());
    // The switches are x (extract with full paths), -y (answer yes to every prompt) and -aoa
    // (overwrite all existing files). The output folder follows -o with no space between them.
    process.start(sevenZip, {"x", "-y", "-aoa", "-o" + QString::fromStdString(output.native()), archive});
    // co_await keeps the event loop turning while the child runs, so the watch measures the loop
    // in the same situation as during extract.
    co_await qCoro(process).waitForFinished(-1);
    // A crash or a non-zero exit throws, and runBench catches it and sets status 1.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("7zz x failed");
    // The time includes starting the process.
    co_return double(clock.nsecsElapsed()) / 1e9;
}

// Other work on the machine stalls any event loop; the load shows how much of it there was.
QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    // The first three fields are the 1, 5 and 15 minute load averages. Where the file cannot be
    // opened, the result is "unknown".
    return file.open(QIODevice::ReadOnly)
               ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
               : QStringLiteral("unknown");
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this picks the upper middle value: {3,1,4,2} sorts to {1,2,3,4}, and index
    // 2 gives 3. Callers always have at least one run, so the vector is never empty.
    return values[values.size() / 2];
}

struct Figures {
    std::vector<double> raw, engine, rawStall, stall;
};

QCoro::Task<> runBench(QString archive, fs::path work, int runs, int *status) {
    try {
        ArchiveCore engine;
        // The raw run uses the same archiver binary as the engine, so both sides of the comparison
        // extract with one tool.
        const QString sevenZip = engine.binaryPath();
        const QString encoding = QStringLiteral("auto");
        // The archive is inspected once. The scan is reused for every extract and gives the member
        // count that each run is checked against.
        const ArchiveScan scan = co_await engine.inspect(archive, encoding);
        std::printf("%lld members, %.2f GiB unpacked\n", qlonglong(scan.entries.size()),
                    double(scan.unpackedBytes()) / double(1 << 30));
        std::printf("%-4s %10s %12s %8s %18s %18s %16s\n", "run", "7zz x (s)", "extract (s)", "ratio",
                    "stall 7zz x (ms)", "stall extract (ms)", "load average");

        Figures figures;
        StallWatch watch;
        const ProgressCallback noProgress;
        const std::optional<QString> noPassword;
        const QStringList everything; // no selection: the whole archive
        // The work folder is emptied before each run, so no target file exists yet and the policy
        // does not change what is written.
        const ConflictPolicy policy = ConflictPolicy::keepBoth;
        for (int run = 1; run <= runs; ++run) {
            fs::remove_all(work);
            fs::create_directories(work);
            const QString load = loadAverage();
            const fs::path rawOutput = work / "raw";
            watch.start();
            const double raw = co_await rawSeconds(sevenZip, archive, rawOutput);
            const double rawStall = watch.stop();
            // The raw output is removed before extract, so the engine writes into a file system no
            // fuller than the raw run had.
            fs::remove_all(rawOutput);

            const QString destination = QString::fromStdString((work / "engine").native());
            QElapsedTimer clock;
            watch.start();
            clock.start();
            const QStringList written = co_await engine.extract(archive, destination, encoding, noProgress,
                                                                noPassword, policy, scan, everything);
            const double extracted = double(clock.nsecsElapsed()) / 1e9;
            const double stall = watch.stop();
            // A short extract stops the whole bench rather than reporting a fast time for only
            // part of the work.
            if (written.size() != scan.entries.size())
                throw std::runtime_error("extract wrote fewer files than the archive holds");

            figures.raw.push_back(raw);
            figures.engine.push_back(extracted);
            figures.rawStall.push_back(rawStall);
            figures.stall.push_back(stall);
            std::printf("%-4d %10.2f %12.2f %8.3f %18.1f %18.1f %16s\n", run, raw, extracted, extracted / raw,
                        rawStall, stall, qPrintable(load));
            std::fflush(stdout);
        }
        fs::remove_all(work);

        // This is a ratio of medians, not a median of per-run ratios. Medians of 10.0 s raw and
        // 12.0 s extract give 1.2, which meets 1.25.
        const double ratio = median(figures.engine) / median(figures.raw);
        // Stalls are judged by their worst value over all runs, not by a median.
        const double worstStall = *std::max_element(figures.stall.begin(), figures.stall.end());
        const double worstRawStall = *std::max_element(figures.rawStall.begin(), figures.rawStall.end());
        std::printf("median: 7zz x %.2f s, extract %.2f s, ratio %.3f (target <= %.2f): %s\n",
                    median(figures.raw), median(figures.engine), ratio, targetRatio,
                    ratio <= targetRatio ? "met" : "MISSED");
        std::printf(
            "worst event-loop stall while extract runs %.1f ms (target < %.0f ms): %s; while only 7zz x "
            "runs %.1f ms\n",
            worstStall, targetStallMs, worstStall < targetStallMs ? "met" : "MISSED", worstRawStall);
        *status = 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        *status = 1;
    }
    // quit runs on success and on failure alike, which lets exec in main return.
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "Usage: extract_bench ARCHIVE WORK_FOLDER [RUNS]\n");
        // 64 is the usage-error status.
        return 64;
    }
    const QString archive = arguments.at(1);
    const fs::path work = arguments.at(2).toStdString();
    // A run count below 1, or one that is not a number (toInt gives 0), becomes 1. When no count
    // is given, it is 3.
    const int runs = arguments.size() > 3 ? std::max(1, arguments.at(3).toInt()) : 3;
    // The status stays 1 unless runBench reaches its end without an error.
    int status = 1;
    // The bench starts only once exec is running, so its first co_await has a loop to resume on.
    // The captured locals outlive it, because exec returns only after runBench calls quit.
    QTimer::singleShot(0, [&] { runBench(archive, work, runs, &status); });
    application.exec();
    return status;
}
