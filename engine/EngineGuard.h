#pragma once

#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"

#include <QPointer>

namespace vorodorez {

// The engine as a coroutine holds it across its suspensions: the window that owns the engine can close
// while a step waits. Every use after a co_await goes through the call, which ends the operation with the
// cancelled failure once the engine is gone; nothing is placed then, and the steps' own clean-up still runs.
class EngineGuard {
public:
    explicit EngineGuard(ArchiveCore *engine) : m_engine(engine) {}

    ArchiveCore *operator()() const {
        if (!m_engine)
            throw ArchiveFailure(texts::cancelled);
        return m_engine;
    }

private:
    QPointer<ArchiveCore> m_engine;
};

} // namespace vorodorez
