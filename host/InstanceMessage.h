#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// What a second start sends to the running instance: its paths. A message is a 32-bit length, then
// that many bytes: a 32-bit count and, per path, a 32-bit length and the path's UTF-8 bytes (all
// big-endian).
namespace vorodorez::host::instancemessage {

// Far more than any file manager hands over at once; beyond it the sender is not believed.
inline constexpr qsizetype maxPayload = 8 * 1024 * 1024;

QByteArray encode(const QStringList &paths);

enum class Progress { incomplete, complete, invalid };
struct Reading {
    Progress progress = Progress::incomplete;
    QStringList paths;
};
// Reads a message from what has arrived so far.
Reading decode(const QByteArray &received);

} // namespace vorodorez::host::instancemessage
