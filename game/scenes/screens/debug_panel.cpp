/*
 * Builds a panel of developer shortcuts: bulk changes to the level, game speeds, and deleting the
 * saves. Buttons are bound to member functions of Debugger, UIGameSpeedButton and Persist by type,
 * without an instance being passed in. The dialog starts hidden, and its opener is built only in
 * the editor.
 */
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "game/app/debugger.h"
#include "game/app/persist.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_game_speed_button.h"

namespace pomvel::game {
namespace {

using PomvelDebugger::Debugger;

// Takes a pointer to a Debugger method without arguments, so a new shortcut needs just such a
// method and a line in the grid.
Widget Action(std::string name, std::string text, void (Debugger::*action)()) {
  return QuietButton(std::move(name)) | Reads(std::move(text)) | Calls(action);
}

Widget GameSpeeds() {
  Widgets row = {Heading() | Reads("Speed")};
  for (const float speed : {1.f, 2.f, 10.f, 100.f}) {
    // The speed is captured by copy, because the loop variable is gone by the time the button is
    // set up. It also ends the object's name, which keeps the four buttons apart.
    row.push_back(QuietButton(Format("debug_speed_{0}", speed)) | Compact() | Grow() |
                  With<UIGameSpeedButton>([=](UIGameSpeedButton& button) { button.Speed = speed; }) |
                  Calls(&UIGameSpeedButton::OnClick));
  }
  return Row(std::move(row));
}

Widget Actions() {
  return Dialog("CanvasDebugger",
                {
                    Title() | Reads("Debug"),
                    Grid(2,
                         {
                             Action("debug_unlock", "Unlock all", &Debugger::UnlockAllLocked),
                             Action("debug_unhide", "Unhide all", &Debugger::UnhideAllHidden),
                             Action("debug_upgrade", "Upgrade all", &Debugger::UpgradeAllTrains),
                             Action("debug_reset", "All to level 1", &Debugger::ResetAllTrains),
                             Action("debug_store", "All store", &Debugger::AllStore),
                             Action("debug_sell", "All sell", &Debugger::AllSell),
                         }),
                    GameSpeeds(),
                    Divider(),
                    SkinButton("button_red", "debug_wipe") | Reads("Delete all saves and quit") | Calls(&Persist::Wipe),
                    CloseButton() | Sends("close"),
                }) |
         Closable() | Inactive();
}

Widget Opener() {
  // The debugger's CanvasDebugger must be set before the first press, since it is used straight
  // away.
  return RoundButton("button_debug", "icon_debug") | Anchored(anchor::kLeft, {theme::kGap, 0}) |
         Calls<Debugger>([](Debugger& debugger) { debugger.CanvasDebugger->SetActive(true); });
}

}  // namespace

// Outside the editor an empty widget takes the opener's place. The actions are built either way
// and stay hidden until something activates them.
Template DebugPanel() { return Layer("Debug", {Engine::Current().IsEditor() ? Opener() : Widget(), Actions()}); }

}  // namespace pomvel::game
