#include "account/AccountExchange.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <qcoro/qcorosignal.h>

// The account's trail, off unless switched on: which path was asked and how it ended. Never a body, a
// header or a query, where codes and tokens travel.
Q_LOGGING_CATEGORY(lcAccount, "vorodorez.account", QtWarningMsg)

namespace vorodorez {

namespace {

constexpr qint64 chunkBytes = 65536;

// Qt also reports an HTTP answer whose status is not a success as an error (400 as an invalid operation,
// 500 as a server error, ...); such an answer still counts. Only failures of the connection itself, of a
// proxy, or of the HTTP exchange do not.
bool isTransportFailure(QNetworkReply::NetworkError error) {
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

} // namespace

QCoro::Task<std::optional<AccountExchange::Answer>> AccountExchange::run(QNetworkRequest request,
                                                                         std::optional<QByteArray> body,
                                                                         std::chrono::milliseconds deadline) {
    // The exchange lives on the heap and goes only after the coroutine resumed: deleting the manager while
    // its reply is still signalling would pull the ground from under it.
    auto *exchange = new AccountExchange;
    exchange->start(request, body, deadline);
    body.reset();
    co_await qCoro(exchange, &AccountExchange::ended);
    std::optional<Answer> outcome = std::move(exchange->m_outcome);
    exchange->deleteLater();
    co_return outcome;
}

void AccountExchange::start(const QNetworkRequest &request, const std::optional<QByteArray> &body,
                            std::chrono::milliseconds deadline) {
    m_manager = new QNetworkAccessManager(this);
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager->setAutoDeleteReplies(false);

    // Qt has no separate connect limit; connecting is the first part of the exchange and shares its deadline.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { end(std::nullopt); });
    m_deadline.start(deadline);

    qCDebug(lcAccount) << (body ? "POST" : "GET") << request.url().path();
    m_reply = body ? m_manager->post(request, *body) : m_manager->get(request);
    // A small read buffer keeps the network from running ahead of the size check.
    m_reply->setReadBufferSize(chunkBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &AccountExchange::readChunks);
    connect(m_reply, &QNetworkReply::finished, this, &AccountExchange::complete);
}

void AccountExchange::readChunks() {
    while (!m_ended && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(chunkBytes);
        if (chunk.isEmpty())
            return;
        if (m_body.size() + chunk.size() > maxAnswerBytes) {
            end(std::nullopt);
            return;
        }
        m_body += chunk;
    }
}

void AccountExchange::complete() {
    readChunks();
    if (m_ended)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || isTransportFailure(m_reply->error())) {
        end(std::nullopt);
        return;
    }
    end(Answer{status.toInt(), std::move(m_body)});
}

void AccountExchange::end(std::optional<Answer> outcome) {
    if (m_ended)
        return;
    m_ended = true;
    if (outcome)
        qCDebug(lcAccount) << "answer" << outcome->status;
    else
        qCDebug(lcAccount) << "no answer";
    m_outcome = std::move(outcome);
    m_deadline.stop();
    m_body.clear();
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        if (m_reply->isRunning())
            m_reply->abort();
    }
    Q_EMIT ended();
}

} // namespace vorodorez
