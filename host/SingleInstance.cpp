/*
 * Keeps one running instance per user by means of a local socket in a private folder.
 * `handOffOrServe` takes a lock file beside the socket path, then tries to send the encoded paths
 * to a server already listening there, waiting for its one-byte mark. If that fails, it removes
 * the stale socket and listens itself. The serving side buffers each connection's bytes until
 * `instancemessage::decode` reports a complete message, emits `pathsReceived`, answers with the
 * mark and disconnects. Invalid or overdue peers are aborted.
 */
#include "host/SingleInstance.h"
#include "host/InstanceMessage.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace vorodorez::host {

namespace {

constexpr int connectLimitMs = 2000;
constexpr int answerLimitMs = 10000;
constexpr int lockLimitMs = 5000;
constexpr char receivedMark = '\x06';
const char *const socketName = "vorodorez-archive.socket";

// A real folder (not a link) that belongs to this user and that nobody else may enter.
bool isPrivateFolder(const QString &path, bool tighten) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // `lstat` judges a symbolic link itself rather than its target, so a link fails the directory
    // test, and the folder must be owned by this user.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // The mask covers every group and other permission bit, so any access by others makes the
    // folder not private as it stands.
    if ((info.st_mode & 077) == 0)
        return true;
    // Only the folder of our own may be tightened; `$XDG_RUNTIME_DIR` is passed with tighten false
    // and is never changed.
    return tighten && ::chmod(native.constData(), 0700) == 0;
}

QString privateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime, false))
        return runtime;
    const QString own =
        QDir::tempPath() + QStringLiteral("/vorodorez-archive-") + QString::number(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own, true) ? own : QString();
}

void drop(QLocalSocket *socket) {
    // `abort` closes at once and drops unsent data; `deleteLater` is used because this runs inside
    // the socket's own signal handlers and timers.
    socket->abort();
    socket->deleteLater();
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject *parent)
    : QObject(parent), m_socketPath(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultSocketPath() {
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(socketName);
}

bool SingleInstance::handOffOrServe(const QStringList &paths) {
    // With no private folder, or once already serving, this returns false: the process runs on
    // without handing off.
    if (m_socketPath.isEmpty() || m_server)
        return false;
    // Two starts at once must not both clear the socket and both serve.
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    // If the lock stays busy for 5 s, another start is mid-way. Only a hand-off is tried, and on
    // failure this process neither serves nor hands off.
    if (!lock.tryLock(lockLimitMs))
        return handOff(paths);
    // The lock is released when `lock` leaves scope, so a running instance may already listen; it
    // is asked first.
    if (handOff(paths))
        return true;
    serve();
    return false;
}

bool SingleInstance::handOff(const QStringList &paths) const {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(connectLimitMs))
        return false;
    socket.write(instancemessage::encode(paths));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(answerLimitMs))
            return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(answerLimitMs))
            return false;
    char mark = 0;
    // True only once the server has written the mark, which it does after emitting
    // `pathsReceived`.
    return socket.getChar(&mark) && mark == receivedMark;
}

bool SingleInstance::serve() {
    // Nobody answered on the socket, so whatever file sits there was left by an instance that crashed.
    QLocalServer::removeServer(m_socketPath);
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_socketPath)) {
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::takeConnections);
    return true;
}

void SingleInstance::takeConnections() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that never finishes its message is not waited for.
        QTimer::singleShot(answerLimitMs, socket, [socket] { drop(socket); });
        // Bytes that arrived before `readyRead` was connected would raise no further signal.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket *socket) {
    // Partial data lives as a dynamic property on the socket itself, so each connection's buffer
    // is separate and goes with it.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    const instancemessage::Reading reading = instancemessage::decode(received);
    switch (reading.progress) {
    case instancemessage::Progress::incomplete:
        socket->setProperty("received", received);
        return;
    case instancemessage::Progress::invalid:
        drop(socket);
        return;
    case instancemessage::Progress::complete:
        socket->setProperty("received", QVariant());
        // Later bytes on this connection are no longer parsed; the message is taken once.
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        Q_EMIT pathsReceived(reading.paths);
        socket->putChar(receivedMark);
        // The mark is written out before the connection closes; the `disconnected` connection then
        // deletes the socket.
        socket->disconnectFromServer();
        return;
    }
}

} // namespace vorodorez::host
