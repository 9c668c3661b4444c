#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace vorodorez::host {

// One running program per user. A later start hands its paths to the running one over a local socket
// in a folder only this user can enter, so no one else can pose as the running instance.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString socketPath = defaultSocketPath(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Gives the paths to the instance that runs already (true: this process is done), or becomes
    // the running instance. A socket left behind by a crashed instance is cleared away, not obeyed.
    bool handOffOrServe(const QStringList &paths);
    bool isServing() const { return m_server != nullptr; }
    const QString &socketPath() const { return m_socketPath; }

    // In $XDG_RUNTIME_DIR when that is private to this user, else in a private folder of our own in
    // the temporary folder; empty when neither can be had (the program then runs on its own).
    static QString defaultSocketPath();

Q_SIGNALS:
    // Paths from a later start, in the order it was given them (possibly none).
    void pathsReceived(const QStringList &paths);

private:
    bool handOff(const QStringList &paths) const;
    bool serve();
    void takeConnections();
    void readFrom(QLocalSocket *socket);

    QString m_socketPath;
    QLocalServer *m_server = nullptr;
};

} // namespace vorodorez::host
