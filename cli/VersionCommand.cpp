/*
 * Prints the version line and the sandbox line in one UTF-8 write, each ending in a newline.
 */
#include "cli/VersionCommand.h"

#include "cli/CliTexts.h"
#include "cli/ExitStatus.h"

#include <cstdio>

namespace vorodorez::cli {

QString sandboxLine(const SandboxState &state) {
    // Switched off wins over any Landlock ABI; an ABI of zero or less reads as no sandbox.
    if (state.switchedOff)
        return texts::sandboxOff;
    if (state.landlockAbi > 0)
        return texts::sandboxLandlock(state.landlockAbi);
    return texts::sandboxNone;
}

int runVersion() {
    const QString text = texts::version(QStringLiteral(VORODOREZ_VERSION)) + QLatin1Char('\n') +
                         sandboxLine(ChildSandbox::state()) + QLatin1Char('\n');
    // Either a failed fputs or a failed flush gives status 1.
    if (std::fputs(text.toUtf8().constData(), stdout) < 0 || std::fflush(stdout) != 0)
        return exitstatus::otherFailure;
    return exitstatus::success;
}

} // namespace vorodorez::cli
