#include "cli/ProgressLine.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace vorodorez::cli {

ProgressLine::ProgressLine() : m_shown(::isatty(::fileno(stderr)) == 1) {}

ProgressLine::~ProgressLine() {
    if (m_shown && m_last >= 0)
        std::fputs("\r     \r", stderr);
}

ProgressCallback ProgressLine::callback() {
    if (!m_shown)
        return {};
    // Only the figure: a member name is the archive's bytes and never goes to a terminal.
    return [this](const ProgressStep &step) {
        const int percent = int(std::clamp(step.fraction, 0.0, 1.0) * 100.0);
        if (percent == m_last)
            return;
        m_last = percent;
        std::fprintf(stderr, "\r%3d%%", percent);
        std::fflush(stderr);
    };
}

} // namespace vorodorez::cli
