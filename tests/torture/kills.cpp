// SIGKILL at random moments of starting, playing, catching up, warping and collecting.
//
// The victim owns a railway that earns at one steady rate and buys nothing but time warps. So, however often it dies,
// what it owns in the end must be that rate times the seconds that have passed or were paid for. An absence or a warp
// that is lost or paid twice puts that out by minutes.

#include <fmt/format.h>
#include <unistd.h>

#include <csignal>

#include "game/model/economy/game_resources.h"
#include "game/model/economy/idle_cash.h"
#include "game/model/time/game_time.h"
#include "game/ui/screens/ui_boosters.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "game/ui/screens/ui_time_warp_cash.h"
#include "services/records/json.h"
#include "services/storage/preferences.h"
#include "tests/game/play/hands.h"
#include "tests/game/play/sight.h"
#include "tests/torture/campaign.h"
#include "tests/torture/head_start.h"
#include "tests/torture/inspection.h"
#include "tests/torture/process.h"

namespace pomvel::game::torture {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 0.05;
/// Ten seconds between saves, which are stamped in whole seconds.
constexpr double kLongestLoss = 10 + 1 + kFrame;
/// A round's absences are each far longer than the books' error, and together short enough to be paid in full.
constexpr double kShortestAbsence = 250;
constexpr double kLongestAbsence = 700;
constexpr int kKillsPerRound = 2;

Global& Context() { return *Global::Instance(); }

/// The railway's accounts at one moment.
struct Books {
  double now = 0;
  double gems = 0;
  /// The coins, with what is still on offer and what the unsold goods will fetch.
  double worth = 0;
  double coinsPerSecond = 0;

  static Books Of(const Harness& game) {
    const auto priceOf = [](std::string_view id) { return Context().Resources->GetAutoConvertFactor(id); };
    Books books{game.Now(), Context().MetaStorage->Get(sight::Level().uiResourcesCash), sight::Coins()};
    books.worth += std::stod(Preferences::Get().GetString(IdleCash::kPendingKey, "0"));
    for (const Ref<UpgradeAndLockable>& property : sight::Uncovered<UpgradeAndLockable>()) {
      for (const auto& [id, amount] : property->Storage.GetAll()) books.worth += amount * priceOf(id);
    }
    for (const Ref<Node>& building : sight::Uncovered()) {
      const double rate = building->getProductionPerSecond(0);
      if (rate > 0) books.coinsPerSecond += rate * priceOf(building->GetProduceResource());
    }
    return books;
  }
};

/// What a victim leaves in shared memory.
struct LastWords {
  double now;
  /// The end of the last frame in which the railway ran.
  double lastPlayed;
  /// One of the texts in this program, which is the same for all its processes.
  const char* doing;
};

class Victim {
 public:
  Victim(const fs::path& folder, Dice dice, volatile LastWords& words)
      : dice_(dice), words_(words), fatalStep_(dice_.Roll(0, kSteps)) {
    Begin("starting");
    game_.emplace(PlayingIn(folder), double{words_.now}, SlowMachine());
  }

  [[noreturn]] void Live() {
    RunUntil([] { return App::Instance() && App::Instance()->CurrentState() == App::State::IDLECASH; });
    while (true) {
      CatchUpAndCollect(Context().UIIdleCash);
      Play();
      Context().UIBoosters->DoPremiumTimewarp();
      CatchUpAndCollect(Context().UITimeWarpCash);
      Play();
      StayAway();
    }
  }

 private:
  static constexpr int kSteps = 12;

  /// The fatal step lights a fuse, which may burn for some steps more.
  void Begin(const char* doing) {
    words_.doing = doing;
    if (step_ == fatalStep_) GetKilledIn(dice_.Magnitude(2e-5, step_ == 0 ? 0.2 : 0.02));
    if (++step_ > kSteps + 2) pause();
  }

  void RunFrame() {
    words_.now = game_->Now() + kFrame;
    game_->RunFrame(kFrame);
    if (sight::IsPlaying() && !Context().IsUpdateSimulationPaused) words_.lastPlayed = game_->Now();
  }

  void RunUntil(const auto& condition) {
    while (!condition()) RunFrame();
  }

