#include "tests/support/TestTools.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace vorodorez::testing {

QString runtimeFolder() {
    return QCoreApplication::applicationDirPath();
}

QString helperPath(const QString &name) {
    return runtimeFolder() + QLatin1Char('/') + name;
}

CommandResult runCommand(const QString &program, const QStringList &arguments, const QByteArray &input,
                         const QString &workingDirectory) {
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    CommandResult result;
    if (!process.waitForStarted(-1))
        return result;
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void drainEvents() {
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    // The GLib dispatcher (Debian's Qt) counts the posted events a pass delivers; the plain Unix one counts
    // only timers and sockets, so the loop ends after two idle passes in a row. Bounded, so that a timer
    // re-armed at zero delay cannot hold a test forever.
    int idlePasses = 0;
    for (int pass = 0; pass < 1000 && idlePasses < 2; ++pass) {
        QCoreApplication::sendPostedEvents();
        idlePasses = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : idlePasses + 1;
    }
}

namespace {

// Looks at the program's every event before it is delivered.
class EventWatch : public QObject {
public:
    EventWatch(const std::function<bool()> &ready, const std::function<void()> &act)
        : m_ready(ready), m_act(act) {}
    bool acted() const { return m_acted; }
    // Also called from outside an event: ready() may already hold.
    void look() {
        if (m_acted || !m_ready())
            return;
        // Set first: act's own events come back here.
        m_acted = true;
        m_act();
    }
    bool eventFilter(QObject *, QEvent *) override {
        look();
        return false;
    }

private:
    const std::function<bool()> &m_ready;
    const std::function<void()> &m_act;
    bool m_acted = false;
};

} // namespace

bool actAtFirstEventWhen(const std::function<bool()> &ready, const std::function<void()> &act,
                         int timeoutMs) {
    EventWatch watch(ready, act);
    watch.look();
    QCoreApplication::instance()->installEventFilter(&watch);
    const bool acted = QTest::qWaitFor([&watch] { return watch.acted(); }, timeoutMs);
    QCoreApplication::instance()->removeEventFilter(&watch);
    return acted;
}

namespace {

void setVariable(const QByteArray &name, const std::optional<QByteArray> &value) {
    if (value)
        qputenv(name.constData(), *value);
    else
        qunsetenv(name.constData());
}

} // namespace

EnvironmentOverride::EnvironmentOverride(const char *name, std::optional<QByteArray> value) : m_name(name) {
    if (qEnvironmentVariableIsSet(name))
        m_previous = qgetenv(name);
    setVariable(m_name, value);
}

EnvironmentOverride::~EnvironmentOverride() {
    setVariable(m_name, m_previous);
}

} // namespace vorodorez::testing
