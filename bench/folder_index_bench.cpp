// The browse page with a listing of a million members open: how long the folder index takes to build,
// how long entering a folder and going back up take in the shown window, how long each keystroke of a
// find over every member and a sort of the shown folder take, and how much memory the window needs
// beyond the listing itself.
//   folder_index_bench [--count N] [--runs R]
// Each listing shape runs in a process of its own, so that memory figures start from a clean heap.
#include "app/AppMain.h"
#include "app/ArchiveAppState.h"
#include "app/BrowseModel.h"
#include "app/BrowseTable.h"
#include "app/FolderIndex.h"
#include "embedding/EmbeddingView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

using namespace vorodorez;

namespace {

constexpr double buildTarget = 1.5;  // seconds
constexpr double stepTarget = 0.050; // seconds, per enter and per going up
constexpr double findTarget = 0.100; // seconds, per keystroke
constexpr double sortTarget = 0.300; // seconds, per sort of the shown folder
constexpr double memoryTarget = 100; // MB beyond the listing

qint64 statusKilobytes(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

double megabytes(qint64 kilobytes) {
    return kilobytes / 1024.0;
}

// "tree": 100 folders of 10 folders of files; "flat": all files at the top and one small folder.
ArchiveScan makeScan(qint64 count, bool flat) {
    ArchiveScan scan;
    scan.entries.reserve(count);
    // As the listing gives times: with the zone's offset at that instant, not in local time.
    const QDateTime modified(QDate(2024, 3, 9), QTime(17, 5, 42), Qt::OffsetFromUTC, 3600);
    const qint64 perFolder = std::max<qint64>(1, count / 1000);
    for (qint64 i = 0; i < count; ++i) {
        ArchiveEntry entry;
        if (flat)
            entry.path = i == 0 ? QStringLiteral("sub/only.txt")
                                : QStringLiteral("file%1.dat").arg(i, 7, 10, QLatin1Char('0'));
        else
            entry.path = QStringLiteral("folder%1/part%2/file%3.dat")
                             .arg(i / perFolder / 10 % 100, 3, 10, QLatin1Char('0'))
                             .arg(i / perFolder % 10)
                             .arg(i, 7, 10, QLatin1Char('0'));
        entry.size = 4096 + i % 8192;
        entry.packedSize = entry.size / 2;
        entry.modified = modified;
        entry.attributes = QStringLiteral("A");
        scan.entries.append(std::move(entry));
    }
    scan.archiveSize = count * 3000;
    return scan;
}

double seconds(QElapsedTimer &timer) {
    return timer.nsecsElapsed() / 1e9;
}

// One step through the window, timed until its events (the redraw included) are done.
double timedStep(const std::function<void()> &step) {
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    return seconds(timer);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(QTextStream &out, const char *what, double value, double target, const char *unit) {
    out << QStringLiteral("  %1 %2 %3   target %4 %3   ratio to target %5\n")
               .arg(QLatin1String(what), -30)
               .arg(value, 8, 'f', unit[0] == 's' ? 3 : 1)
               .arg(QLatin1String(unit), -2)
               .arg(target, 0, 'f', unit[0] == 's' ? 1 : 0)
               .arg(value / target, 0, 'f', 2);
}

bool runShape(QTextStream &out, qint64 count, int runs, bool flat) {
    out << (flat ? "flat listing" : "tree listing") << ": " << count << " members\n";
    const qint64 atStart = statusKilobytes("VmRSS:");
    EmbeddingView view;
    QWidget *root = vorodorez::main({}, view);
    view.setRootWidget(root);
    view.resize(1100, 720);
    view.show();
    auto *state = root->findChild<ArchiveAppState *>();
    state->_showPage(1);
    QCoreApplication::processEvents();

    const qint64 beforeScan = statusKilobytes("VmRSS:");
    ArchiveScan scan = makeScan(count, flat);
    const qint64 withScan = statusKilobytes("VmRSS:");

    std::vector<double> builds;
    std::shared_ptr<const FolderIndex> index;
    for (int run = 0; run < runs; ++run) {
        index.reset();
        QElapsedTimer timer;
        timer.start();
        index = FolderIndex::build(scan);
        builds.push_back(seconds(timer));
    }
    // What an open does once the listing is in: the archive shown at its top level.
    state->currentArchive = QStringLiteral("/tmp/bench.tar");
    state->currentScan = scan;
    state->folderIndex = index;
    state->currentFolder.clear();
    state->redraw();
    QCoreApplication::processEvents();

    const QString folder = flat ? QStringLiteral("sub") : QStringLiteral("folder042");
    std::vector<double> enters;
    std::vector<double> ups;
    for (int run = 0; run < std::max(runs, 5); ++run) {
        enters.push_back(timedStep([&] { state->_enterFolder(folder); }));
        if (!flat)
            enters.push_back(timedStep([&] { state->_enterFolder(folder + QStringLiteral("/part3")); }));
        ups.push_back(timedStep([&] { state->_goUp(); }));
        if (!flat)
            ups.push_back(timedStep([&] { state->_goUp(); }));
    }
    // A find typed letter by letter, then emptied; every keystroke lists and shows the matches anew.
    std::vector<double> finds;
    int found = 0;
    for (int run = 0; run < runs; ++run) {
        const QString typed = QStringLiteral("file0042");
        for (qsizetype length = 1; length <= typed.size(); ++length)
            finds.push_back(timedStep([&] { state->_find(typed.left(length)); }));
        found = root->findChild<BrowseModel *>()->rowCount();
        finds.push_back(timedStep([&] { state->_find(QString()); }));
    }
    // Sorts of the top folder (a million rows in the flat listing) by each kind of column and back.
    auto *table = root->findChild<BrowseTable *>(QStringLiteral("memberTable"));
    std::vector<double> sorts;
    for (int run = 0; run < runs; ++run) {
        for (const int column :
             {int(BrowseModel::sizeColumn), int(BrowseModel::nameColumn), int(BrowseModel::modifiedColumn)})
            sorts.push_back(timedStep([&] { table->sortByColumn(column, Qt::DescendingOrder); }));
        sorts.push_back(timedStep([&] { table->sortByColumn(BrowseModel::nameColumn, Qt::AscendingOrder); }));
    }
    const qint64 shown = statusKilobytes("VmRSS:");
    const qint64 peak = statusKilobytes("VmHWM:");
    const qint64 rows = qint64(index->rowsOf(QString()).size());

    out << QStringLiteral("  listing alone               %1 MB (not counted)\n")
               .arg(megabytes(withScan - beforeScan), 0, 'f', 1);
    out << "  top-level rows              " << rows << '\n';
    report(out, "index build (median)", median(builds), buildTarget, "s");
    report(out, "enter a folder (median)", median(enters) * 1000, stepTarget * 1000, "ms");
    report(out, "enter a folder (slowest)", *std::max_element(enters.begin(), enters.end()) * 1000,
           stepTarget * 1000, "ms");
    report(out, "go up (median)", median(ups) * 1000, stepTarget * 1000, "ms");
    report(out, "go up (slowest)", *std::max_element(ups.begin(), ups.end()) * 1000, stepTarget * 1000, "ms");
    out << "  rows found at the last key  " << found << '\n';
    report(out, "find keystroke (median)", median(finds) * 1000, findTarget * 1000, "ms");
    report(out, "find keystroke (slowest)", *std::max_element(finds.begin(), finds.end()) * 1000,
           findTarget * 1000, "ms");
    report(out, "sort top folder (median)", median(sorts) * 1000, sortTarget * 1000, "ms");
    report(out, "sort top folder (slowest)", *std::max_element(sorts.begin(), sorts.end()) * 1000,
           sortTarget * 1000, "ms");
    report(out, "memory beyond the listing", megabytes(shown - withScan), memoryTarget, "MB");
    report(out, "peak beyond the listing", megabytes(peak - withScan), memoryTarget, "MB");
    // The same with the window's own widgets, fonts and style counted in.
    const qint64 window = std::max(shown, peak) - (withScan - beforeScan) - atStart;
    report(out, "window in all, peak", megabytes(window), memoryTarget, "MB");
    const bool met =
        median(builds) <= buildTarget && *std::max_element(enters.begin(), enters.end()) <= stepTarget &&
        *std::max_element(ups.begin(), ups.end()) <= stepTarget &&
        *std::max_element(finds.begin(), finds.end()) <= findTarget &&
        *std::max_element(sorts.begin(), sorts.end()) <= sortTarget && megabytes(window) <= memoryTarget;
    out << (met ? "  all targets met\n" : "  TARGET MISSED\n");
    out.flush();
    view.setRootWidget(nullptr);
    return met;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's preferences live in a folder of the run, never the user's own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    qint64 count = 1000000;
    int runs = 3;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QStringLiteral("--count"))
            count = arguments[i + 1].toLongLong();
        else if (arguments[i] == QStringLiteral("--runs"))
            runs = arguments[i + 1].toInt();
    }
    if (count < 1000 || runs < 1) {
        QTextStream(stderr) << "usage: folder_index_bench [--count N (at least 1000)] [--runs R]\n";
        return 64;
    }
    QTextStream out(stdout);
    const qsizetype shape = arguments.indexOf(QStringLiteral("--shape"));
    if (shape > 0 && shape + 1 < arguments.size())
        return runShape(out, count, runs, arguments[shape + 1] == QStringLiteral("flat")) ? 0 : 1;
    bool met = true;
    for (const char *name : {"tree", "flat"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QApplication::applicationFilePath(),
                  {QStringLiteral("--count"), QString::number(count), QStringLiteral("--runs"),
                   QString::number(runs), QStringLiteral("--shape"), QLatin1String(name)});
        met =
            run.waitForFinished(-1) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 && met;
    }
    return met ? 0 : 1;
}
