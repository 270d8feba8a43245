/*
 * Points file descriptor 2 at /dev/null and later puts back the saved duplicate, which also
 * silences code that writes to the descriptor without C++ streams.
 */
#include "engine/host/muted_terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace pomvel {

MutedTerminal::MutedTerminal() : standardError_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (standardError_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedTerminal::~MutedTerminal() {
  if (standardError_ < 0) return;
  dup2(standardError_, STDERR_FILENO);
  close(standardError_);
}

}  // namespace pomvel
