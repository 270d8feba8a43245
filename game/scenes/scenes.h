#pragma once

#include <string_view>

#include "engine/scene/scene_loader.h"

namespace pomvel::game {

inline constexpr std::string_view kFirstScene = "first";
inline constexpr std::string_view kMainScene = "main";
inline constexpr std::string_view kAdsTestScene = "ads-test";

void RegisterScenes(SceneLoader& loader);

/// Shows a loading bar while the main scene is built.
Template FirstScene();
/// The game: its managers, its camera and its screens. Levels are spawned into it.
Template MainScene();
/// Two buttons that each ask for a video.
Template AdsTestScene();

/// The funnel's sender with its tables. Every scene that may open the game has one, and the first stays.
Template FunnelSender();

}  // namespace pomvel::game
