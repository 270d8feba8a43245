#pragma once

namespace pomvel {

/// Discards standard error while it lives. System libraries grumble there as they probe for devices, and the terminal
/// is kept for what stops the game from starting.
class MutedTerminal {
 public:
  MutedTerminal();
  MutedTerminal(const MutedTerminal&) = delete;
  MutedTerminal& operator=(const MutedTerminal&) = delete;
  ~MutedTerminal();

 private:
  int standardError_;
};

}  // namespace pomvel
