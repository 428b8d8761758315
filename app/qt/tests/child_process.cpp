/*
 * Runs a helper program for the tests with posix_spawnp, with its standard output joined to a pipe
 * that the test reads. The constructor sets pid_ and output_, leaving either one at -1 when the
 * pipe or the spawn fails. wait_for_exit polls waitpid until its limit, and read_line buffers
 * reads until a whole line has come in. The destructor sends SIGTERM, waits five seconds, and if
 * the child has not ended sends SIGKILL and reaps it.
 */
#include "app/qt/tests/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

// This is the process environment, copied as the base of the child's.
extern char** environ;

namespace dunmarrow {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> changed_environment(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // An entry whose name is changed is dropped, so each changed name appears once with its new
    // value; an entry without '=' is matched on its whole text.
    if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
  }
  for (const auto& [name, value] : changes) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers point into texts, so texts must outlive the result and must not be resized while it
// is in use.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (std::string& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::map<std::string, std::string>& environment_changes,
                           const std::string& working_folder) {
  int pipe_ends[2];
  // O_CLOEXEC keeps both pipe ends out of the child; dup2 then copies the write end onto its
  // standard output, and the copy does not carry close-on-exec.
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return;
  output_ = pipe_ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  if (!working_folder.empty()) {
    // The child changes to this folder before it runs the command.
    posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
  }
  std::vector<std::string> arguments = command;
  std::vector<std::string> environment = changed_environment(environment_changes);
  // The first argument is searched for on the PATH, so command must not be empty; the pointer
  // vectors are temporaries that live until the call returns.
  if (posix_spawnp(&pid_, arguments.front().c_str(), &actions, nullptr, pointers(arguments).data(),
                   pointers(environment).data()) != 0) {
    pid_ = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    // wait_for_exit sets pid_ to -1 once it has reaped the child, so SIGKILL goes only to a child
    // that has not ended.
    if (!wait_for_exit(std::chrono::seconds(5)) && pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  if (output_ >= 0) ::close(output_);
}

std::optional<int> ChildProcess::wait_for_exit(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (pid_ > 0) {
    int status = 0;
    const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
    if (ended != 0) {
      pid_ = -1;
      // A failed waitpid or a death by signal gives nothing, but the child counts as gone either
      // way.
      if (ended < 0 || !WIFEXITED(status)) return std::nullopt;
      return WEXITSTATUS(status);
    }
    // The deadline is checked only after a try, so a limit of zero still makes one check.
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

std::optional<std::string> ChildProcess::read_line(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  // A line already in the buffer is returned without reading; each read adds whatever has arrived,
  // which may be part of a line or several lines.
  while (unread_.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd ready{output_, POLLIN, 0};
    // poll waits only for the time left; a timeout, a failure or a deadline already passed gives
    // nothing and keeps the buffer as it is.
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
      return std::nullopt;
    }
    char buffer[256];
    const ssize_t got = ::read(output_, buffer, sizeof buffer);
    // At end of output or on a read error this gives nothing, and a last line without a line feed
    // stays in the buffer.
    if (got <= 0) return std::nullopt;
    unread_.append(buffer, static_cast<std::size_t>(got));
  }
  const std::size_t end = unread_.find('\n');
  std::string line = unread_.substr(0, end);
  // For example, a buffer holding "ab\ncd" gives "ab" and keeps "cd".
  unread_.erase(0, end + 1);
  return line;
}

}  // namespace dunmarrow
