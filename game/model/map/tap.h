#pragma once

namespace pomvel::game {

/// Something on the map that the player can tap.
class ITap {
 public:
  virtual void OnTap() = 0;

 protected:
  ~ITap() = default;
};

}  // namespace pomvel::game
