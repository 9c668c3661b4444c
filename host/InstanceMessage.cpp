/*
 * Encodes a list of paths into the length-prefixed message one start sends to another, and decodes
 * such a message from the bytes received so far. decode tells a message that is still arriving
 * from one that is whole or broken, so the reader can either wait for more bytes or give up.
 */
#include "host/InstanceMessage.h"
#include "engine/BytePaths.h"

#include <QtEndian>

namespace vorodorez::host::instancemessage {

namespace {

void appendNumber(QByteArray &bytes, quint32 number) {
    char raw[4];
    // Big-endian, as the header describes, so both ends agree whatever the machine.
    qToBigEndian(number, raw);
    bytes.append(raw, 4);
}

std::optional<quint32> numberAt(const QByteArray &bytes, qsizetype offset) {
    // A negative offset or fewer than four bytes left gives no number, so the read never passes
    // the end.
    if (offset < 0 || bytes.size() - offset < 4)
        return std::nullopt;
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

} // namespace

QByteArray encode(const QStringList &paths) {
    QByteArray payload;
    appendNumber(payload, quint32(paths.size()));
    for (const QString &path : paths) {
        // A path's own bytes, so that a name that is not UTF-8 arrives as it is (engine/BytePaths.h).
        const QByteArray bytes = QByteArray::fromStdString(bytepaths::fromText(path).native());
        appendNumber(payload, quint32(bytes.size()));
        payload.append(bytes);
    }
    QByteArray message;
    appendNumber(message, quint32(payload.size()));
    return message + payload;
}

Reading decode(const QByteArray &received) {
    const std::optional<quint32> payloadSize = numberAt(received, 0);
    if (!payloadSize)
        return {};
    // A declared size over maxPayload is refused at once, before waiting for that many bytes.
    if (*payloadSize > quint32(maxPayload))
        return {Progress::invalid, {}};
    // Fewer bytes than declared means the message is still arriving, so it is incomplete rather
    // than invalid.
    if (received.size() - 4 < qsizetype(*payloadSize))
        return {};
    // Extra bytes after the declared payload make the message invalid.
    if (received.size() - 4 > qsizetype(*payloadSize))
        return {Progress::invalid, {}};

    const QByteArray payload = received.mid(4);
    const std::optional<quint32> count = numberAt(payload, 0);
    if (!count)
        return {Progress::invalid, {}};
    Reading reading{Progress::complete, {}};
    qsizetype offset = 4;
    // e.g. payload 00000001 00000003 "a/b": the count is 1, the length 3 is read at offset 4, and
    // the offset ends at 11, the payload's size.
    for (quint32 i = 0; i < *count; ++i) {
        const std::optional<quint32> length = numberAt(payload, offset);
        // The length is checked by subtraction, so a huge length cannot overflow an offset sum.
        if (!length || payload.size() - offset - 4 < qsizetype(*length))
            return {Progress::invalid, {}};
        reading.paths.append(
            bytepaths::toShownText(std::string_view(payload.constData() + offset + 4, size_t(*length))));
        offset += 4 + qsizetype(*length);
    }
    // Bytes left over after the counted paths make the message invalid.
    if (offset != payload.size())
        return {Progress::invalid, {}};
    return reading;
}

} // namespace vorodorez::host::instancemessage
