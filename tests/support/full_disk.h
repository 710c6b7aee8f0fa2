// A full disk for the test's own process: while a FullDisk lives, every write to a regular
// file fails once the file would grow past `bytes` (the system answers EFBIG, as it answers
// ENOSPC on a full disk), in every thread. Creating, renaming and removing files still work,
// so what a writer leaves behind after a failed write can be looked at.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace emberloom::testing {

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Without this the write past the limit would end the process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace emberloom::testing
