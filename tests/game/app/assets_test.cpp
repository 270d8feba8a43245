/*
 * Checks how templates, sprites and library assets are found by name, what gets logged on a miss,
 * and which sprite sheets stay loaded. Cached and uncached lookups treat duplicates differently:
 * the cache keeps the last of two equal names, a direct search returns the first. The tests
 * compare the captured log in full, so a message that is repeated or comes too early fails them.
 */
#include "game/app/assets/assets.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/png.h"
#include "engine/scene/engine.h"
#include "game/app/assets/asset_manager.h"
#include "game/app/assets/templates.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_services.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Member order matters: the services and the engine are built before the scene object and
// destroyed after the log.
class AssetsTest : public testing::Test {
 protected:
  TestServices services;
  Engine engine;
  LogCapture log;
  SceneObject& object = SceneObject::Create();
};

TEST_F(AssetsTest, TemplatesAreFoundPastGapsAndAMissIsLoggedOnce) {
  Templates& templates = object.Add<Templates>();
  templates.List = {Template("twin"), Template(), Template("twin", {Template("later")}), Template("last")};
  // The second "twin" has a child and the first has none, so the child count tells which one was
  // returned.
  EXPECT_EQ(templates.Get("twin").Instantiate().ChildCount(), 1);
  EXPECT_EQ(templates.GetWithoutCache("twin").Instantiate().ChildCount(), 0);
  // This component has an empty list of its own and still finds the name, so lookups are shared
  // between components.
  EXPECT_TRUE(object.Add<Templates>().Get("last"));
  EXPECT_THAT(log.errors, IsEmpty());

  // Names are case-sensitive. The gap at index 1 is reported only now, as the earlier lookups
  // logged nothing, and the repeated miss adds no second message.
  EXPECT_FALSE(templates.Get("Last"));
  EXPECT_FALSE(templates.Get("Last"));
  EXPECT_THAT(log.errors, ElementsAre("Missing template in list at 1", "No template with name Last"));
}

TEST_F(AssetsTest, ASpriteListRemembersItsMisses) {
  Sprite first("twin"), second("twin");
  Sprites sprites({nullptr, first, second});
  EXPECT_TRUE(sprites.HasSprite("twin"));
  EXPECT_FALSE(sprites.HasSprite("none"));
  EXPECT_EQ(sprites.GetSprite("twin"), Ref(second));
  EXPECT_FALSE(sprites.GetSprite("none"));
  EXPECT_FALSE(sprites.GetSprite("none"));
  EXPECT_THAT(log.errors, ElementsAre("Missing sprite in list at 0"));
  // One HasSprite and two GetSprite calls missed the same name, but the miss is remembered and
  // warned about once.
  EXPECT_THAT(log.warnings, ElementsAre("No sprite with name none"));
  EXPECT_EQ(sprites.GetWithoutCache("twin"), Ref(first));
}

// Writes four tiny sheets and the list of sets that names them. Two overlaps are deliberate:
// "logo" is in both the static sheet and the meadow's, and the rails sheet belongs to both meadow
// and orchard.
class AssetManagerTest : public AssetsTest {
 protected:
  AssetManagerTest() {
    WriteSheet("ui", "button", "logo");
    WriteSheet("meadow", "cow", "logo");
    WriteSheet("orchard", "tree", "bee");
    WriteSheet("rails", "rail", "buffer");
    services.content.Write("Sheets/sets.json", R"({"static": ["Sheets/ui.png"],
        "meadow": ["Sheets/meadow.png", "Sheets/rails.png"], "orchard": ["Sheets/orchard.png", "Sheets/rails.png"]})");
    // Has to follow the writes above, since it registers the sets described by the files.
    assets.AddBakedSets();
  }

  void WriteSheet(const std::string& sheet, std::string_view first, std::string_view second) {
    const auto sprite = [](std::string_view name) {
      // Doubled braces are how fmt prints a single one.
      return fmt::format(R"({{"name": "{}", "rect": [0, 0, 1, 1], "pivot": [0, 0], "pixelsPerUnit": 1}})", name);
    };
    services.content.Write("Sheets/" + sheet + ".json",
                           fmt::format(R"({{"sprites": [{}, {}]}})", sprite(first), sprite(second)));
    // One pixel is enough for the 1 by 1 rect that both sprites of a sheet use.
    SavePng(Bitmap(1, 1), services.content.Path() / "Sheets" / (sheet + ".png"));
  }

  AssetManager& assets = object.Add<AssetManager>();
};

