/*
 * Makes a throwaway certificate authority and a server certificate with the openssl command, then
 * serves scripted HTTPS answers on 127.0.0.1. The server hands each TLS connection to accept,
 * which passes the socket to readFrom. readFrom gathers that socket's bytes in m_pending until the
 * headers and the Content-Length body have arrived, records the request and passes it to answer.
 * answer takes the next ScriptedAnswer for the request target from m_script, writes a whole
 * HTTP/1.1 response and closes the connection, unless the answer is silent. forget clears the
 * record and the script between test steps and leaves open sockets alone.
 */
#include "tests/account/AccountTestService.h"
#include "tests/support/TestTools.h"

#include <QJsonDocument>
#include <QSslConfiguration>
#include <QSslSocket>

namespace vorodorez::testing {

namespace {

// The blank line that ends the header block. Its size, 4, is added to the header offset to find
// where the body starts.
constexpr QByteArrayView headerEnd = "\r\n\r\n";

// Runs inside folder, so relative names such as ca.key land there. Only exit code 0 counts as
// success.
bool runOpenssl(const QString &folder, const QStringList &arguments) {
    return runCommand(QStringLiteral("openssl"), arguments, {}, folder).exitCode == 0;
}

// Any status not listed still gets a phrase, so the status line keeps its shape: 400 gives
// "HTTP/1.1 400 Status".
QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

// Three openssl steps joined by &&, so the first failure skips the rest. They make a self-signed
// authority valid for 2 days, a server key with its signing request, and the server certificate
// signed by that authority using the extensions in server.ext. The IP subjectAltName is what lets
// a client that trusts the authority accept 127.0.0.1.
std::optional<TestCertificates> TestCertificates::make(const QString &folder) {
    // Arguments shared by both req calls: a new prime256v1 key written without a passphrase
    // (-nodes), so QSslKey can load it without one.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    writeFile(folder + QStringLiteral("/server.ext"), "subjectAltName=IP:127.0.0.1\n"
                                                      "basicConstraints=CA:FALSE\n"
                                                      "keyUsage=critical,digitalSignature\n"
                                                      "extendedKeyUsage=serverAuth\n");
    const bool made =
        runOpenssl(folder, QStringList{"req", "-x509"} + ec +
                               QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj",
                                           "/CN=Account Test Authority", "-addext",
                                           "basicConstraints=critical,CA:TRUE", "-addext",
                                           "keyUsage=critical,keyCertSign,cRLSign"}) &&
        runOpenssl(folder, QStringList{"req"} + ec +
                               QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj",
                                           "/CN=127.0.0.1"}) &&
        runOpenssl(folder, {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                            "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.crt"});
    if (!made)
        return std::nullopt;
    // A PEM file that does not parse gives a null certificate or key, which the next check turns
    // into nullopt.
    TestCertificates certificates{
        QSslCertificate(readFile(folder + QStringLiteral("/ca.crt")), QSsl::Pem),
        QSslCertificate(readFile(folder + QStringLiteral("/server.crt")), QSsl::Pem),
        QSslKey(readFile(folder + QStringLiteral("/server.key")), QSsl::Ec, QSsl::Pem),
    };
    if (certificates.authority.isNull() || certificates.server.isNull() || certificates.serverKey.isNull())
        return std::nullopt;
    return certificates;
}

ScriptedAnswer ScriptedAnswer::json(const QJsonObject &object, int status) {
    return raw(status, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Only status, body and content type are set. The answer keeps no extra headers and is not silent.
ScriptedAnswer ScriptedAnswer::raw(int status, QByteArray body, QByteArray contentType) {
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.contentType = std::move(contentType);
    return answer;
}

// answer() returns at once for this, so the socket stays in m_pending until the client closes it.
ScriptedAnswer ScriptedAnswer::hang() {
    ScriptedAnswer answer;
    answer.silent = true;
    return answer;
}

AccountTestService::AccountTestService(const TestCertificates &certificates, QObject *parent)
    : QObject(parent) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificates.server);
    configuration.setPrivateKey(certificates.serverKey);
    // VerifyNone because the test clients present no certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    // Counted when the handshake starts, so connections() includes connections that never send a
    // request.
    connect(&m_server, &QSslServer::startedEncryptionHandshake, this, [this] { ++m_connections; });
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, &AccountTestService::accept);
}

