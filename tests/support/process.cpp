/*
 * Starts a child program with fork and exec, collects what it prints through one pipe and reaps
 * it. Waiting for output goes through ReadMore, which appends to a single buffer; NextLine moves a
 * mark along that buffer, while Prints searches all of it and leaves the mark alone. Terminate and
 * Kill send their signal and then share Finish, which sets the id to 0 so that the child is waited
 * for once.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace tumbrelin {

std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Process::Process(const std::vector<std::string>& command, std::string_view input) {
  const int inputFile = memfd_create("input", MFD_CLOEXEC);
  // Writing at offset 0 with pwrite leaves the file's own position at the start, which is where
  // the child begins to read.
  if (pwrite(inputFile, input.data(), input.size(), 0) != std::ssize(input)) {
    throw std::runtime_error("cannot start " + command.front());
  }
  Start(command, inputFile);
}

Process::Process(const std::vector<std::string>& command, Conversation) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot start " + command.front());
  input_ = ends[1];
  Start(command, ends[0]);
}

void Process::Start(const std::vector<std::string>& command, int inputFile) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + command.front());
  if (id_ == 0) {
    // The kernel sends the child this signal if the thread that forked it dies, even when no
    // destructor gets to run.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(inputFile, STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    _exit(127);
  }
  close(inputFile);
  // While the parent held this end open, reading would not report the end of the output after the
  // child is gone.
  close(ends[1]);
  pipe_ = ends[0];
}

Process::~Process() {
  if (id_ > 0) Terminate();
  close(pipe_);
  if (input_ >= 0) close(input_);
}

void Process::Send(std::string_view line) {
  // One that has ended would otherwise end the test too.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string text = std::string(line) + '\n';
  [[maybe_unused]] const ssize_t written = write(input_, text.data(), text.size());
}

std::optional<std::string> Process::NextLine() {
  while (output_.find('\n', taken_) == output_.npos) {
    if (!ReadMore()) return std::nullopt;
  }
  const std::size_t start = taken_, end = output_.find('\n', start);
  // For "ab\ncd\n" with the mark at 0, end is 2, the line is "ab" and the mark moves to 3, the
  // start of "cd".
  taken_ = end + 1;
  return output_.substr(start, end - start);
}

bool Process::Prints(std::string_view text) {
  while (output_.find(text) == output_.npos) {
    if (!ReadMore()) return false;
  }
  return true;
}

int Process::Finish() {
  if (id_ <= 0) throw std::logic_error("the process has ended already");
  // A child that reads until its input ends can finish now, and the -1 keeps the destructor from
  // closing the descriptor again.
  if (input_ >= 0) close(std::exchange(input_, -1));
  while (ReadMore()) continue;
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  // An exit status of 3 gives 3; death by SIGTERM, signal 15, gives -15.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int Process::Terminate() {
  if (id_ > 0) kill(id_, SIGTERM);
  return Finish();
}

int Process::Kill() {
  if (id_ > 0) kill(id_, SIGKILL);
  return Finish();
}

bool Process::ReadMore() {
  constexpr int kPatience = 60'000;  // milliseconds
  pollfd waiting{.fd = pipe_, .events = POLLIN};
  // A silent child is killed here, since the waitpid in Finish has no time limit of its own.
  if (poll(&waiting, 1, kPatience) == 0) {
    if (id_ > 0) kill(id_, SIGKILL);
    return false;
  }
  char bytes[4096];
  const ssize_t count = read(pipe_, bytes, sizeof bytes);
  if (count > 0) output_.append(bytes, count);
  return count > 0;
}

// The server picks a free number and prints it once it is ready; its chatter would get in the way of that.
VirtualScreen::VirtualScreen(const std::string& size)
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 " + size + "x24 -nolisten tcp -noreset 2>/dev/null"}) {
  if (!server_.Prints("\n")) throw std::runtime_error("cannot start Xvfb");
  // The conversion stops at the line's end, so "99\n" becomes ":99".
  name_ = ":" + std::to_string(std::stoi(server_.Output()));
}

}  // namespace tumbrelin
