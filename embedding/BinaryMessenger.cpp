#include "embedding/BinaryMessenger.h"

#include <QCoreApplication>

#include <utility>

namespace vorodorez {

// The reply to one message, called once. Every copy of the delivery holds it; when the last copy goes
// without an answer (an end was destroyed and its queued calls with it), the empty message is sent instead.
class BinaryMessenger::PendingReply {
public:
    explicit PendingReply(BinaryReply onReply) : m_onReply(std::move(onReply)) {}
    ~PendingReply() {
        if (m_onReply && QCoreApplication::instance())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [onReply = std::move(m_onReply)] { onReply({}); },
                Qt::QueuedConnection);
    }
    PendingReply(const PendingReply &) = delete;
    PendingReply &operator=(const PendingReply &) = delete;

    void answer(const QByteArray &reply) {
        if (const BinaryReply onReply = std::exchange(m_onReply, {}))
            onReply(reply);
    }

private:
    BinaryReply m_onReply;
};

BinaryMessenger::BinaryMessenger(QObject *parent) : QObject(parent) {}

BinaryMessenger::~BinaryMessenger() = default;

void BinaryMessenger::send(const QString &channel, const QByteArray &message, BinaryReply onReply) {
    const QPointer<BinaryMessenger> self(this);
    const auto pending = onReply ? std::make_shared<PendingReply>(std::move(onReply)) : nullptr;
    BinaryMessenger *peer = m_peer;
    if (!peer) {
        if (pending)
            QMetaObject::invokeMethod(
                this, [pending] { pending->answer({}); }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        peer, [peer, self, channel, message, pending] { peer->deliver(channel, message, self, pending); },
        Qt::QueuedConnection);
}

void BinaryMessenger::setMessageHandler(const QString &channel, BinaryMessageHandler handler) {
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

void BinaryMessenger::deliver(const QString &channel, const QByteArray &message,
                              const QPointer<BinaryMessenger> &sender,
                              const std::shared_ptr<PendingReply> &pending) {
    BinaryReply reply = [sender, pending](const QByteArray &answer) {
        if (!sender || !pending)
            return;
        QMetaObject::invokeMethod(
            sender.data(), [pending, answer] { pending->answer(answer); }, Qt::QueuedConnection);
    };
    const auto found = m_handlers.constFind(channel);
    if (found == m_handlers.constEnd()) {
        reply({});
        return;
    }
    // A copy, since the handler may replace or remove itself while it runs.
    const BinaryMessageHandler handler = *found;
    handler(message, std::move(reply));
}

MessageBridge::MessageBridge() {
    m_hostEnd.setObjectName(QStringLiteral("hostEnd"));
    m_appEnd.setObjectName(QStringLiteral("appEnd"));
    m_hostEnd.m_peer = &m_appEnd;
    m_appEnd.m_peer = &m_hostEnd;
}

} // namespace vorodorez
