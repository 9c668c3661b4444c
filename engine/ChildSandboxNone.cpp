#include "engine/ChildSandbox.h"

// Systems without a confinement of their own here run their children as before. The macOS host's
// confinement belongs in a file of its own beside this one, chosen by engine/CMakeLists.txt.
namespace vorodorez {

ChildSandbox::ChildSandbox(const ChildAccess &) {}

ChildSandbox::~ChildSandbox() = default;

void ChildSandbox::enter() const noexcept {}

SandboxState ChildSandbox::state() {
    return SandboxState{0, qEnvironmentVariable("VORODOREZ_SANDBOX") == QLatin1String("off")};
}

} // namespace vorodorez
