#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/content_folder.h"
#include "engine/base/strings.h"
#include "engine/scene/scene.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/storage.h"
#include "game/model/map/node.h"
#include "game/model/time/game_time.h"
#include "game/ui/framework/ui_info.h"
#include "game/ui/framework/ui_popup.h"
#include "game/ui/screens/ui_level_selection.h"
#include "game/ui/screens/ui_welcome.h"
#include "services/storage/files.h"
#include "services/storage/preferences.h"
#include "tests/support/temporary_folder.h"
#include "tools/driver/harness.h"

namespace pomvel::game {

/// The whole game in the driver's harness, on a copy of the small level's documents that a test may edit first.
class RunningGame : public testing::Test {
 protected:
  using State = App::State;

  static constexpr const char* kGlobal = "Configs/global.yaml";
  static constexpr const char* kLevel0 = "Configs/level0.yaml";

  RunningGame() {
    const std::filesystem::path built = ContentFolder::Path();
    std::filesystem::copy(built / "../tests/small_level/", content.Path(), std::filesystem::copy_options::recursive);
    for (const char* baked : {"Sheets", "Fonts", "Sounds"}) {
      std::filesystem::create_directory_symlink(built / baked, content.Path() / baked);
    }
    options.services.contentFolder = content.Path();
  }

  // The documents

  std::string Read(const char* file) const { return ReadFile(content.Path() / file).value(); }
  void Append(const char* file, const std::string& text) const { content.Write(file, Read(file) + "\n" + text + "\n"); }
  void Edit(const char* file, std::string_view from, std::string_view to) const {
    ASSERT_THAT(Read(file), testing::HasSubstr(from));
    content.Write(file, Replace(Read(file), from, to));
  }
  /// "level1": the first level again with a save of its own, open once 1000 cakes have been made.
  void AddSecondLevel() const {
    content.Write("Configs/level1.yaml", Replace(Read(kLevel0), "level0_", "level1_"));
    Edit(kGlobal, "text: level0}",
         "text: level0}\n  level1: {integerId: 1, text: level0, unlockRequirements: {cake: 1000}}");
  }

  // The game's life

  /// Starts the game, or quits it and starts it again, without a frame: the time to tamper with its preferences.
  void Open(double secondsAway = 0) {
    if (game) return game->Restart(secondsAway);
    game.emplace(options, Harness::kStart, realTime);
  }
  /// Runs the opened game until it has loaded its documents.
  void Boot() {
    ASSERT_TRUE(game->WaitUntil([] { return App::Instance() && AppState() != State::UNINITIALIZED; }));
  }
  /// Opens the game and gets past the terms.
  void Play(double secondsAway = 0) {
    Open(secondsAway);
    Boot();
    if (AppState() == State::AGB) Context().UIWelcome->OnClick();
  }
  /// The same, but no frame runs once the level is loaded: the terms are asked for again, to hold the game back.
  void LoadOnly(double secondsAway = 0) {
    Open(secondsAway);
    Stored().SetInt("agb", 0);
    Boot();
    Context().UIWelcome->OnClick();
  }
  void Enter(const std::string& levelId) {
    App::Instance()->OnBack();
    game->RunFrame();
    Context().UILevelSelection->LoadLevel(levelId);
    game->RunFrame();
  }
  /// In long frames, for speed.
  void Pass(double seconds) { game->Wait(seconds, 0.25); }

  // What it holds

  static Global& Context() { return *Global::Instance(); }
  static Preferences& Stored() { return Preferences::Get(); }
  static State AppState() { return App::Instance()->CurrentState(); }
  static double Now() { return Context().GameTime->CurrentTime; }
  static double Stock(std::string_view resourceId) { return Context().MetaStorage->Get(resourceId); }
  static bool IsShowing(const auto& screen) { return screen->Object().IsActiveInHierarchy(); }
  /// Empty while the info popup is closed.
  static std::string Info() {
    return IsShowing(Context().UIInfo) ? Context().UIInfo->Object().Find<UIInfo>()->Info : "";
  }

  template <class T = Node>
  static T& Find(std::string_view name) {
    for (const Ref<T>& candidate : Scene::Current().FindAll<T>()) {
      if (candidate->Name == name) return *candidate;
    }
    throw KeyNotFoundError(std::string(name));
  }

  /// The journal's events of one service whose names begin so, each as `name params`, without quotes.
  std::vector<std::string> Events(const std::string& service, const std::string& namePrefix = "") const {
    const std::string mark = ",service:" + service + ",name:";
    std::vector<std::string> events;
    const std::string journal = ReadFile(game->DataFolder() / "events.jsonl").value_or("");
    for (const std::string& line : Split(Replace(journal, "\"", ""), '\n')) {
      const std::size_t found = line.find(mark + namePrefix);
      if (found == line.npos) continue;
      const std::size_t start = found + mark.size();
      events.push_back(Replace(line.substr(start, line.size() - start - 1), ",params:", " "));
    }
    return events;
  }

  TemporaryFolder content;
  GameOptions options;
  std::function<double()> realTime;
  std::optional<Harness> game;
};

}  // namespace pomvel::game
