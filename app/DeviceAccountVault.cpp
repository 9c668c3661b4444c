#include "app/DeviceAccountVault.h"
#include "account/AccountTexts.h"
#include "embedding/ChannelNames.h"

namespace vorodorez {

namespace {

// The reply's value when it succeeded; its error otherwise.
MethodValue successValue(const MethodReply &reply) {
    if (reply.isSuccess())
        return reply.value;
    if (reply.isError())
        throw AccountVaultFailure(reply.errorCode, reply.errorMessage);
    throw AccountVaultFailure(QString(), accounttexts::vaultNoAnswer);
}

} // namespace

DeviceAccountVault::DeviceAccountVault(BinaryMessenger *messenger)
    : m_channel(messenger, channels::accountVault) {}

// Each operation awaits a copy of the channel and touches no member after resuming: the vault may be gone
// by the time the answer arrives.

QCoro::Task<std::optional<QString>> DeviceAccountVault::read() {
    const MethodChannel channel = m_channel;
    const MethodValue value = successValue(co_await channel.invoke(vaultmethods::read));
    if (std::holds_alternative<std::monostate>(value))
        co_return std::nullopt;
    const std::optional<QString> token = textOf(value);
    if (!token)
        throw AccountVaultFailure(QString(), accounttexts::vaultNoAnswer);
    if (token->isEmpty())
        co_return std::nullopt;
    co_return token;
}

QCoro::Task<> DeviceAccountVault::write(QString token) {
    const MethodChannel channel = m_channel;
    successValue(co_await channel.invoke(vaultmethods::write, std::move(token)));
}

QCoro::Task<> DeviceAccountVault::remove() {
    const MethodChannel channel = m_channel;
    successValue(co_await channel.invoke(vaultmethods::remove));
}

} // namespace vorodorez
