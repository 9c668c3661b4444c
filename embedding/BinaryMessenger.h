#pragma once

#include "vorodorez_export.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace vorodorez {

using BinaryReply = std::function<void(const QByteArray &reply)>;
using BinaryMessageHandler = std::function<void(const QByteArray &message, BinaryReply reply)>;

// One end of the link between the host and the App. A message sent on a named channel reaches the
// handler of the same channel at the other end; every delivery, there and back, happens on a later turn
// of the event loop, so neither side is ever re-entered from its own call.
class VORODOREZ_EXPORT BinaryMessenger : public QObject {
    Q_OBJECT
public:
    explicit BinaryMessenger(QObject *parent = nullptr);
    ~BinaryMessenger() override;

    // With no handler at the other end the reply is the empty message (not implemented). onReply runs
    // exactly once: when either end goes before the answer is back, it gets the empty message on a later
    // turn, so a coroutine awaiting it is resumed (and finds its objects gone) instead of being kept for
    // ever.
    void send(const QString &channel, const QByteArray &message, BinaryReply onReply = {});
    // An empty handler removes the channel's handler.
    void setMessageHandler(const QString &channel, BinaryMessageHandler handler);
    bool hasMessageHandler(const QString &channel) const { return m_handlers.contains(channel); }

private:
    friend class MessageBridge;
    class PendingReply;
    void deliver(const QString &channel, const QByteArray &message, const QPointer<BinaryMessenger> &sender,
                 const std::shared_ptr<PendingReply> &pending);

    QPointer<BinaryMessenger> m_peer;
    QHash<QString, BinaryMessageHandler> m_handlers;
};

// The two connected ends: one for the host, one for the App.
class VORODOREZ_EXPORT MessageBridge {
public:
    MessageBridge();
    MessageBridge(const MessageBridge &) = delete;
    MessageBridge &operator=(const MessageBridge &) = delete;

    BinaryMessenger &hostEnd() { return m_hostEnd; }
    BinaryMessenger &appEnd() { return m_appEnd; }

private:
    BinaryMessenger m_hostEnd;
    BinaryMessenger m_appEnd;
};

} // namespace vorodorez
