#pragma once

#include "embedding/BinaryMessenger.h"
#include "embedding/MethodValue.h"
#include "vorodorez_export.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace vorodorez {

// The answer slot of one incoming call. Copies share the slot; the first answer counts and later ones
// are ignored. A call whose slots all go away unanswered is answered "not implemented", so the caller
// never waits for ever.
class VORODOREZ_EXPORT MethodResult {
public:
    explicit MethodResult(BinaryReply send);

    void success(MethodValue value = {}) const;
    void error(QString code, QString message, MethodValue details = {}) const;
    void notImplemented() const;
    void reply(const MethodReply &reply) const;
    bool answered() const;

private:
    struct Slot;
    std::shared_ptr<Slot> m_slot;
};

using MethodCallHandler = std::function<void(MethodCall call, MethodResult result)>;
using MethodReplyHandler = std::function<void(MethodReply reply)>;

// A named channel on a messenger. It is a light handle: the handler lives in the messenger, so any
// handle with the same name and messenger reaches it, and a handle outliving its messenger does nothing.
class VORODOREZ_EXPORT MethodChannel {
public:
    MethodChannel(BinaryMessenger *messenger, QString name);

    const QString &name() const { return m_name; }

    // Handles the calls that the other end makes on this channel; an empty handler removes it.
    void setMethodCallHandler(MethodCallHandler handler) const;

    // Calls a method at the other end. The reply comes on a later turn of the event loop.
    void invokeMethod(QString method, MethodValue arguments = {}, MethodReplyHandler onReply = {}) const;
    QCoro::Task<MethodReply> invoke(QString method, MethodValue arguments = {}) const;

private:
    QPointer<BinaryMessenger> m_messenger;
    QString m_name;
};

} // namespace vorodorez
