#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;
class QNetworkReply;

namespace vorodorez {

// One HTTPS exchange with the account service over a network manager of its own: redirects are never
// followed, the answer body is read chunk by chunk and given up past its limit, and the whole exchange,
// connecting included, has one deadline. Internal to ArchiveAccount.
class AccountExchange : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maxAnswerBytes = 524288;

    struct Answer {
        int status = 0;
        QByteArray body;
    };

    // Sends a GET, or a POST when a body is given. The outcome is the status and body of an HTTP answer,
    // or nothing when the transport failed, the deadline passed or the body was too large.
    static QCoro::Task<std::optional<Answer>> run(QNetworkRequest request, std::optional<QByteArray> body,
                                                  std::chrono::milliseconds deadline);

Q_SIGNALS:
    void ended();

private:
    AccountExchange() = default;
    void start(const QNetworkRequest &request, const std::optional<QByteArray> &body,
               std::chrono::milliseconds deadline);
    void readChunks();
    void complete();
    void end(std::optional<Answer> outcome);

    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QTimer m_deadline;
    QByteArray m_body;
    bool m_ended = false;
    std::optional<Answer> m_outcome;
};

} // namespace vorodorez
