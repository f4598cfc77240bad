#pragma once

// Slow to compile: only for a program's main file.

#include <optional>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"

namespace tumbrelin {

inline constexpr int kBadUsageStatus = 2;

/// Parses the arguments. Returns the exit status if that is all there is to do: after --help or --version, or after one
/// line on what is wrong.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    Log::Error("{} (see --help)", error.what());
    return kBadUsageStatus;
  }
}

}  // namespace tumbrelin
