/*
 * Holds each game's screen size, density and overlay signal, and writes the captures asked for.
 * `Capture` only queues a path; when `frameBegan` fires, the scene is drawn offscreen once for
 * each queued file and saved.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/base/per_game.h"
#include "engine/render/frame.h"
#include "engine/render/png.h"
#include "engine/scene/engine.h"

namespace pomvel {
namespace {

struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = 0;
  Signal<Painter&> overlays;
};

/// Until the next frame begins, the scene stands as it was drawn.
struct Captures : Referable {
  std::vector<std::filesystem::path> files;

  Captures() {
    Engine::Current().frameBegan.Connect(*this, [this] {
      // The list is emptied before anything is drawn, so a capture requested while drawing waits
      // for the next frame and does not disturb this loop.
      for (const auto& file : std::exchange(files, {})) SavePng(DrawFrameOffscreen(), file);
    });
  }
};

PerGame<State> state;
PerGame<Captures> captures;

}  // namespace

int Screen::Width() { return state->width; }
int Screen::Height() { return state->height; }
float Screen::Dpi() { return state->dpi; }

void Screen::SetSize(int width, int height) {
  state->width = std::max(1, width);
  state->height = std::max(1, height);
}

void Screen::SetDpi(float dpi) { state->dpi = dpi; }

Signal<Painter&>& Screen::Overlays() { return state->overlays; }

void Screen::Capture(std::filesystem::path file) { captures->files.push_back(std::move(file)); }

bool Screen::IsCapturePending(const std::filesystem::path& file) {
  return std::ranges::count(captures->files, file) > 0;
}

}  // namespace pomvel
