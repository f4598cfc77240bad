#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbrelin {

/// Where the game and the driver of this build are.
std::filesystem::path BuildFolder();

/// Another program, with its standard output and error joined. It never outlives the test.
class Process {
 public:
  /// `input` is all that it gets to read.
  explicit Process(const std::vector<std::string>& command, std::string_view input = {});
  /// Its input stays open for `Send`, so that it waits for each line.
  struct Conversation {};
  Process(const std::vector<std::string>& command, Conversation);
  Process(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id_; }
  /// Writes a line to its input.
  void Send(std::string_view line);
  /// The next line that it prints after those already taken, without its end. Nothing if it ends first.
  std::optional<std::string> NextLine();

  /// Waits until it has printed `text`. False if it ends first, or falls silent for a minute.
  bool Prints(std::string_view text);
  /// Waits for its end, and returns the exit status; minus the number of a signal that killed it.
  int Finish();
  /// Asks it to quit, and then does the same.
  int Terminate();
  /// The same with no chance to tidy up, as in a crash.
  int Kill();

  /// What it has been seen to print.
  const std::string& Output() const { return output_; }

 private:
  void Start(const std::vector<std::string>& command, int inputFile);
  bool ReadMore();

  pid_t id_ = 0;
  int pipe_ = -1;
  int input_ = -1;
  std::string output_;
  std::size_t taken_ = 0;
};

/// An X server of its own, with no window manager.
class VirtualScreen {
 public:
  explicit VirtualScreen(const std::string& size = "2560x1440");
  /// For the variable DISPLAY.
  const std::string& Name() const { return name_; }

 private:
  Process server_;
  std::string name_;
};

}  // namespace tumbrelin
