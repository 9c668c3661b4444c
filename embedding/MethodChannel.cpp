/*
 * Carries method calls over a BinaryMessenger in both directions. An incoming message is decoded
 * into a MethodCall and passed to the handler with a MethodResult, whose shared Slot sends at most
 * one encoded reply. An outgoing call is encoded and sent, and its reply is decoded for a
 * callback, or for a coroutine through ReplyAwaiter. A reply that is empty or cannot be decoded
 * reaches the caller as not implemented.
 */
#include "embedding/MethodChannel.h"
#include "embedding/MethodCodec.h"

#include <QTimer>

#include <coroutine>

namespace vorodorez {

struct MethodResult::Slot {
    explicit Slot(BinaryReply replyWith) : send(std::move(replyWith)) {}
    ~Slot() {
        // Runs when the last MethodResult copy is destroyed, so a handler that drops its result
        // without answering still releases the caller.
        if (!answered && send)
            send(methodcodec::encodeReply(MethodReply::notImplemented()));
    }
    Slot(const Slot &) = delete;
    Slot &operator=(const Slot &) = delete;

    BinaryReply send;
    bool answered = false;
};

MethodResult::MethodResult(BinaryReply send) : m_slot(std::make_shared<Slot>(std::move(send))) {}

void MethodResult::success(MethodValue value) const {
    reply(MethodReply::success(std::move(value)));
}

void MethodResult::error(QString code, QString message, MethodValue details) const {
    reply(MethodReply::error(std::move(code), std::move(message), std::move(details)));
}

void MethodResult::notImplemented() const {
    reply(MethodReply::notImplemented());
}

void MethodResult::reply(const MethodReply &reply) const {
    // The flag is set before sending, so a reply triggered from inside send cannot go out a second
    // time.
    if (m_slot->answered)
        return;
    m_slot->answered = true;
    if (m_slot->send)
        m_slot->send(methodcodec::encodeReply(reply));
}

bool MethodResult::answered() const {
    return m_slot->answered;
}

namespace {

// Suspends a coroutine until the channel's reply arrives.
class ReplyAwaiter {
public:
    ReplyAwaiter(MethodChannel channel, QString method, MethodValue arguments)
        : m_channel(std::move(channel)), m_method(std::move(method)), m_arguments(std::move(arguments)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) {
        // The callback captures this; the awaiter lives in the suspended coroutine's frame until
        // resume, so it is still there when the reply lands.
        m_channel.invokeMethod(m_method, m_arguments, [this, waiting](MethodReply reply) {
            m_reply = std::move(reply);
            waiting.resume();
        });
    }
    MethodReply await_resume() { return std::move(m_reply); }

private:
    MethodChannel m_channel;
    QString m_method;
    MethodValue m_arguments;
    MethodReply m_reply;
};

} // namespace

MethodChannel::MethodChannel(BinaryMessenger *messenger, QString name)
    : m_messenger(messenger), m_name(std::move(name)) {}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) const {
    // A handle whose messenger has been destroyed leaves everything unchanged.
    if (!m_messenger)
        return;
    if (!handler) {
        m_messenger->setMessageHandler(m_name, {});
        return;
    }
    m_messenger->setMessageHandler(
        m_name, [handler = std::move(handler)](const QByteArray &message, BinaryReply reply) {
            // The result is built before decoding, so even a message that cannot be decoded gets
            // an answer.
            MethodResult result(std::move(reply));
            std::optional<MethodCall> call = methodcodec::decodeCall(message);
            // Bytes that do not form a well-formed call are answered not implemented.
            if (!call) {
                result.notImplemented();
                return;
            }
            handler(std::move(*call), std::move(result));
        });
}

void MethodChannel::invokeMethod(QString method, MethodValue arguments, MethodReplyHandler onReply) const {
    BinaryReply binaryReply;
    if (onReply)
        binaryReply = [onReply = std::move(onReply)](const QByteArray &answer) {
            // Malformed reply bytes reach the caller as not implemented rather than being dropped.
            onReply(methodcodec::decodeReply(answer).value_or(MethodReply::notImplemented()));
        };
    if (!m_messenger) {
        // Without a messenger the caller still gets a reply on a later turn: an empty message,
        // which decodes to not implemented.
        if (binaryReply)
            QTimer::singleShot(0, [binaryReply] { binaryReply({}); });
        return;
    }
    m_messenger->send(m_name, methodcodec::encodeCall({std::move(method), std::move(arguments)}),
                      std::move(binaryReply));
}

QCoro::Task<MethodReply> MethodChannel::invoke(QString method, MethodValue arguments) const {
    // The awaiter keeps its own copy of the channel: this handle may be gone when the reply comes.
    co_return co_await ReplyAwaiter(*this, std::move(method), std::move(arguments));
}

} // namespace vorodorez
