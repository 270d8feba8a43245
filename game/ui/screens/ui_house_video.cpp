/*
 * Follows the video service: its two signals switch the picture on and off, and the countdown and
 * bar are redrawn on each frame while a video plays. The close button only tells the service, and
 * the picture goes once `Closed` is signalled.
 */
#include "game/ui/screens/ui_house_video.h"

#include "services/ads/house_video.h"

namespace pomvel::game {

void UIHouseVideo::OnClickClose() { HouseVideo::Get().Close(); }

void UIHouseVideo::OnCreate() {
  HouseVideo::Get().Opened.Connect(*this, [this] { Picture->Object().SetActive(true); });
  HouseVideo::Get().Closed.Connect(*this, [this] { Picture->Object().SetActive(false); });
}

void UIHouseVideo::OnFrame() {
  const HouseVideo& video = HouseVideo::Get();
  if (!video.IsPlaying()) return;
  Picture->UISetText("video_countdown", std::to_string(video.SecondsLeft()));
  Picture->UISetProgress("video_progress", UIRoot::ProgressAxis::X, video.Elapsed() / HouseVideo::kSeconds);
}

}  // namespace pomvel::game
