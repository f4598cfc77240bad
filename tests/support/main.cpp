/*
 * Runs the tests with a listener that keeps the log lines of the running test and turns an error
 * that nobody claimed into a failure. The log callback fills two lists, which TakeError and
 * CountLogLines search under the same mutex, and both lists are emptied as each test starts.
 */
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

std::mutex mutex;
std::vector<std::string> errors;
std::vector<std::string> lines;

/// Fails any test that leaves a logged error unclaimed.
class LogWatch : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    errors.clear();
    lines.clear();
    Log::SetListener([](Log::Level level, std::string_view message) {
      const std::lock_guard lock(mutex);
      lines.emplace_back(message);
      // An error goes into both lists, so one that TakeError has claimed can still be counted by
      // CountLogLines.
      if (level == Log::Level::Error) errors.emplace_back(message);
    });
  }

  void OnTestEnd(const testing::TestInfo&) override {
    Log::SetListener({});
    if (!errors.empty()) ADD_FAILURE() << errors.size() << " logged error(s), the first: " << errors.front();
  }
};

}  // namespace

bool TakeError(std::string_view part) {
  const std::lock_guard lock(mutex);
  return std::erase_if(errors, [&](const std::string& error) { return error.find(part) != error.npos; }) > 0;
}

int CountLogLines(std::string_view part) {
  const std::lock_guard lock(mutex);
  return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
}

}  // namespace tumbrelin

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The listener list takes ownership of what is appended, so nothing here deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new tumbrelin::LogWatch);
  return RUN_ALL_TESTS();
}