// Closing first stops new connections. The keys are copied before the loop because the
// disconnected handler removes sockets from m_pending.
AccountTestService::~AccountTestService() {
    m_server.close();
    const QList<QSslSocket *> sockets = m_pending.keys();
    for (QSslSocket *socket : sockets)
        socket->abort();
}

bool AccountTestService::start() {
    // Port 0 lets the system choose a free port, which origin() reads back.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl AccountTestService::origin() const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort()));
}

void AccountTestService::script(const QString &path, ScriptedAnswer answer) {
    // Answers queue per path. nextAnswer hands them out in order and keeps the last one.
    m_script[path].append(std::move(answer));
}

// m_pending is left as it is, so openConnections() still counts sockets held open by silent
// answers.
void AccountTestService::forget() {
    m_received.clear();
    m_script.clear();
    m_connections = 0;
}

// Takes every waiting connection, because one signal can stand for several. Each socket is owned
// by the service and starts with an empty buffer. It is read at once because bytes may have
// arrived before readyRead was connected.
void AccountTestService::accept() {
    while (m_server.hasPendingConnections()) {
        auto *socket = qobject_cast<QSslSocket *>(m_server.nextPendingConnection());
        if (!socket)
            continue;
        socket->setParent(this);
        m_pending.insert(socket, {});
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
        readFrom(socket);
    }
}

void AccountTestService::readFrom(QSslSocket *socket) {
    // Sockets removed by their disconnected handler are no longer read.
    if (!m_pending.contains(socket))
        return;
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf(headerEnd);
    // The whole buffer is searched again on each call until the blank line is in it.
    if (end < 0)
        return;
    ReceivedRequest request;
    // Lines are split on '\n'. trimmed removes the '\r' left at the end of each line.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // For "GET /path HTTP/1.1", method is GET and target is /path. value() gives an empty array
    // for a missing part.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    // Lines with no colon, or a colon first, are skipped. Names are lower-cased so header()
    // matches in any case. A repeated name keeps its last value.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    // A missing or non-numeric Content-Length gives 0, so such a request is complete when the
    // headers end. Example: headers end at 100 and the buffer holds 110 bytes with length 10; 110
    // - 100 - 4 = 6 < 10, so it waits.
    const qsizetype length = request.header("content-length").toLongLong();
    if (buffer.size() - end - headerEnd.size() < length)
        return;
    request.body = buffer.mid(end + headerEnd.size(), length);
    // The entry stays with an empty buffer, so the connection counts as open until the client
    // disconnects.
    m_pending[socket] = QByteArray();
    // One request per connection: later bytes on it are ignored.
    disconnect(socket, &QSslSocket::readyRead, this, nullptr);
    m_received.append(request);
    answer(socket, request);
}

ScriptedAnswer AccountTestService::nextAnswer(const QString &path) {
    // operator[] adds an empty list for an unscripted path, which then gets the 404.
    QList<ScriptedAnswer> &answers = m_script[path];
    if (answers.isEmpty())
        return ScriptedAnswer::raw(404, R"({"error":"not_found"})");
    // With one answer left it is copied, not taken, so a path's last answer repeats forever.
    return answers.size() == 1 ? answers.first() : answers.takeFirst();
}

void AccountTestService::answer(QSslSocket *socket, const ReceivedRequest &request) {
    // The target includes any query string, so a scripted path must match it in full.
    const ScriptedAnswer scripted = nextAnswer(QString::fromUtf8(request.target));
    if (scripted.silent)
        return;
    // Content-Length comes from the body and Connection: close is sent. disconnectFromHost closes
    // the connection once the written bytes have gone out.
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(scripted.status) + ' ' + reason(scripted.status) + "\r\n";
    head += "Content-Type: " + scripted.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(scripted.body.size()) + "\r\n";
    for (const auto &[name, value] : scripted.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + scripted.body);
    socket->disconnectFromHost();
}

} // namespace vorodorez::testing