  void RunFor(double seconds) {
    RunUntil([&, end = game_->Now() + seconds] { return game_->Now() >= end; });
  }

  void CatchUpAndCollect(const auto& popup) {
    Begin("catching up");
    RunUntil([&] { return sight::IsShowing(popup); });
    Begin("with an earnings popup open");
    RunFor(0.5);
    Begin("collecting");
    popup->OnClickNormal();
  }

  void Play() {
    Begin("playing");
    RunFor(dice_.Between(1, 25));
  }

  void StayAway() {
    Begin("leaving or coming back");
    game_->SetFocus(false);
    game_->Skip(dice_.Between(kShortestAbsence, kLongestAbsence));
    words_.now = game_->Now();
    game_->SetFocus(true);
  }

  Dice dice_;
  volatile LastWords& words_;
  int fatalStep_;
  int step_ = 0;
  std::optional<Harness> game_;
};

Books FoundRailway(const fs::path& folder) {
  Harness game(PlayingIn(folder));
  GiveHeadStart(game, {.era = 2, .gems = 1000, .hasRefineries = false});
  for (const Ref<Transport>& line : sight::Uncovered<Transport>()) line->Level *= 2;  // No goods pile up.
  game.Wait(30, kFrame);
  return Books::Of(game);
}

/// By the wall clock.
double TimeOfSave(const fs::path& folder) {
  const Preferences stored(folder / "preferences.sqlite3");
  for (const Persist::DataObject& record : FromJson<Persist::DataObjects>(stored.GetString("level0_state")).List) {
    if (record.type == "GameTime") return FromJson<GameTime::Data>(record.data).UnixTime;
  }
  throw Error("the save has no clock");
}

void Audit(const Books& before, const Books& after, Report& report) {
  const double warps = (before.gems - after.gems) / WFConfig::Instance().Global.timewarpPremiumCost;
  const double due = after.now - before.now + warps * UIBoosters::TimeWarpDuration();
  const double paid = (after.worth - before.worth) / before.coinsPerSecond;
  report.Peak("seconds overpaid", std::lround(paid - due));
  report.Peak("seconds underpaid", std::lround(due - paid));
  // A batch loses part of a step at each end, and nothing runs while an offer is open.
  if (std::abs(paid - due) > 30 + 0.015 * due) report.Fault(fmt::format("{:.0f} s paid for {:.0f} s", paid, due));
}

void Play(Round& round, const fs::path& railway, const Books& before) {
  auto& [dice, count, folder, report] = round;
  fs::copy(railway, folder);
  const SharedMemory memory(sizeof(LastWords));
  LastWords& words = *memory.As<LastWords>();
  words.now = before.now;

  for (int kill = 0; kill < count; ++kill) {
    words.now += dice.Between(kShortestAbsence, kLongestAbsence);
    const Dice fate(dice.Roll(0, 1 << 30));
    const int status = RunInChildProcess([&] { Victim(round.folder, fate, words).Live(); }, 120);
    report.place += fmt::format("killed {}; ", words.doing);
    if (status != -SIGKILL) return report.Fault(fmt::format("the victim ends with status {}", status));
    report.Count("kills");
    report.Count(fmt::format("kills {}", words.doing));

    // On a copy, since opening the store mends what the kill left, and that is the next start's job.
    const fs::path copy = folder / fmt::format("copy{}", kill);
    fs::copy(folder, copy, fs::copy_options::none);
    const double loss = words.lastPlayed - TimeOfSave(copy);
    report.Peak("seconds of play not saved", std::lround(std::max(loss, 0.0)));
    if (loss > kLongestLoss) report.Fault(fmt::format("{:.0f} s of play were not saved", loss));
  }

  Harness game(PlayingIn(folder), words.now + dice.Magnitude(1, kShortestAbsence));
  Hands(game).Arrive();
  InspectLog(game, report);
  InspectNumbers(report);
  Audit(before, Books::Of(game), report);
}

}  // namespace

Campaign Kills(const fs::path& folder) {
  const Books books = FoundRailway(folder);
  return {.countPerRound = kKillsPerRound, .patience = 600, .play = [=](Round& round) { Play(round, folder, books); }};
}

}  // namespace pomvel::game::torture
