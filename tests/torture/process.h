#pragma once

#include <cstddef>
#include <functional>

namespace pomvel::game::torture {

/// Runs `work` in a copy of this process, in which no game may be running, and waits for its end. Returns its exit
/// status, or the negative of the signal that ended it: SIGALRM after `patience` real seconds.
int RunInChildProcess(const std::function<void()>& work, unsigned patience);

/// Has the kernel send this process SIGKILL so many real seconds from now, whatever it is doing then.
void GetKilledIn(double seconds);

/// Zeroed memory that a process shares with the children it starts afterwards, and that outlasts their deaths.
class SharedMemory {
 public:
  explicit SharedMemory(std::size_t size);
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;
  ~SharedMemory();

  template <class T>
  T* As() const {
    return static_cast<T*>(address_);
  }

 private:
  std::size_t size_;
  void* address_;
};

}  // namespace pomvel::game::torture
