/*
 * Turns calls and replies into bytes with QDataStream at a fixed stream version, so both ends
 * agree on the format. A call is the method name followed by one tagged value. A reply is either a
 * success tag and its value, or an error tag, code, message and details value; not implemented is
 * the empty byte array. Decoding returns none for an unknown tag, a stream fault, or bytes left
 * over after the message.
 */
#include "embedding/MethodCodec.h"

#include <QDataStream>
#include <QIODevice>

namespace vorodorez {

MethodReply MethodReply::success(MethodValue value) {
    MethodReply reply;
    reply.kind = Kind::success;
    reply.value = std::move(value);
    return reply;
}

MethodReply MethodReply::error(QString code, QString message, MethodValue details) {
    MethodReply reply;
    reply.kind = Kind::error;
    reply.errorCode = std::move(code);
    reply.errorMessage = std::move(message);
    reply.errorDetails = std::move(details);
    return reply;
}

MethodReply MethodReply::notImplemented() {
    // A default MethodReply already has kind notImplemented and empty fields.
    return {};
}

namespace methodcodec {

namespace {

// Each value is a one-byte tag followed by its payload: nothing, one string, or a 32-bit count
// followed by that many strings.
enum ValueTag : quint8 { noneTag = 0, textTag = 1, listTag = 2 };
enum ReplyTag : quint8 { successTag = 0, errorTag = 1 };

// Fixing the version keeps the byte format from depending on the running Qt's default stream
// version.
constexpr auto streamVersion = QDataStream::Qt_6_4;

void writeValue(QDataStream &stream, const MethodValue &value) {
    if (const auto *text = std::get_if<QString>(&value)) {
        stream << quint8(textTag) << *text;
    } else if (const auto *list = std::get_if<QStringList>(&value)) {
        // A list of three items, for example, is written as tag 2, count 3, then the three
        // strings.
        stream << quint8(listTag) << quint32(list->size());
        for (const QString &item : *list)
            stream << item;
    } else {
        stream << quint8(noneTag);
    }
}

std::optional<MethodValue> readValue(QDataStream &stream) {
    quint8 tag = 0;
    // If no byte is left, tag stays 0 and reads as no value, but the stream's status is no longer
    // Ok, so readCleanly rejects the message.
    stream >> tag;
    switch (tag) {
    case noneTag:
        return MethodValue{};
    case textTag: {
        QString text;
        stream >> text;
        return MethodValue{text};
    }
    case listTag: {
        quint32 count = 0;
        stream >> count;
        // The count is only trusted as far as the items that actually follow.
        QStringList list;
        // Stopping at the first fault keeps a huge claimed count from looping; the partial list is
        // then rejected by readCleanly because the status is no longer Ok.
        for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            QString item;
            stream >> item;
            list.append(item);
        }
        return MethodValue{list};
    }
    default:
        // An unknown tag fails the whole value, and with it the message.
        return std::nullopt;
    }
}

// A message is only good when it was read to its last byte without a fault.
bool readCleanly(const QDataStream &stream) {
    // atEnd refuses trailing bytes, so a message with data left after its value does not decode.
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

} // namespace

QByteArray encodeCall(const MethodCall &call) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << call.method;
    writeValue(stream, call.arguments);
    return bytes;
}

std::optional<MethodCall> decodeCall(const QByteArray &message) {
    QDataStream stream(message);
    stream.setVersion(streamVersion);
    MethodCall call;
    stream >> call.method;
    std::optional<MethodValue> arguments = readValue(stream);
    if (!arguments || !readCleanly(stream))
        return std::nullopt;
    call.arguments = std::move(*arguments);
    return call;
}

QByteArray encodeReply(const MethodReply &reply) {
    QByteArray bytes;
    // No bytes at all, matching what arrives when no handler answers.
    if (reply.isNotImplemented())
        return bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    if (reply.isSuccess()) {
        stream << quint8(successTag);
        writeValue(stream, reply.value);
    } else {
        // The code and message are written as two strings before the details value; decodeReply
        // reads them back in the same order.
        stream << quint8(errorTag) << reply.errorCode << reply.errorMessage;
        writeValue(stream, reply.errorDetails);
    }
    return bytes;
}

std::optional<MethodReply> decodeReply(const QByteArray &message) {
    // An empty message, whether from encodeReply or from a missing handler, decodes to not
    // implemented rather than to a failure.
    if (message.isEmpty())
        return MethodReply::notImplemented();
    QDataStream stream(message);
    stream.setVersion(streamVersion);
    quint8 tag = 0;
    stream >> tag;
    if (tag == successTag) {
        std::optional<MethodValue> value = readValue(stream);
        if (!value || !readCleanly(stream))
            return std::nullopt;
        return MethodReply::success(std::move(*value));
    }
    if (tag == errorTag) {
        QString code;
        QString text;
        stream >> code >> text;
        std::optional<MethodValue> details = readValue(stream);
        if (!details || !readCleanly(stream))
            return std::nullopt;
        return MethodReply::error(std::move(code), std::move(text), std::move(*details));
    }
    // Any other leading tag is refused.
    return std::nullopt;
}

} // namespace methodcodec

} // namespace vorodorez
