/*
 * Sends text commands to a harness through Obey, checks the JSON answers, and tries the command
 * line parser. The TEST_F cases share an otherwise empty scene with one recording behaviour and a
 * wall clock that starts at 1000, so expected times can be added up from the script. Two of them
 * compare the whole recorded story, so an extra event fails as surely as a missing one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/render/png.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "services/storage/preferences.h"
#include "services/system/wall_clock.h"
#include "tools/driver/commands.h"
#include "tools/driver/harness.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Story = std::vector<std::string>;

struct Witness final : SceneBehaviour {
  explicit Witness(Story& story) : story(story) {}

  void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  // The clock is read during the callback, so an entry shows which time the game saw at that
  // moment, in whole seconds.
  void Note(std::string_view what) { story.push_back(fmt::format("{} {}", what, WallClock::Get().UnixSeconds())); }

  Story& story;
};

/// The game's composition around an empty scene.
class Driver : public testing::Test {
 protected:
  // Asks for the first root anew each time, as destroying one changes the list. The witness is
  // added afterwards, or it would go too.
  Driver() {
    while (!Scene::Current().Roots().empty()) Scene::Current().Roots().front()->DestroyNow();
    SceneObject::Create().Add<Witness>(story);
    // Brings the frame count to 1, which the test of bad commands relies on.
    game.RunFrame();
  }

  void Play(const Story& script) {
    for (const std::string& line : script) EXPECT_THAT(Obey(game, line), StartsWith(R"({"ok":true,"ms":)")) << line;
  }

  // Declared before the harness, so it is destroyed later and outlives the last callbacks.
  Story story;
  Harness game{{}, 1000};
};

TEST_F(Driver, AJumpOfTheWallClockIsAPauseAtTheOldTime) {
  // 1000 + 60 + 2 + 1 makes 1063, and the skip of 2 leaves no entry. The skip of 3600 gives a
  // pause at 1063 and a resume at 4663. One second later, going back 100 pauses at 4664 and
  // resumes at 4564.
  Play({"wait 60 20", "skip 2", "wait 1", "skip 3600", "wait 1", "skip -100", "wait 0.1", "quit"});
  EXPECT_THAT(story, ElementsAre("pause 1063", "resume 4663", "pause 4664", "resume 4564", "blur 4564"));
}

TEST_F(Driver, AnAbsenceIsReportedOnceAndFromItsBeginning) {
  // Focus is on from the start, so the first command leaves no entry. The last blur says 1502
  // although the clock already stands at 2002, and quitting adds no second one.
  Play({"focus on", "focus off", "skip 500", "wait 1", "focus on", "wait 1", "skip 500", "focus off", "quit"});
  EXPECT_THAT(story, ElementsAre("blur 1000", "focus 1501", "blur 1502"));
}

TEST_F(Driver, RestartsOnTheSameDataFolder) {
  Preferences::Get().SetInt("answer", 42);
  game.Restart(60);
  EXPECT_EQ(Preferences::Get().GetInt("answer", 0), 42);
  EXPECT_EQ(WallClock::Get().UnixSeconds(), 1060);
  EXPECT_EQ(Time::Frame(), 0);
}

TEST_F(Driver, ListsAndTapsWidgetsFromTheTopLeft) {
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.Add<ui::Canvas>();
  SceneObject& button = SceneObject::Create("go", canvas);
  ui::RectTransform::Of(button).SetInsetAndSize(ui::Edge::kLeft, 10, 100);
  ui::RectTransform::Of(button).SetInsetAndSize(ui::Edge::kTop, 20, 50);
  button.Add<ui::Image>().IsSolid = true;
  int clicks = 0;
  button.Add<ui::Button>().Clicked.Connect([&] { ++clicks; });

  // The button covers x from 10 to 109 and y from 20 to 69. Both corners hit, 9 and 19 fall just
  // outside, and the click by path makes three.
  Play({"wait 0.1", "tap 10 20", "tap 9 20", "tap 10 19", "press 109 69", "release", "click Canvas/go"});
  EXPECT_EQ(clicks, 3);
  EXPECT_THAT(Obey(game, "widgets"),
              HasSubstr(R"({"path":"Canvas/go","name":"go","rect":[10,20,100,50],"tappable":true})"));
  EXPECT_FALSE(game.Shows("Other/go"));

  // The space in the name checks that the rest of the line is taken as one path.
  const std::filesystem::path file = game.DataFolder() / "a shot.png";
  Play({"shot " + file.string()});
  EXPECT_EQ(LoadPng(file).Row(20)[10], 0xFFFFFFFF);
}

TEST_F(Driver, GivesEachLoggedLineOnce) {
  game.TakeLog();
  Log::Info("quiet");
  Log::Warning("say \"hello\"");
  EXPECT_THAT(Obey(game, "log"), HasSubstr(R"("lines":[{"level":"warning","text":"say \"hello\""}]})"));
  EXPECT_THAT(Obey(game, "log"), HasSubstr(R"("lines":[]})"));
}

TEST_F(Driver, RefusesBadCommandsWithoutRunningAFrame) {
  for (const char* line : {"", "dance", "tap 1", "tap 1 2 3", "tap x 2", "tap nan 2", "wait -1", "wait 1 0", "skip inf",
                           "focus maybe", "shot", "shot /no/such/folder/x.png", "click nothing"}) {
    EXPECT_THAT(Obey(game, line), StartsWith(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_EQ(Time::Frame(), 1);
}

TEST(CommandLine, TakesGoodOptionsAndNamesTheBadOne) {
  GameOptions options;
  ParseCommandLine(Story{"--size", "360x640", "--editor", "--data-dir=a=b", "--scene", "main"},
                   CommandLineFor(options));
  EXPECT_EQ(options.size, glm::ivec2(360, 640));
  EXPECT_EQ(options.services.dataFolder, "a=b");
  EXPECT_TRUE(options.isEditor && !options.services.isVerbose);

  // The name of an option is not accepted as the value of the one before it, hence --data-dir
  // followed by --editor.
  const Story cases[] = {{"--fast"},       {"--size"},          {"--size", "540"},          {"--size", "0x960"},
                         {"--editor=yes"}, {"--scene", "moon"}, {"--data-dir", "--editor"}, {"--content", "/no/such"}};
  for (const Story& arguments : cases) {
    EXPECT_THAT([&] { ParseCommandLine(arguments, CommandLineFor(options)); },
                testing::ThrowsMessage<ArgumentError>(HasSubstr(Split(arguments[0], '=')[0])));
  }
}

}  // namespace
}  // namespace pomvel::game
