#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QUrl>

#include <optional>

class QSslSocket;

namespace vorodorez::testing {

// A certificate authority made for one run and a server certificate for 127.0.0.1 that it signed.
struct TestCertificates {
    QSslCertificate authority;
    QSslCertificate server;
    QSslKey serverKey;

    // Made with openssl in folder; nothing when openssl failed.
    static std::optional<TestCertificates> make(const QString &folder);
};

// What the service was sent, byte for byte.
struct ReceivedRequest {
    QByteArray method;
    QByteArray target;
    // Names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
};

struct ScriptedAnswer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    // Accepts the request and never answers it.
    bool silent = false;

    static ScriptedAnswer json(const QJsonObject &object, int status = 200);
    static ScriptedAnswer raw(int status, QByteArray body, QByteArray contentType = "application/json");
    static ScriptedAnswer hang();
};

// The account service as the tests script it: HTTPS on 127.0.0.1 with the run's certificate, one request
// per connection, answers scripted per path. A path's answers are given in order and its last one
// repeats; a path without answers gets 404 {"error":"not_found"}. Runs on the test's own event loop.
class AccountTestService : public QObject {
    Q_OBJECT
public:
    explicit AccountTestService(const TestCertificates &certificates, QObject *parent = nullptr);
    ~AccountTestService() override;

    bool start();
    // https://127.0.0.1:port
    QUrl origin() const;

    void script(const QString &path, ScriptedAnswer answer);
    const QList<ReceivedRequest> &received() const { return m_received; }
    // Connections accepted, whether or not a request followed.
    int connections() const { return m_connections; }
    // Connections still open: one with a silent answer stays open until the client lets go of it.
    int openConnections() const { return int(m_pending.size()); }
    // Forgets what was received and what was scripted.
    void forget();

private:
    void accept();
    void readFrom(QSslSocket *socket);
    void answer(QSslSocket *socket, const ReceivedRequest &request);
    ScriptedAnswer nextAnswer(const QString &path);

    QSslServer m_server;
    QHash<QString, QList<ScriptedAnswer>> m_script;
    QHash<QSslSocket *, QByteArray> m_pending;
    QList<ReceivedRequest> m_received;
    int m_connections = 0;
};

} // namespace vorodorez::testing
