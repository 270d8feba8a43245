/*
 * Composes a frame from back to front: background, sprites, gizmo lines, then overlays. Sprites
 * and gizmos need an orthographic main camera, while the background and the overlays are painted
 * without one too. An offscreen frame takes the same path through a software painter, so it runs
 * the gizmo hooks again.
 */
#include "engine/render/frame.h"

#include "engine/base/per_game.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/screen.h"
#include "engine/render/software/software_painter.h"
#include "engine/render/sprite_pass.h"
#include "engine/scene/engine.h"

namespace pomvel {
namespace {

PerGame<SpritePass> spritePass;

void DrawGizmos(const Camera& camera, Painter& painter) {
  Engine& engine = Engine::Current();
  // The hooks run before `Gizmos::Take`, so the lines they ask for appear in this same frame.
  engine.Behaviours(Hook::kCameraRendered).Walk([](SceneBehaviour& behaviour) { behaviour.OnCameraRendered(); });
  if (engine.IsEditor()) {
    engine.Behaviours(Hook::kDrawGizmos).Walk([](SceneBehaviour& behaviour) { behaviour.OnDrawGizmos(); });
  }
  for (const Gizmos::Line& line : Gizmos::Take()) {
    painter.Line(camera.WorldToScreenPoint(line.from), camera.WorldToScreenPoint(line.to), line.color);
  }
}

}  // namespace

void DrawFrame(Painter& painter) {
  const Ref<Camera> camera = Camera::Main();
  painter.Begin(camera ? camera->BackgroundColor : colors::kBlack);
  if (camera && camera->IsOrthographic()) {
    spritePass->Draw(*camera, painter);
    DrawGizmos(*camera, painter);
  }
  Screen::Overlays().Emit(painter);
}

Bitmap DrawFrameOffscreen() {
  SoftwarePainter painter;
  DrawFrame(painter);
  return painter.Picture();
}

}  // namespace pomvel
