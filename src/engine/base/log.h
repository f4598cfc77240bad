#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// One line a message on standard error. Safe on any thread. An error is a fault of ours, and tests fail on it; trouble
/// from outside (a bad file, no network) is a warning.
namespace tumbrelin::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Errors written since the process started.
int ErrorCount();

/// Also hands every line to `listener`; an empty one stops that.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// For a broken rule of the engine that nothing can go on from.
[[noreturn]] void Fatal(std::string_view message);

}  // namespace tumbrelin::Log
