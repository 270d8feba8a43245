#pragma once

#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/app/trackable_events.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/storage.h"
#include "game/model/map/area.h"
#include "game/model/map/node.h"
#include "game/model/map/transport.h"
#include "game/ui/framework/ui_popup.h"
#include "tools/driver/game_state.h"
#include "tools/driver/harness.h"

/// What a player reads off the screen, taken from the model because that is quicker. Nothing here changes the game.
namespace pomvel::game::sight {

inline LevelConfig& Level() { return *WFConfig::Instance().CurrentLevel; }
inline double Coins() { return Global::Instance()->MetaStorage->Get(Level().uiResourcesCoins); }
inline double InCoins(const Amounts& price) { return price.at(Level().uiResourcesCoins); }
inline bool IsPlaying() { return App::Instance() && App::Instance()->IsSimulating(); }
inline bool IsShowing(const auto& screen) { return screen->Object().IsActiveInHierarchy(); }
inline Vec2 MiddleOf(const auto& mapObject) { return Vec2(mapObject.Marker->GetTransform().Position()); }

/// The nodes or the lines that no cloud hides, in the map's order.
template <class T = Node>
std::vector<Ref<T>> Uncovered() {
  std::vector<Ref<T>> found;
  for (SimulationObject& object : SimulationObject::Instances()) {
    T* const candidate = dynamic_cast<T*>(&object);
    if (candidate && !candidate->IsHidden) found.push_back(*candidate);
  }
  return found;
}

/// Empty once the sky is clear.
inline Ref<Area> NextClouds() {
  for (Area& area : Area::Instances()) {
    if (area.Visible) return area;
  }
  return nullptr;
}

/// The popup that is open for this building, line or area, if one is.
inline Ref<UIPopup> PopupOf(const UIPopupDataSource& source) {
  const Global& global = *Global::Instance();
  for (const Ref<UIPopup>& popup : {global.UIPopupProduction, global.UIPopupRefinery, global.UIPopupStation,
                                    global.UIPopupTransportStation, global.UIPopupTransport, global.UIPopupArea}) {
    if (IsShowing(popup) && popup->Source && &*popup->Source == &source) return popup;
  }
  return nullptr;
}

/// What the tutorial's arrow points at, while it shows.
inline std::optional<Rect> TutorialTarget() {
  const auto box = ReadGameState().tutorial.target;
  return box ? std::optional(Rect{(*box)[0], (*box)[1], (*box)[2], (*box)[3]}) : std::nullopt;
}

/// The warnings and errors since the last call, but for the funnel's lines of progress.
inline std::string Complaints(Harness& game) {
  std::set<std::string> lines;
  for (const LoggedLine& line : game.TakeLog()) {
    if (line.context != TrackableEvents::kLogContext) lines.insert(line.text + "\n");
  }
  return std::accumulate(lines.begin(), lines.end(), std::string());
}

}  // namespace pomvel::game::sight
