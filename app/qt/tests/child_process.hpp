#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dunmarrow {

// A program run beside the test, found on the PATH, with these changes to the test's
// environment, in the given working folder or the test's own. What it writes to standard output
// is kept for the test to read; a program still running when this ends is asked to stop, and
// killed if it will not.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& command,
                        const std::map<std::string, std::string>& environment_changes = {},
                        const std::string& working_folder = {});
  ~ChildProcess();

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Its process id, while it runs.
  pid_t pid() const { return pid_; }

  // The exit status once the program has ended within the limit; nothing when it still runs
  // then, was ended by a signal or never started.
  std::optional<int> wait_for_exit(std::chrono::milliseconds limit);

  // The next line of its output without the line feed; nothing when none comes within the limit.
  std::optional<std::string> read_line(std::chrono::milliseconds limit);

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string unread_;
};

}  // namespace dunmarrow
