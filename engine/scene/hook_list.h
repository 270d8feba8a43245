#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/log.h"

namespace pomvel {

class SceneBehaviour;

/// The hooks that the engine calls on many behaviours in a row. Each has a list of just those that want it.
enum class Hook { kStart, kPhysicsStep, kFrame, kLateFrame, kFocus, kPause, kDrawGizmos, kCameraRendered };
inline constexpr std::size_t kHookCount = 8;

/// Behaviours in the order they joined. Joining and leaving take constant time and are safe during a walk: one that
/// leaves is not called any more, one that joins waits for the next walk.
class HookList {
 public:
  /// A member's place in the list. The member keeps it, and the list keeps it up to date.
  using Place = int;
  static constexpr Place kNowhere = -1;

  void Join(SceneBehaviour& behaviour, Place& place) {
    if (place != kNowhere) return;
    CloseGaps();
    place = static_cast<Place>(members_.size());
    members_.push_back({&behaviour, &place});
  }

  void Leave(Place& place) {
    if (place == kNowhere) return;
    members_[place].behaviour = nullptr;
    place = kNowhere;
    ++gaps_;
  }

  bool IsEmpty() const { return gaps_ == members_.size(); }

  /// What `call` throws is logged.
  void Walk(const auto& call) {
    ++walks_;
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
      if (SceneBehaviour* behaviour = members_[i].behaviour) Log::Guard([&] { call(*behaviour); });
    }
    --walks_;
    CloseGaps();
  }

 private:
  struct Member {
    SceneBehaviour* behaviour;
    Place* place;
  };

  void CloseGaps() {
    if (walks_ > 0 || gaps_ <= members_.size() / 4) return;
    std::erase_if(members_, [](const Member& member) { return !member.behaviour; });
    for (std::size_t i = 0; i < members_.size(); ++i) *members_[i].place = static_cast<Place>(i);
    gaps_ = 0;
  }

  std::vector<Member> members_;
  std::size_t gaps_ = 0;
  int walks_ = 0;
};

}  // namespace pomvel
