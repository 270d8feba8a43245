/*
 * Forks children and turns the way they ended into one number, lets a process set the time of its
 * own death, and maps memory that parent and children share.
 */
#include "tests/torture/process.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>

namespace pomvel::game::torture {
namespace {

void Require(bool hasWorked, const char* call) {
  if (!hasWorked) throw std::system_error(errno, std::generic_category(), call);
}

/// No exception may unwind into the frames that the child has copied from its parent.
[[noreturn]] void LiveAsChild(const std::function<void()>& work, unsigned patience) noexcept {
  alarm(patience);
  // An exception that leaves the work meets noexcept and ends in std::terminate, so the parent
  // sees a death by SIGABRT.
  work();
  std::exit(EXIT_SUCCESS);  // The full exit, at which the sanitizer looks for leaks.
}

}  // namespace

int RunInChildProcess(const std::function<void()>& work, unsigned patience) {
  // Text still waiting in stdio's buffers would be copied into the child and written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  Require(child >= 0, "fork");
  if (child == 0) LiveAsChild(work, patience);

  int status = 0;
  Require(waitpid(child, &status, 0) == child, "waitpid");
  // An exit with 3 gives 3, a death by SIGKILL gives -9.
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

void GetKilledIn(double seconds) {
  constexpr long kNanoseconds = 1'000'000'000;
  // A timer set to zero would be disarmed, hence the extra nanosecond: 1.5 seconds become 1 second
  // and 500'000'001 nanoseconds.
  const auto delay = static_cast<long>(seconds * kNanoseconds) + 1;
  const itimerspec when{.it_value = {delay / kNanoseconds, delay % kNanoseconds}};
  sigevent death{};
  death.sigev_notify = SIGEV_SIGNAL;
  death.sigev_signo = SIGKILL;
  timer_t timer;
  Require(timer_create(CLOCK_MONOTONIC, &death, &timer) == 0, "timer_create");
  Require(timer_settime(timer, 0, &when, nullptr) == 0, "timer_settime");
}

SharedMemory::SharedMemory(std::size_t size)
    : size_(size), address_(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
  // After a throw here the destructor doesn't run, so MAP_FAILED is not unmapped.
  Require(address_ != MAP_FAILED, "mmap");
}

SharedMemory::~SharedMemory() { munmap(address_, size_); }

}  // namespace pomvel::game::torture
