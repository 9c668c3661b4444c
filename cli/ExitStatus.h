#pragma once

// The companion's exit statuses; later commands keep them.
namespace vorodorez::cli::exitstatus {

inline constexpr int success = 0;
inline constexpr int otherFailure = 1;
inline constexpr int archiveFailure = 2;
inline constexpr int risksNotAccepted = 3;
inline constexpr int usage = 64; // EX_USAGE

} // namespace vorodorez::cli::exitstatus
