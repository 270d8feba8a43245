/*
 * Covers configuration read from files: records bound from YAML, text resources, and remote values
 * that follow a JSON file. The tests write files into temporary folders and advance the clock so
 * that changes are noticed. Bound records are rewritten in place while their owner lives, and a
 * faulty file leaves the earlier values standing.
 */
#include <gmock/gmock.h>

#include "services/config/config_binder.h"
#include "services/config/remote_config.h"
#include "services/config/text_resources.h"
#include "tests/services/records/sample_records.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_services.h"

namespace pomvel::sample {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Owner : Referable {};

class ConfigBinderTest : public testing::Test {
 protected:
  void Preload(std::string_view text) {
    services.content.Write("Configs/crate.yaml", text);
    binder.AddSource("Configs", true);
    binder.Preload();
  }

  void Change(std::string_view text) {
    services.content.Write("Configs/crate.yaml", text);
    services.Advance(1);
  }

  TestServices services;
  ConfigBinder& binder = ConfigBinder::Get();
};

TEST_F(ConfigBinderTest, ThePreloadHandlerRunsAfterThePreloadOrAtOnce) {
  int calls = 0;
  binder.OnPreloadComplete([&] { calls += binder.Read<Thing>("crate").count; });
  EXPECT_EQ(calls, 0);
  // The preload must get past a broken file that no one reads.
  services.content.Write("Configs/unused.yaml", "{ broken");
  Preload("count: 10");
  binder.OnPreloadComplete([&] { ++calls; });
  // The first handler waited for the preload and added 10; the second ran at once and added 1.
  EXPECT_EQ(calls, 11);
  EXPECT_THAT(ComplaintOf([&] { binder.Read<Thing>("gone"); }), StartsWith("Configs/gone.yaml: the file is missing"));
}

TEST_F(ConfigBinderTest, ARegisteredReaderGetsTheScalarAndItsPlace) {
  struct Formula {
    std::string description;
  };
  using Formulas = OrderedMap<std::string, Formula>;
  Preload("\ncost: level * 2");
  EXPECT_THAT(ComplaintOf([&] { binder.Read<Formulas>("crate"); }), testing::HasSubstr("no reader"));

  binder.RegisterReader<Formula>(
      [](Formula& formula, const DocumentValue& value) { formula.description = value.Scalar() + "@" + value.Where(); });
  EXPECT_EQ(binder.Read<Formulas>("crate").at("cost").description, "level * 2@Configs/crate.yaml:2: cost");
}

TEST_F(ConfigBinderTest, AHotReloadRebindsInPlaceAndWhollyOrNotAtAll) {
  const LogCapture log;
  Preload("byName: {a: {count: 1}}");
  std::vector<std::string> reloaded;
  binder.Hotloaded.Connect([&](const std::string& file) { reloaded.push_back(file); });
  Crate crate;
  std::optional<Owner> owner(std::in_place);
  binder.Bind("crate", crate, *owner);
  // This reference points into the map, so it stays valid only if a reload updates the existing
  // element and doesn't replace it.
  const Thing& held = crate.byName.at("a");

  Change("byName: {a: {count: 22}}");
  // Hot reloading is still off, so the change isn't taken up until it's switched on. The second
  // advance finds the file unchanged and must not reload it again.
  EXPECT_EQ(held.count, 1);
  binder.SetHotReloading(true);
  services.Advance(1);
  services.Advance(1);
  EXPECT_EQ(held.count, 22);

  // The first line is valid by itself, but the fault in the second discards the whole reload: the
  // count stays 22 and `Hotloaded` isn't raised.
  Change("byName: {a: {count: 333}}\nsize: HUGE");
  EXPECT_EQ(held.count, 22);
  EXPECT_THAT(log.errors, ElementsAre(StartsWith("Configs/crate.yaml:2: size")));
  EXPECT_THAT(reloaded, ElementsAre("Configs/crate.yaml"));

  // The owner's end also ends the binding, so the next change no longer touches `crate`.
  owner.reset();
  Change("byName: {a: {count: 4444}}");
  EXPECT_EQ(held.count, 22);
}

TEST(TextResources, AreFoundWithoutTheirExtensionAndOnlyWithinTheContent) {
  TestServices services;
  services.content.Write("Maps/one.json", "{}");
  services.data.Write("secret.txt", "hush");
  EXPECT_EQ(LoadTextResource("Maps/one"), "{}");
  EXPECT_EQ(LoadTextResource("Maps/one.json"), "{}");

  // Climbs out of `Maps` and the content folder and into the data folder, where `secret.txt` does
  // exist. The refusal therefore has to come from the path, not from a missing file.
  const std::string outside = "Maps/../../" + services.data.Path().filename().string() + "/secret";
  for (const std::string& path : {outside, (services.data.Path() / "secret").string(), {"Maps/two"}, {"Maps"}}) {
    EXPECT_THAT(ComplaintOf([&] { LoadTextResource(path); }), StartsWith(path + ": "));
  }
}

TEST(RemoteConfig, FollowsItsFile) {
  TestServices services;
  const LogCapture log;
  int updates = 0;
  RemoteConfig::Get().Updated.Connect([&] { ++updates; });
  EXPECT_FALSE(RemoteConfig::Get().IsReady());

  services.data.Write("remote-config.json", R"({"Kind": "long", "Count": 3})");
  services.Advance(1);
  services.Advance(1);
  // Two advances, but one update: an unchanged file isn't announced again. After the restart the
  // values are there without an advance.
  EXPECT_EQ(updates, 1);
  services.Restart();
  EXPECT_TRUE(RemoteConfig::Get().IsReady());
  EXPECT_EQ(RemoteConfig::Get().GetValue("Kind", "short"), "long");
  EXPECT_EQ(RemoteConfig::Get().GetValue("Count", ""), "3");
  EXPECT_EQ(RemoteConfig::Get().GetValue("Other", "usual"), "usual");

  services.data.Write("remote-config.json", "[");
  services.Advance(1);
  EXPECT_FALSE(RemoteConfig::Get().IsReady());
  EXPECT_THAT(log.warnings, ElementsAre(StartsWith("remote-config.json:1: ")));
}

}  // namespace
}  // namespace pomvel::sample
