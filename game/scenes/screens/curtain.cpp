#include "game/model/config/wf_config.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"

namespace pomvel::game {
namespace {

/// Shows its child while there is no level. The terms and the level map go away with the focus, and would otherwise
/// leave a HUD over an empty sea.
class ShownWithoutLevel final : public SceneBehaviour {
 public:
  void OnLateFrame() override { Object().Child(0).SetActive(!WFConfig::Instance().CurrentLevel); }
};

}  // namespace

Template Curtain() {
  return Layer("Curtain", {Page("Title", {Spacer(), Centered(Picture("logo")), Spacer()})}) | With<ShownWithoutLevel>();
}

}  // namespace pomvel::game
