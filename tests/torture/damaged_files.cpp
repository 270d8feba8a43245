// One damaged save or document at each start. The game must either say what is wrong, and keep the save as it found it,
// or go on soundly.

#include <fmt/format.h>

#include <fstream>

#include "engine/base/content_folder.h"
#include "engine/render/frame.h"
#include "game/app/camera_position.h"
#include "game/model/economy/idle_cash.h"
#include "services/records/json.h"
#include "services/storage/files.h"
#include "services/storage/preferences.h"
#include "tests/game/play/sight.h"
#include "tests/torture/campaign.h"
#include "tests/torture/head_start.h"
#include "tests/torture/inspection.h"
#include "tests/torture/monkey.h"
#include "tests/torture/vandal.h"

namespace pomvel::game::torture {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStore = "preferences.sqlite3";
/// Long enough after the saves were made for a catch-up.
constexpr double kReturn = Harness::kStart + 3600;

// Replaces the old contents, so a shorter text leaves no tail of the former one. Binary mode keeps
// damaged bytes as they are.
void Write(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

/// A data folder for each level, in which that level is the one being played.
void MakeSaves(const fs::path& folder) {
  for (int level = 0; level < kLevels; ++level) {
    Harness game(PlayingIn(folder / LevelId(level)));
    // Levels 0, 1 and 2 get eras 2, 3 and 4, so the last one reaches kEras.
    GiveHeadStart(game, {.level = level, .era = level + 2, .wealth = 100, .gems = 500});
    game.Wait(20, 0.25);
    TravelTo(game, level);  // Which saves the camera too.
  }
}

void Boot(Harness& game) {
  const auto hasBooted = [] { return App::Instance() && App::Instance()->CurrentState() != App::State::UNINITIALIZED; };
  // In PlayDamagedDocument this message names no document, so a start that stalls in silence is a
  // fault there. In PlayDamagedPreference nothing catches it, and PlayApart notes it as thrown.
  if (!game.WaitUntil(hasBooted, 10, 0.25)) throw Error("the game does not start");
}

/// Through the offline earnings, some inputs and an autosave. Numbers that go wrong are noted in `numbers`.
void PlayAWhile(Harness& game, Round& round, Report& numbers) {
  Monkey monkey(game, round.dice, Monkey::Habits::kStaysInTheGame);
  if (!monkey.FindAWayOn()) return round.report.Fault(NoWayOn(game));
  for (int input = 0; input < 20; ++input) {
    monkey.Act();
    // Goes to a report of its own choosing by the caller: for a save it is the round's, while for
    // a document it is held back until the log has been read.
    InspectNumbers(numbers);
  }
  game.Wait(11, 1.0 / 3);
  // Drawing is left to one start in twenty, except after damage to a map, which is told by the
  // place that DamageDocument has set.
  if (round.dice.OneIn(20) || round.report.place.starts_with("Maps/")) DrawFrameOffscreen();
}

// Saves

/// Mostly within one record, and half of those times in one of the few that are no building's.
std::string VandaliseSave(std::string& text, Dice& dice) {
  // One time in six the whole text is damaged, its outer structure included. Otherwise that
  // structure is parsed and written again, so the damage stays inside the data of one record.
  if (dice.OneIn(6)) return Vandalise(text, dice);
  constexpr std::size_t kManagers = 7;
  auto records = FromJson<Persist::DataObjects>(text);
  const std::size_t size = records.List.size();
  // With 40 records, each of the first seven is picked with a chance of 1/14 + 1/80, about 8 in
  // 100, and each of the others with 1/80.
  Persist::DataObject& record = records.List[dice.Below(dice.OneIn(2) ? std::min(size, kManagers) : size)];
  const std::string what = record.id + ": " + Vandalise(record.data, dice);
  text = ToJson(records);
  return what;
}

/// Returns the key of the preference that it has damaged, and what that now holds.
std::pair<std::string, std::string> DamagePreference(Round& round, int level) {
  const std::string state = LevelId(level) + "_state";
  // The level's own state is listed twice, so it gets two thirds of the picks and the global state
  // one third.
  const std::string saves[] = {state, state, "global_state"};
  const std::string others[] = {IdleCash::kPendingKey, CameraPosition::Key(LevelId(level)),
                                LevelId(level) + "_version"};
  const bool isSave = !round.dice.OneIn(20);
  const std::string key = isSave ? round.dice.Pick(saves) : round.dice.Pick(others);

  // Closed again on return, before the caller opens the same store through a game.
  Preferences stored(round.folder / kStore);
  // A key that is not stored yet gets a plain number, so that there is something to damage.
  std::string text = stored.GetString(key, "1000");
  round.report.place = key + ", " + (isSave ? VandaliseSave : Vandalise)(text, round.dice);
  stored.SetString(key, text);
  return {key, text};
}

void PlayDamagedPreference(Round& round, int level) {
  const auto [key, text] = DamagePreference(round, level);
  Harness game(PlayingIn(round.folder), kReturn);
  Boot(game);
  // Looking at the complaints also uses them up, so the later look brings only what was logged
  // since.
  const std::string complaints = sight::Complaints(game);
  const bool isRefused = Contains(complaints, fmt::format("The save '{}' can't be loaded", key));
  round.report.Count(isRefused ? "saves refused and kept" : "saves played");
  // Checked before the monkey gets to work, as its inputs may close the message.
  if (isRefused && !sight::IsShowing(Global::Instance()->UIInfo)) round.report.Fault("the player is not told");

  PlayAWhile(game, round, round.report);
  // An id that the content no longer has is no reason to refuse a save, but it may be remarked on.
  for (const std::string& line : Split((isRefused ? "" : complaints) + sight::Complaints(game), '\n')) {
    const bool isRemark = line.starts_with("unknown resource id ") || line.starts_with("key not found: ");
    if (!line.empty() && !isRemark) round.report.Fault("logged: " + line);
  }
  // Compared after an autosave has had its chance, so the copy must survive further play. For
  // level0_state it is under level0_state.unreadable, and a missing copy reads as "lost".
  if (isRefused && Preferences::Get().GetString(key + ".unreadable", "lost") != text) {
    round.report.Fault("the damaged save is gone");
  }
}

void PlayTruncatedStore(Round& round) {
  std::string bytes = ReadFile(round.folder / kStore).value();
  // Keeps at least 2 bytes and at most half: a store of 40960 bytes is cut to somewhere between 2
  // and 20480.
  bytes.resize(round.dice.Roll(2, static_cast<int>(bytes.size()) / 2));
  Write(round.folder / kStore, bytes);
  round.report.place = fmt::format("{} cut to {} bytes", kStore, bytes.size());
  round.report.Count("stores cut short");

  Harness game(PlayingIn(round.folder), kReturn);
  if (!Contains(sight::Complaints(game), "can't read the preferences")) round.report.Fault("nothing is said");
  PlayAWhile(game, round, round.report);
  // The complaint about the store was used up by the look above, so anything found here came
  // later.
  InspectLog(game, round.report);
  // A file that is missing compares unequal as well, so one check covers both loss and change.
  if (ReadFile(round.folder / fmt::format("{}.unreadable-1", kStore)) != bytes) round.report.Fault("the file is gone");
}

// Documents

/// Copies the shipped content and damages a document that the level needs.
void DamageDocument(Round& round, const fs::path& shipped, const fs::path& content, int level) {
  fs::create_directory(content);
  // These are only read here, so links will do. Configs and Maps are real copies, because writing
  // through a link would damage the shipped content itself.
  for (const char* baked : {"Sheets", "Fonts", "Sounds"})
    fs::create_directory_symlink(shipped / baked, content / baked);
  for (const char* documents : {"Configs", "Maps"}) fs::copy(shipped / documents, content / documents);

  const std::string config = fmt::format("Configs/{}.yaml", LevelId(level));
  // Repeated names are weights: of seven picks, three go to the level's configuration, two to the
  // global one, and one each to the texts and the map.
  const std::string names[] = {config,
                               config,
                               config,
                               "Configs/global.yaml",
                               "Configs/global.yaml",
                               "Configs/loca_en.yaml",
                               fmt::format("Maps/{}.json", LevelId(level))};
  const std::string name = round.dice.Pick(names);
  std::string text = ReadFile(content / name).value();
  // The place must begin with the document's name, since PlayAWhile looks for "Maps/" there.
  round.report.place = name + ", " + Vandalise(text, round.dice);
  Write(content / name, text);
}

bool NamesADocument(std::string_view message) { return Contains(message, "Configs/") || Contains(message, "Maps/"); }

void PlayDamagedDocument(Round& round, const fs::path& shipped, int level) {
  Report& report = round.report;
  GameOptions options = PlayingIn(round.folder);
  options.services.contentFolder = round.folder / "content";
  DamageDocument(round, shipped, options.services.contentFolder, level);

  Harness game(options, kReturn);
  const auto readSave = [&] { return Preferences::Get().GetString(LevelId(level) + "_state"); };
  // Read before the game runs its first frames, so that it shows the save as the start found it.
  const std::string save = readSave();
  try {
    Boot(game);
  } catch (const Error& error) {
    report.Count("starts refused");
    if (!NamesADocument(error.what())) report.Fault(fmt::format("no file is named: {}", error.what()));
    if (readSave() != save) report.Fault("a start that failed has changed the save");
    return;
  }

  // The game has started but is in no level. That may be a refusal, which the log should explain,
  // or simply a start on the level map.
  if (App::Instance()->loadedLevelId.empty()) {
    const bool isExplained = NamesADocument(sight::Complaints(game));
    report.Count(isExplained ? "levels refused" : "starts on the level map");
    // Long enough for an autosave, which must not touch the save of a level that was never
    // entered.
    game.Wait(11, 1.0 / 3);
    if (readSave() != save) report.Fault("a level that was not entered has changed its save");
    return;
  }

  Report numbers;
  PlayAWhile(game, round, numbers);
  const std::string complaints = sight::Complaints(game);
  // Wrong numbers are excused once the log names a document. If it names none, they are passed on
  // as faults of this start.
  if (!NamesADocument(complaints)) {
    for (const auto& [what, place] : numbers.faults) report.Fault(what);
  }
  report.Count(complaints.empty() ? "documents played" : "documents played with complaints in the log");
  if (Contains(complaints, "empty Ref")) report.Fault("an error says nothing of its cause: " + complaints);
}

/// Gives each start the save of one of the levels.
Campaign OnAnyLevel(const fs::path& folder, std::function<void(Round&, int level)> play) {
  // Runs once, when the campaign is set up. The rounds only copy from these folders and never play
  // in them.
  MakeSaves(folder);
  const auto playRound = [=](Round& round) {
    for (int start = 0; start < round.count; ++start) {
      const int level = round.dice.Roll(0, kLevels - 1);
      // Clears away the damage of the start before, with its content folder if there was one, so
      // that damage does not add up.
      fs::remove_all(round.folder);
      fs::copy(folder / LevelId(level), round.folder);
      round.report.Count("damaged files");
      play(round, level);
    }
  };
  // The patience is for all ten starts of a round together, since they share one process.
  return {.countPerRound = 10, .patience = 120, .play = playRound};
}

}  // namespace

Campaign DamagedSaves(const fs::path& folder) {
  return OnAnyLevel(folder, [](Round& round, int level) {
    round.dice.OneIn(50) ? PlayTruncatedStore(round) : PlayDamagedPreference(round, level);
  });
}

Campaign DamagedDocuments(const fs::path& folder) {
  // Looked up before any start sets a damaged copy as its content folder, and captured by value
  // for all rounds.
  const fs::path shipped = ContentFolder::Path();
  return OnAnyLevel(folder, [=](Round& round, int level) { PlayDamagedDocument(round, shipped, level); });
}

}  // namespace pomvel::game::torture
