/*
 * Runs each settings read and write as a job on one private pool limited to a single thread, so
 * jobs run one at a time in the order they were queued. Workers report a failure as text instead
 * of throwing. The coroutine that awaited the job turns that text into a FileSystemFailure
 * carrying the path.
 */
#include "settings/SettingsFiles.h"
#include "settings/SettingsFailure.h"
#include "settings/SettingsTexts.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QThreadPool>
#include <QtConcurrent>
#include <qcoro/qcorofuture.h>

#include <unistd.h>

namespace vorodorez::settingsfiles {

namespace {

// A single worker: two saves started back to back must not truncate and write the same file at once,
// and the later one must land last.
class SerialPool : public QThreadPool {
public:
    SerialPool() { setMaxThreadCount(1); }
};

QThreadPool &fileThread() {
    static SerialPool pool;
    return pool;
}

struct ReadOutcome {
    QString text;
    QString failure;
};

// Open and read errors give fileUnreadable. Bytes that are not valid UTF-8 give fileNotText, so no
// decoded text comes back for them.
ReadOutcome readOnWorker(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QString(), settingstexts::fileUnreadable};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {QString(), settingstexts::fileUnreadable};
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {QString(), settingstexts::fileNotText};
    return {std::move(text), QString()};
}

// Returns the failure text, empty on success.
QString writeOnWorker(const QString &path, const QByteArray &bytes) {
    // A path with no slash, or with a slash only at the start, has no folder to create.
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash > 0 && !QDir().mkpath(path.left(slash)))
        return settingstexts::folderNotCreated;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return settingstexts::fileNotWritten;
    // flush moves Qt's buffer into the file, and fsync then asks the system to put it on disk
    // before the job reports success.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return settingstexts::fileNotWritten;
    return QString();
}

} // namespace

QCoro::Task<QString> readText(QString path) {
    const ReadOutcome outcome = co_await QtConcurrent::run(&fileThread(), readOnWorker, path);
    if (!outcome.failure.isEmpty())
        throw FileSystemFailure(outcome.failure, path);
    co_return outcome.text;
}

QCoro::Task<> writeInPlace(QString path, QByteArray bytes) {
    const QString failure = co_await QtConcurrent::run(&fileThread(), writeOnWorker, path, bytes);
    if (!failure.isEmpty())
        throw FileSystemFailure(failure, path);
}

} // namespace vorodorez::settingsfiles
