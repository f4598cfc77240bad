/*
 * Reads the command line into a `DriverOptions`, builds one `Driver` from it and then serves a
 * script, a line in and a reply out, until standard input ends. The options are parsed first, so a
 * status from the parser ends the program before any game is started. When the input ends, leaving
 * `main` destroys the driver, which quits the game.
 */
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "engine/prefs/storage.h"

namespace tumbrelin {
namespace {

Vec2 ParseSize(const std::string& text) {
  constexpr int kSmallest = 16, kLargest = 8192;
  int width = 0, height = 0;
  char extra;
  // The width of 5 keeps the numbers well inside an int, and `%c` is there to catch a tail:
  // "1280x720" converts two items and passes, "1280x720p" converts three and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < kSmallest ||
      std::max(width, height) > kLargest) {
    throw CLI::ValidationError("--size", text + " is not a size like 1280x720");
  }
  return Vec2(width, height);
}

UtcTime ParseTime(const std::string& text) {
  namespace chrono = std::chrono;
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int length = 0;
  std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2uZ%n", &year, &month, &day, &hour, &minute, &second, &length);
  const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
  // `%n` stores its count only if everything before it matched, the Z included, so a length short
  // of the whole text means a missing or surplus part. `date.ok()` refuses days such as 30
  // February.
  if (length != std::ssize(text) || !date.ok() || hour > 23 || minute > 59 || second > 59) {
    throw CLI::ValidationError("--now", text + " is not a time like 2026-06-01T12:00:00Z");
  }
  return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

void Declare(CLI::App& app, DriverOptions& options) {
  const auto addText = [&](const char* name, const char* kind, const char* help, auto take) {
    app.add_option_function<std::string>(name, take, help)->type_name(kind);
  };
  using Text = const std::string&;
  // These callbacks run while the command line is parsed, after `Declare` has returned, so
  // `options` must be the caller's object and outlive the parse.
  addText("--data", "DIR", "The data folder (default: a fresh temporary one)", [&](Text text) { options.data = text; });
  addText("--cloud", "DIR", "The cloud slot's folder", [&](Text text) { options.cloud = text; });
  app.add_option("--seed", options.seed, "The random seed (default 1)")->type_name("N");
  addText("--size", "WxH", "The screen (default 1280x720)", [&](Text text) { options.size = ParseSize(text); });
  addText("--now", "TIME", "Where the clock starts (default 2026-06-01T12:00:00Z)",
          [&](Text text) { options.now = ParseTime(text); });
  app.add_option("--system-language", options.systemLanguage, "By its English name (default English)")
      ->type_name("NAME");
  app.add_flag("--net-time", options.netTime, "Network time answers, with that clock");
  app.add_flag("--classic", options.classic, "The older start scene and panel menu are scenes 0 and 1");
  app.add_flag("--debug-keys", options.debugKeys, "Game code sees raw keys");
}

}  // namespace
}  // namespace tumbrelin

int main(int argc, char** argv) {
  CLI::App app("Runs Tumbrelin under a script: one command a line in, one line of JSON out.", "tumbrelin-drive");
  tumbrelin::DriverOptions options;
  tumbrelin::Declare(app, options);
  if (const auto status = tumbrelin::ParseCommandLine(app, argc, argv)) return *status;

  tumbrelin::Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    const std::string reply = driver.Run(line);
    // Game time races ahead of the disk here. Waiting for it means that a save made by now survives a kill.
    tumbrelin::Storage::Flush();
    // `std::endl` flushes, so that a program at the other end of a pipe gets this reply before it
    // sends its next line.
    std::cout << reply << std::endl;
  }
}
