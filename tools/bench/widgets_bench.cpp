#include <benchmark/benchmark.h>

#include "engine/render/frame.h"
#include "engine/render/software/software_painter.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"
#include "game/scenes/theme/blocks.h"
#include "tools/bench/allocations.h"

namespace pomvel::game {
namespace {

/// A dialog with eight rows, each of a picture, two texts and a button: about 300 glyphs.
struct BusyDialog {
  static Widget Recipe() {
    const Widget row = Card({Row({
        Picture("egg_m"),
        Column({Heading("name") | Reads("Hen House"), Note() | Reads("Lays 12.5 k eggs in a minute")}) | Grow(),
        GoButton("buy") | Reads("1.5 k <sprite name=coin0>"),
    })});
    return ScreenCanvas({Backdrop(), Dialog("dialog", Widgets(8, row))});
  }

  BusyDialog() { engine.RunFrame(1); }

  Engine engine;
  SceneObject& canvas = Recipe().Instantiate();
  ui::Label& label = *canvas.Descendant("name").Find<ui::Label>();
};

/// Sets a label to each text in turn, a frame for each, and counts the frames that had to lay anything out.
void SetLabel(benchmark::State& state, std::vector<std::string> texts) {
  BusyDialog dialog;
  const ui::RectTransform& whole = ui::RectTransform::Of(dialog.canvas);
  dialog.label.SetText(texts.back());
  dialog.engine.RunFrame(0);
  std::size_t turn = 0;
  double layouts = 0;
  {
    const CountAllocations allocations(state);
    for (auto _ : state) {
      dialog.label.SetText(texts[turn++ % texts.size()]);
      layouts += whole.NeedsLayout();
      dialog.engine.RunFrame(0);
    }
  }
  state.counters["layouts"] = {layouts, benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(SetLabel, ToTheTextItHas, {"The very same hen house"});
BENCHMARK_CAPTURE(SetLabel, ToAnotherText, {"One hen house", "Another hen house"});

void SoftwareFrameOfWidgets(benchmark::State& state) {
  BusyDialog dialog;
  SoftwarePainter painter;
  DrawFrame(painter);
  for (auto _ : state) DrawFrame(painter);
}
BENCHMARK(SoftwareFrameOfWidgets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvel::game
