#pragma once

#include "account/AccountVault.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <qcoro/qcorotimer.h>

namespace vorodorez::testing {

// A vault in memory that answers on a later turn of the event loop, as the host's channel does, and can be
// told to fail. The test keeps the state; the account owns the vault.
class MemoryVault : public AccountVault {
public:
    struct State {
        std::optional<QString> token;
        // "read", "write", "delete", in the order they were asked.
        QStringList operations;
        bool failRead = false;
        bool failWrite = false;
        bool failRemove = false;
        // Called as each operation starts.
        std::function<void(const QString &operation)> onOperation;
    };

    explicit MemoryVault(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    QCoro::Task<std::optional<QString>> read() override {
        co_await begin(QStringLiteral("read"), m_state->failRead);
        // A copy: QCoro 0.8 moves from a non-const lvalue given to co_return.
        const std::optional<QString> token = m_state->token;
        co_return token;
    }
    QCoro::Task<> write(QString token) override {
        co_await begin(QStringLiteral("write"), m_state->failWrite);
        m_state->token = token;
    }
    QCoro::Task<> remove() override {
        co_await begin(QStringLiteral("delete"), m_state->failRemove);
        m_state->token.reset();
    }

private:
    QCoro::Task<> begin(QString operation, bool fail) {
        const std::shared_ptr<State> state = m_state;
        state->operations.append(operation);
        if (state->onOperation)
            state->onOperation(operation);
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (fail)
            throw AccountVaultFailure(QStringLiteral("ACCOUNT_STORAGE"),
                                      QStringLiteral("Secure storage unavailable"));
    }

    std::shared_ptr<State> m_state;
};

} // namespace vorodorez::testing
