/*
 * Lays out a page with a countdown, a close button, a pulsing logo and a parade, and wires it to
 * UIHouseVideo. The parade takes its time from HouseVideo, so its place always matches how much of
 * the video has elapsed. The page starts inactive inside a layer that is not made inactive here.
 */
#include "engine/ui/animator.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_house_video.h"
#include "services/ads/house_video.h"

namespace pomvel::game {
namespace {

constexpr const char* kSweets[] = {"cupcake_xl", "donut_xl", "bonbon_xl", "lollipop_xl", "chocolate_xl"};
constexpr float kParadeDistance = 1300;
constexpr float kHopHeight = 26;
// Multiplies the seconds inside a sine, so one hop lasts pi / 5, about 0.63 seconds.
constexpr float kHopsPerSecond = 5;

Step Moves(std::function<Vec2(float seconds)> offsetAt) {
  return With<ui::Animator>([offsetAt](ui::Animator& animator) {
    // The animator's own seconds are ignored in favour of the video's clock.
    animator.Add(
        {[offsetAt](ui::RectTransform& widget, float) { widget.Nudge = offsetAt(HouseVideo::Get().Elapsed()); }});
  });
}

/// A train crosses the screen, with sweets hopping after it.
Widget Parade() {
  Widgets marchers;
  for (const char* sweet : kSweets) {
    // Shifts the phase by 0 for the first sweet up to 4 for the last, so that they do not hop in
    // step.
    const auto beat = static_cast<float>(marchers.size());
    marchers.push_back(Picture(sweet, 72) | Moves([beat](float seconds) {
                         return Vec2(0, kHopHeight * std::abs(std::sin(seconds * kHopsPerSecond + beat)));
                       }));
  }
  marchers.push_back(Picture("loading_train"));
  // The row moves from -650 at the start through 0 halfway to 650 at the end, while each sweet
  // adds its own hop to that.
  return Row(std::move(marchers)) | Anchored(anchor::kBottom, {0, 150}) |
         Moves([](float seconds) { return Vec2((seconds / HouseVideo::kSeconds - 0.5f) * kParadeDistance, 0); });
}

/// Wordless, because a scene without translations plays it too.
Widget Video() {
  return Page("video",
              {
                  DarkPill({Picture("icon_gift", theme::kIconMedium), Outlined("video_countdown", theme::kTextTitle),
                            ProgressBar("video_progress", "bar_gold") | Grow(),
                            RoundButton("button_close_video", "glyph_close", "round_raspberry") |
                                Calls(&UIHouseVideo::OnClickClose)}),
                  Spacer(),
                  Centered(Sunburst(Picture("logo") | Pulses(), 480)),
                  Spacer() | Grow(2),
                  Parade(),
              }) |
         Inactive();
}

}  // namespace

Template VideoScreen() {
  // Child(0) is the page from Video(), so that must stay the layer's first child.
  return Layer("HouseVideo", {Video()}) |
         With<UIHouseVideo>([](UIHouseVideo& view) { view.Picture = view.Object().Child(0).Find<UIRoot>(); });
}

}  // namespace pomvel::game
