#pragma once

#include "embedding/MethodValue.h"
#include "vorodorez_export.h"

#include <QByteArray>

#include <optional>

// Calls and replies become bytes on their way across the messenger, so neither side ever shares
// storage with the other.
namespace vorodorez::methodcodec {

VORODOREZ_EXPORT QByteArray encodeCall(const MethodCall &call);
VORODOREZ_EXPORT std::optional<MethodCall> decodeCall(const QByteArray &message);

// A not-implemented answer is the empty message, as when no handler is listening at all.
VORODOREZ_EXPORT QByteArray encodeReply(const MethodReply &reply);
VORODOREZ_EXPORT std::optional<MethodReply> decodeReply(const QByteArray &message);

} // namespace vorodorez::methodcodec
