/*
 * Moves each playing clip's time on once a frame and poses the widget; enabling the animator or
 * changing a clip's flag rewinds it.
 */
#include "engine/ui/animator.h"

namespace pomvel::ui {

bool Animator::Flag(std::string_view name) const {
  const bool* value = flags_.TryGet(name);
  return value && *value;
}

void Animator::SetFlag(std::string_view name, bool value) {
  // Setting a flag to the value it has does not restart its clips.
  if (std::exchange(flags_[name], value) == value) return;
  for (Track& track : tracks_) {
    if (track.clip.flag == name) Rewind(track);
  }
}

void Animator::OnEnable() {
  for (Track& track : tracks_) Rewind(track);
}

void Animator::OnLateFrame() {
  for (auto& [clip, seconds] : tracks_) {
    if (seconds >= clip.duration || !(clip.flag.empty() || Flag(clip.flag))) continue;
    // Capped so that the last pose is drawn at exactly `duration`.
    seconds = std::min(seconds + Time::UnscaledDelta(), clip.duration);
    clip.pose(GetRect(), seconds);
  }
}

void Animator::Rewind(Track& track) {
  track.seconds = 0;
  track.clip.pose(GetRect(), 0);
}

}  // namespace pomvel::ui
