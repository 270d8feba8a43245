/*
 * Keeps the state of many objects as one JSON text under a prefix, with a version number beside
 * it. Functions registered for each type let `Save` and `Load` reach the objects without knowing
 * their classes. Loading parses the text, migrates the records and applies them; if a step throws,
 * the objects get their former state back, the text is set aside and the player is told. After a
 * wipe nothing is saved any more.
 */
#include "game/app/persist.h"

#include <ranges>
#include <set>

#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "game/app/camera_position.h"
#include "game/app/game_notification_manager.h"
#include "game/app/global.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/idle_cash.h"
#include "services/records/json.h"
#include "services/storage/preferences.h"

namespace pomvel::game {
namespace {

using Records = std::vector<Persist::DataObject>;

std::string StateKey(const std::string& prefix) { return prefix + "state"; }
std::string VersionKey(const std::string& prefix) { return prefix + "version"; }

// Both keys must go, as `CanLoad` looks for the state and `DoesSaveExist` for the version.
void DeleteSave(const std::string& prefix) {
  Preferences::Get().DeleteKey(StateKey(prefix));
  Preferences::Get().DeleteKey(VersionKey(prefix));
}

void RemoveFirst(Records& records, std::string_view id) {
  const auto found = std::ranges::find(records, id, &Persist::DataObject::id);
  if (found != records.end()) records.erase(found);
}

/// Each old version has one step of its own; they are not chained.
void Migrate(Records& records, int version) {
  if (version == 1) RemoveFirst(records, "TechTree");
  if (version == 0) {
    // The ids are replaced first, because the next line looks for "station3" among the new ones.
    for (Persist::DataObject& record : records) record.id = record.config;
    RemoveFirst(records, "station3");
    std::erase_if(records, [](const Persist::DataObject& record) { return record.type == "Area"; });
  }
}

/// Moves a save out of the autosave's way. Earlier ones stay, so a second is "state.unreadable.2", and so on.
std::string SetAside(const std::string& prefix, const std::string& text) {
  Preferences& preferences = Preferences::Get();
  const std::string firstKey = StateKey(prefix) + ".unreadable";
  std::string key = firstKey;
  // Stops at a free key or at one that already holds this very text, so the same broken save is
  // not kept twice.
  for (int n = 2; preferences.HasKey(key) && preferences.GetString(key) != text; ++n) {
    key = Format("{0}.{1}", firstKey, n);
  }
  // The copy is written before the original is deleted, so the text is under at least one key
  // throughout.
  preferences.SetString(key, text);
  DeleteSave(prefix);
  preferences.Flush();
  return key;
}

}  // namespace

// Registering a type again replaces its functions. `wipe` may be empty.
void Persist::RegisterObjectType(std::string_view type, VisitDataObjects visitor, CreateObjectFromDataObject factory,
                                 WipeObjects wipe) {
  visitorMap[type] = std::move(visitor);
  factoryMap[type] = std::move(factory);
  wipeMap[type] = std::move(wipe);
}

// Throws for an unknown type, so that a load fails as a whole instead of silently losing records.
const Persist::VisitDataObjects& Persist::VisitorOf(std::string_view type) const {
  if (const VisitDataObjects* found = visitorMap.TryGet(type)) return *found;
  throw KeyNotFoundError(Format("The given key was not present in the dictionary. (type '{0}')", type));
}

void Persist::Save(const std::string& prefix, const Filter& whereFun) {
  // Otherwise a save made between the wipe and the end of the program would bring the deleted
  // state back.
  if (isWiped) return;
  DataObjects records;
  for (const auto& [type, visitor] : visitorMap) {
    visitor([&](ISerializable& object) {
      // An empty filter lets every object through.
      if (whereFun && !whereFun(object)) return;
      records.List.push_back(
          {object.GetPersistId(), object.GetPersistType(), object.GetPersistConfig(), object.Serialize()});
    });
  }
  Preferences& preferences = Preferences::Get();
  preferences.SetString(StateKey(prefix), ToJson(records));
  preferences.SetInt(VersionKey(prefix), VERSION);
  preferences.Flush();
}

bool Persist::Load(const std::string& prefix, const Filter& whereFun) {
  // A missing save is read as an empty JSON object.
  const std::string text = Preferences::Get().GetString(StateKey(prefix), "{}");
  try {
    auto records = FromJson<DataObjects>(text, StateKey(prefix));
    Log::Info(ToText(records));
    // Must precede `Apply`, which matches records to objects by the ids that the migration may
    // change.
    Migrate(records.List, Preferences::Get().GetInt(VersionKey(prefix)));
    Apply(records.List, whereFun);
    return true;
  } catch (const std::exception& error) {
    // What is kept is the text as it was read, not the migrated records.
    const std::string keptAs = SetAside(prefix, text);
    Log::Error(
        Format("The save '{0}' can't be loaded and is kept as '{1}': {2}", StateKey(prefix), keptAs, error.what()));
    Global::Instance()->ShowInfo("info_save_unreadable");
    return false;
  }
}

void Persist::Apply(const Records& records, const Filter& whereFun) {
  std::vector<std::pair<ISerializable*, std::string>> formerStates;
  try {
    // There are two passes: `FinishDeserialization` runs only after every record has been applied,
    // so it can look at other objects in their loaded state.
    std::set<std::string> loadedTypes;
    for (const DataObject& record : records) {
      ISerializable* object = FindExisting(record);
      // A record without a matching object is skipped and is no error.
      if (!object || (whereFun && !whereFun(*object))) continue;
      // Taken before `Deserialize`, so that an object whose loading throws halfway is restored
      // too.
      formerStates.emplace_back(object, object->Serialize());
      object->Deserialize(record.data);
      loadedTypes.insert(object->GetPersistType());
    }
    for (const auto& [type, visitor] : visitorMap) {
      // Reaches every visited object of a loaded type, including those that had no record.
      if (loadedTypes.contains(type)) visitor(&ISerializable::FinishDeserialization);
    }
  } catch (const std::exception&) {
    // Backwards, so that the oldest state wins when two records hit one object. If it goes from
    // state 0 to 1 and then fails on the second record, the list holds 0 and 1, and 0 is put back
    // last.
    for (const auto& [object, state] : formerStates | std::views::reverse) object->Deserialize(state);
    throw;
  }
}

// The configuration can switch loading off altogether; `DoesSaveExist` ignores that switch.
bool Persist::CanLoad(const std::string& prefix) const {
  return WFConfig::Instance().Global.canLoad && Preferences::Get().HasKey(StateKey(prefix));
}

bool Persist::DoesSaveExist(const std::string& prefix) const { return Preferences::Get().HasKey(VersionKey(prefix)); }

// Visits all objects of the type for each record. If several share the id, the last one visited is
// returned; if none has it, null.
Persist::ISerializable* Persist::FindExisting(const DataObject& obj) const {
  Log::Info(obj.type);
  ISerializable* found = nullptr;
  VisitorOf(obj.type)([&](ISerializable& object) {
    if (object.GetPersistId() == obj.id) found = &object;
  });
  return found;
}

void Persist::CheckCount(int count) {
  constexpr int kLargest = 1'000'000'000;
  // Exactly 1,000,000,000 still passes. Thrown while a record is being applied, this makes the
  // whole load fail and roll back.
  if (count > kLargest) throw ArgumentOutOfRangeError(Format("a saved count of {0} is too large", count));
}

void Persist::Wipe() {
  // Set first, so that no later `Save` can undo the deletions below.
  isWiped = true;
  Preferences& preferences = Preferences::Get();
  for (const auto& [id, level] : WFConfig::Instance().Levels) {
    DeleteSave(level.persistPrefix);
    preferences.DeleteKey(CameraPosition::Key(id));
  }
  DeleteSave(WFConfig::Instance().Global.globalPersistPrefix);
  // These keys are listed by hand: a new preference that should vanish with the player's progress
  // has to be added.
  for (const char* key : {"agb", "tut", "feedbackVersion", "feedbackShowCount", "tutorialStepId", IdleCash::kPendingKey,
                          IdleCash::kPendingResourceKey}) {
    preferences.DeleteKey(key);
  }
  Global::Instance()->NotificationManager->Wipe();
  // The deletions are flushed before the program is told to quit.
  preferences.Flush();
  Engine::Current().Quit();
}

void Persist::WipeExistingObjects() {
  for (const auto& [type, wipe] : wipeMap) {
    // Types registered without a wipe function keep their objects.
    if (wipe) wipe();
  }
}

}  // namespace pomvel::game
