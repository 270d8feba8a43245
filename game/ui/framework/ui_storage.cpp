/*
 * Turns the content of a storage into sorted rows and refills the table when they differ visibly
 * from the rows it shows. A frame first compares the storage's counters with those last seen, then
 * reads, filters and sorts the amounts, and passes them to Show if needed. SetContent writes a
 * single row. Under a station's badge it also remembers the labels of the first two rows, which
 * the late frame step rewrites from the station.
 */
#include "game/ui/framework/ui_storage.h"

#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/app/assets/asset_manager.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/map/node.h"
#include "game/ui/framework/ui_follow_object.h"
#include "kit/core/qn_dict_extension.h"

namespace pomvel::game {
namespace {

// Tolerance for amounts and rates when two rows are compared.
constexpr double kSmallestChange = 0.001;
// Steps up through the parents from this object to the badge that carries the follower.
constexpr int kDepthInBadge = 3;

/// Calls the first two rows "1" and "2".
void NameStationRows(SceneObject& row) {
  SceneObject& parent = *row.Parent();
  Log::Info("Storage Parent: " + parent.Name());
  Log::Info("Storage Children: " + ToText(parent.ChildCount()));
  // Child 0 becomes "1" and child 1 becomes "2"; with a single child just "1" is given.
  for (int i = 0; i < std::min(parent.ChildCount(), 2); ++i) parent.Child(i).SetName(ToText(i + 1));
  Log::Info("Storage Name: " + row.Name());
  if (row.SiblingIndex() < 2) Log::Info("Storage Child: " + row.Name());
}

}  // namespace

void UIStorage::SetWatchedStorage(Ref<IStorage> storage) {
  watchedStorage = storage;
  // An empty version equals no number, so the next frame reads the new storage even if its version
  // is that of the old one.
  storageVersion.reset();
  mustRefill_ = true;
}

void UIStorage::Set(const Amounts& entries) {
  // Letting go of the storage keeps OnFrame from replacing these rows, and it sets the refill flag
  // for the Show below.
  SetWatchedStorage(nullptr);
  std::vector<Entry> visible;
  for (const auto& [id, amount] : entries) {
    if (IsResourceVisible(id, amount)) visible.push_back({id, amount});
  }
  Show(std::move(visible));
}

bool UIStorage::IsResourceVisible(std::string_view id, double amount) const {
  const auto isIn = [id](const std::vector<std::string>& ids) { return std::ranges::find(ids, id) != ids.end(); };
  // Hiding wins: an id on both lists stays hidden. With HideZeroEntries, negative amounts go too.
  if ((amount <= 0 && HideZeroEntries) || isIn(HideResourceIds)) return false;
  return OnlyShowResourceIds.empty() || isIn(OnlyShowResourceIds);
}

int UIStorage::GetOrder(std::string_view resourceId) {
  const GlobalConfig::Resource* resource = WFConfig::Instance().Global.resources.TryGet(resourceId);
  return resource ? resource->order : 0;
}

void UIStorage::OnFrame() {
  if (!watchedStorage) return;
  // A change in either counter leads to a new read, so a reset that leaves the version as it was
  // is still noticed.
  if (storageVersion == watchedStorage->StorageVersion() && storageResets_ == watchedStorage->ResetCount()) return;
  storageVersion = watchedStorage->StorageVersion();
  storageResets_ = watchedStorage->ResetCount();

  // The rows are compared with the last list, so that must be the one they show, or many small changes would add up
  // unseen.
  std::vector<Entry> entries = ReadEntries();
  const auto isEqual = [this](const Entry& a, const Entry& b) { return IsContentEntryEqual(a, b); };
  // Lists of different length are unequal, so a resource that appears or vanishes also refills the
  // table.
  if (mustRefill_ || !std::ranges::equal(entries, *List().get(), isEqual)) Show(std::move(entries));
}

// A station's amounts need not be those of the watched storage, and it may write them after the list has been filled.
void UIStorage::OnLateFrame() {
  // SetContent stores this label just for a station, so other lists stop here without the walk up
  // the parents.
  if (!stationLabels_[0]) return;
  const Ref<UpgradeAndLockable> station = Station();
  if (!station) return;
  // A label stays stored when its row drops out of the list, so the row count decides which labels
  // are in use.
  const std::size_t rows = List().get()->size();
  if (rows > 0) stationLabels_[0]->SetText(station->storage1);
  if (rows > 1 && stationLabels_[1]) stationLabels_[1]->SetText(station->storage2);
}

std::optional<Promise> UIStorage::SetContent(int index, const Entry& entry, SceneObject& row) {
  UIStorageEntry& parts = *row.FindInChildren<UIStorageEntry>(Search::kIncludingInactive);
  const GlobalConfig::Resource* resource = WFConfig::Instance().Global.resources.TryGet(entry.id);
  // An unknown resource still gets its row and amount; its icon keeps the sprite it had.
  if (!resource) Log::Warning(Format("unknown resource id {0}", entry.id));
  if (parts.Icon) {
    if (resource) parts.Icon->SetSprite(AssetManager::Instance()->GetSprite(resource->assetIcon));
    parts.Icon->Object().SetActive(ShowIcons);
  }

  // Rates win over the station: a row that shows stats does not look for one.
  const Ref<UpgradeAndLockable> station = entry.showStats ? nullptr : Station();
  // Storing null for an ordinary row keeps the late frame step from writing over its amount.
  if (index < std::ssize(stationLabels_)) stationLabels_[index] = station ? parts.TextAmount : nullptr;
  if (station) {
    NameStationRows(row);
    // A station has two amounts, so rows from the third on are left blank.
    parts.TextAmount->SetText(index == 0 ? station->storage1 : index == 1 ? station->storage2 : "");
  } else if (entry.showStats) {
    // The rate is per second: 0.5 becomes 30 a minute before it is formatted.
    parts.TextAmount->SetText(Format("{0}/min", WFUtils::NiceNumber(WFUtils::StopAtLargest(entry.incPerSec * 60))));
  } else {
    parts.TextAmount->SetText(WFUtils::NiceNumber(entry.amount));
  }
  return std::nullopt;
}

bool UIStorage::IsContentEntryEqual(const Entry& a, const Entry& b) const {
  const auto isNear = [&](double Entry::*field) { return WFUtils::NumbersEq(a.*field, b.*field, kSmallestChange); };
  // While a refill is due, no two rows count as equal, so unchanged content is filled again as
  // well.
  return !mustRefill_ && a.id == b.id && a.showStats == b.showStats && isNear(&Entry::amount) &&
         isNear(&Entry::incPerSec) && isNear(&Entry::decPerSec);
}

std::vector<UIStorage::Entry> UIStorage::ReadEntries() {
  using QNDictExtension::GetDefault;
  for (Amounts* scratch : {&tmp, &inc, &dec}) scratch->clear();
  watchedStorage->ReadStorageContent(tmp);
  watchedStorage->ReadStorageStats(inc, dec);

  std::vector<Entry> entries;
  for (const auto& [id, amount] : tmp) {
    if (!IsResourceVisible(id, amount)) continue;
    // A resource without a recorded gain or loss gets 0 for it.
    entries.push_back({id, amount, GetDefault(inc, id, 0), GetDefault(dec, id, 0), ShowStats, GetOrder(id)});
  }
  // Stable, so resources of equal order keep the sequence of the map. Those missing from the
  // config have order 0.
  std::ranges::stable_sort(entries, {}, &Entry::order);
  return entries;
}

void UIStorage::Show(std::vector<Entry> entries) {
  List().set(std::move(entries));
  // Dropped after the list is set, so that comparisons made during that call still see the flag.
  mustRefill_ = false;
}

Ref<UpgradeAndLockable> UIStorage::Station() const {
  Ref<SceneObject> badge = Object();
  for (int level = 0; level < kDepthInBadge && badge; ++level) badge = badge->Parent();
  const Ref<UIFollowObject> follower = badge ? badge->Find<UIFollowObject>() : nullptr;
  const Ref<Node> node = follower ? follower->source.As<Node>() : nullptr;
  // Null also when there are fewer than three parents, no follower on the badge, or a source that
  // is not a node.
  return node && node->ShowsStationAmounts() ? node : nullptr;
}

}  // namespace pomvel::game
