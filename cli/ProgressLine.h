#pragma once

#include "engine/ArchiveCore.h"

namespace vorodorez::cli {

// Whole percentages on standard error, rewritten in place; only for a person watching a terminal. The
// line is wiped when the object goes, so what is printed next starts clean.
class ProgressLine {
public:
    ProgressLine();
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    // None when standard error is not a terminal. Valid while this object lives.
    ProgressCallback callback();

private:
    bool m_shown;
    int m_last = -1;
};

} // namespace vorodorez::cli