TEST_F(AssetManagerTest, ExactlyTheNamedSetsStayLoaded) {
  const Ref<Sprite> logo = assets.GetSprite("logo");
  // The name no set has is passed over without a warning; the log check further down would show
  // one.
  assets.LoadOnly({"meadow", "orchard", "unknown"});
  const Ref<Sprite> cow = assets.GetSprite("cow");
  const Ref<Sprite> tree = assets.GetSprite("tree");
  ASSERT_TRUE(logo && cow && tree);
  // The meadow brings its own "logo", but the name keeps leading to the static sprite that was
  // there first.
  EXPECT_EQ(assets.GetSprite("logo"), logo);

  assets.LoadOnly({"meadow"});
  EXPECT_TRUE(cow);
  // The references do not keep sprites alive: they turn false when the sheet is unloaded, which is
  // how the test sees it go.
  EXPECT_FALSE(tree);
  EXPECT_FALSE(assets.GetSprite("tree"));
  EXPECT_THAT(log.warnings, ElementsAre("No sprite with name tree"));

  assets.LoadOnly({});
  EXPECT_FALSE(cow);
  // Static sets stay even when no set is named.
  EXPECT_TRUE(logo);
}

TEST_F(AssetManagerTest, ASheetOfTwoSetsOutlastsEitherOfThem) {
  assets.LoadByName({"meadow", "orchard"});
  assets.UnLoadByName({"meadow"});
  // The orchard still needs the rails sheet, so dropping the meadow removes only what no loaded
  // set uses.
  EXPECT_TRUE(assets.GetSprite("rail"));
  EXPECT_FALSE(assets.GetSprite("cow"));
}

TEST_F(AssetsTest, ASetIsBuiltFromATileSet) {
  SpriteResources set("tiles", {"old.png"});
  set.TsxFile = services.content.Path() / "tiles.tsx";
  // Without the tile set file the old list of files stays as it was.
  set.Build();
  EXPECT_THAT(log.errors, ElementsAre("Could not file tsx file " + set.TsxFile));
  EXPECT_THAT(set.Files, ElementsAre("old.png"));

  // The path is cut after the first "Resources/", not the last, so the inner folder of that name
  // is kept. The tileset element is left open, so the reader cannot depend on well-formed XML.
  services.content.Write("tiles.tsx", R"(<tileset>
      <image width="4" source="../Resources/Art/Resources/a.png"/>
      <image source="elsewhere/b.png"/>
      <image source=""/>)");
  set.Build();
  EXPECT_THAT(set.Files, ElementsAre("Art/Resources/a.png"));
  // An image outside the resources is noted in the log and left out of the list.
  EXPECT_THAT(log.infos, ElementsAre(testing::_, R"(Yes: source="elsewhere/b.png")"));
}

TEST(AssetTokens, SplitAtTheColonsAndTheFirstPointAfterThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"ns::group.type", "ns|group|type"}, {"a.b::c.d.e", "a.b|c|d.e"}, {"ns.type", "||"}, {"a.b::c", "||"}};
  for (const auto& [token, parts] : cases) {
    // Filled in advance, so that the failing tokens prove all three outputs are cleared and not
    // merely left alone.
    std::string ns = "?", group = "?", type = "?";
    // In "a.b::c.d.e" the point before the colons stays in the first part and only the first one
    // after them splits, giving a.b, c and d.e.
    EXPECT_EQ(Assets::ParseAssetToken(token, ns, group, type), parts != std::string_view("||")) << token;
    EXPECT_EQ(ns + "|" + group + "|" + type, parts);
  }
}

TEST_F(AssetsTest, TokensAndAssetsFindEachOtherAndMissesAreNotRemembered) {
  Assets& assets = object.Add<Assets>();
  // Both lookups miss while there are no libraries. The same two succeed below once the list is
  // filled, which they could not if misses were cached.
  EXPECT_FALSE(AssetLibrary::Load("farm::animals.big"));
  EXPECT_FALSE(assets.FindAssetToken("barn"));

  Sprite cow("cow");
  // "big" exists in both libraries, so only the full token tells them apart. The "gap" entry holds
  // no asset and must not upset the search.
  assets.AssetLibraries.Libraries = {{"farm::houses", {{"gap"}, {"big", Template("barn")}}},
                                     {"farm::animals", {{"big", Ref(cow)}}}};
  EXPECT_EQ(std::get<Ref<Sprite>>(AssetLibrary::Load("farm::animals.big").value()), Ref(cow));
  EXPECT_EQ(assets.FindAssetToken("barn"), "farm::houses.big");
}

}  // namespace
}  // namespace pomvel::game
