#include "embedding/BinaryMessenger.h"

namespace vorodorez {

BinaryMessenger::BinaryMessenger(QObject *parent) : QObject(parent) {}

BinaryMessenger::~BinaryMessenger() = default;

void BinaryMessenger::send(const QString &channel, const QByteArray &message, BinaryReply onReply) {
    const QPointer<BinaryMessenger> self(this);
    BinaryMessenger *peer = m_peer;
    if (!peer) {
        if (onReply)
            QMetaObject::invokeMethod(
                this, [onReply = std::move(onReply)] { onReply({}); }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        peer,
        [peer, self, channel, message, onReply = std::move(onReply)] {
            peer->deliver(channel, message, self, onReply);
        },
        Qt::QueuedConnection);
}

void BinaryMessenger::setMessageHandler(const QString &channel, BinaryMessageHandler handler) {
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

void BinaryMessenger::deliver(const QString &channel, const QByteArray &message,
                              const QPointer<BinaryMessenger> &sender, const BinaryReply &onReply) {
    BinaryReply reply = [sender, onReply](const QByteArray &answer) {
        if (!sender || !onReply)
            return;
        QMetaObject::invokeMethod(
            sender.data(), [onReply, answer] { onReply(answer); }, Qt::QueuedConnection);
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
