/*
 * Sends each message to standard error and then to the listener, under one lock, so lines from
 * several threads do not mix.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace tumbrelin::Log {
namespace {

std::mutex mutex;
std::atomic<int> errors;
std::function<void(Level, std::string_view)> current_listener;

}  // namespace

void Write(Level level, std::string_view message) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  if (level == Level::Error) ++errors;
  const std::lock_guard lock(mutex);
  std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], message).c_str(), stderr);
  // The lock is still held, so a listener must not log or call `SetListener`: either would wait
  // for the same mutex.
  if (current_listener) current_listener(level, message);
}

int ErrorCount() { return errors; }

void SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::lock_guard lock(mutex);
  current_listener = std::move(listener);
}

void Fatal(std::string_view message) {
  Write(Level::Error, message);
  std::abort();
}

}  // namespace tumbrelin::Log
