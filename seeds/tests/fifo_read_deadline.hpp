#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace dunmarrow {

// For reads that must never wait for a FIFO's writer. While it lives, a reader that still waits
// on the FIFO at the path after the deadline is let go: the FIFO is opened for writing and
// closed again, so the read ends and the test fails instead of hanging.
class FifoReadDeadline {
 public:
  explicit FifoReadDeadline(std::filesystem::path fifo,
                            std::chrono::seconds deadline = std::chrono::seconds(5))
      : watch_([this, fifo = std::move(fifo), deadline] {
          std::unique_lock lock(mutex_);
          if (ended_.wait_for(lock, deadline, [this] { return over_; })) return;
          // Opening for writing without waiting succeeds only while a reader has the FIFO open.
          do {
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
              ::close(writer);
              missed_ = true;
            }
          } while (!ended_.wait_for(lock, std::chrono::milliseconds(10), [this] { return over_; }));
        }) {}

  FifoReadDeadline(const FifoReadDeadline&) = delete;
  FifoReadDeadline& operator=(const FifoReadDeadline&) = delete;

  ~FifoReadDeadline() {
    {
      const std::lock_guard lock(mutex_);
      over_ = true;
    }
    ended_.notify_all();
    watch_.join();
  }

  // True when a reader still waited after the deadline.
  bool missed() {
    const std::lock_guard lock(mutex_);
    return missed_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool over_ = false;
  bool missed_ = false;
  std::thread watch_;
};

}  // namespace dunmarrow
