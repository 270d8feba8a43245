/*
 * Keeps the list of enabled renderers and numbers each enabling, which settles the drawing order
 * of equals.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/base/per_game.h"

namespace pomvel {
namespace {

PerGame<std::vector<SpriteRenderer*>> running;
PerGame<std::uint64_t> enablings;

}  // namespace

std::span<SpriteRenderer* const> SpriteRenderer::Running() { return *running; }

void SpriteRenderer::OnEnable() {
  enabledAs_ = ++*enablings;
  wasDrawn_ = false;
  placeAmongRunning_ = running->size();
  running->push_back(this);
}

void SpriteRenderer::OnDisable() {
  // The last entry fills the gap, so it must learn its new place before the pop. This keeps
  // removal quick but shuffles the list.
  running->back()->placeAmongRunning_ = placeAmongRunning_;
  (*running)[placeAmongRunning_] = running->back();
  running->pop_back();
}

}  // namespace pomvel
