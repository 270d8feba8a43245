#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/promise.h"
#include "engine/scene/template.h"
#include "kit/core/kvo_list_observing.h"
#include "kit/core/qn_object_recycler.h"
#include "kit/core/qn_scene_object_extension.h"

namespace pomvel {

/// Mirrors an observable list onto recycled rows: row i shows entry i. Assigning a list that looks the same costs only
/// the comparison; any other fills every row again. While the promises of one rebuild are pending, only the latest
/// assignment waits for its turn. What a hook throws is logged, and the rebuild goes on.
template <class T>
class QNUITable : public SceneBehaviour {
 public:
  /// The shared one when empty.
  Ref<QNObjectRecycler> Recycler;
  /// The rows' parent; the table's own object when empty.
  Ref<SceneObject> ContentRect;
  /// Its name is the rows' recycler group.
  Template ContentTemplate;
  /// Optional; active while there are no rows.
  Ref<SceneObject> ContentEmpty;

  KVO::ListObserving<T>& List() { return list; }
  KVO::ReadOnlyListObserving<T>& ListReadOnly() { return list; }

  void Clear() { list.set({}); }

  /// Removes every row and makes it again.
  void Rebuild() {
    std::vector<T> entries = *list.get();
    Clear();
    list.set(std::move(entries));
  }

  void OnCreate() override {
    list.RegisterObserverScoped(Object(), [this](View oldL, View l) { QueueAndCheck(oldL, l); });
  }

 protected:
  virtual std::optional<Promise> AddContent(SceneObject& /*contentEntry*/) { return std::nullopt; }
  /// A hook that returns a promise disposes of the row itself.
  virtual std::optional<Promise> RemoveContent(SceneObject& /*contentEntry*/, QNObjectRecycler& /*recycler*/,
                                               const std::string& /*recyclerGroup*/, bool /*rootRecycler*/) {
    return std::nullopt;
  }
  virtual std::optional<Promise> SetContent(int idx, const T& entry, SceneObject& contentEntry) = 0;
  /// Whether rows filled for the two would look the same.
  virtual bool IsContentEntryEqual(const T& a, const T& b) const = 0;

 private:
  using View = typename KVO::ListObserving<T>::View;

  void QueueAndCheck(View oldL, View l) {
    nextOldL = std::move(oldL);
    nextL = std::move(l);
    Check();
  }

  void Check() {
    if (!nextL || currentWrite) return;
    const View oldL = std::exchange(nextOldL, nullptr);
    const View l = std::exchange(nextL, nullptr);
    const std::optional<Promise> write = currentWrite = RebuildList(*oldL, *l);
    if (!write) return;
    write->Finally([table = Ref(this)] {
      if (table) table->FinishWrite();
    });
  }

  void FinishWrite() {
    currentWrite.reset();
    Check();
  }

  std::optional<Promise> RebuildList(const std::vector<T>& oldL, const std::vector<T>& l) {
    if (!Recycler) Recycler = QNObjectRecycler::Instance();
    if (LooksTheSame(oldL, l)) return std::nullopt;

    proms.clear();
    while (contentEntries.size() > l.size()) RemoveLastRow();
    while (contentEntries.size() < l.size()) AddRow();
    for (std::size_t i = 0; i < l.size(); ++i) {
      Log::Guard([&] { Await(SetContent(static_cast<int>(i), l[i], *contentEntries.at(i))); });
    }
    if (ContentEmpty) ContentEmpty->SetActive(l.empty());
    return proms.empty() ? std::nullopt : std::optional(Promise::All(proms));
  }

  bool LooksTheSame(const std::vector<T>& oldL, const std::vector<T>& l) const {
    return l.size() == contentEntries.size() && std::ranges::equal(oldL, l, [this](const T& a, const T& b) {
             bool isEqual = true;
             Log::Guard([&] { isEqual = IsContentEntryEqual(a, b); });
             return isEqual;
           });
  }

  void RemoveLastRow() {
    const Ref<SceneObject> row = contentEntries.back();
    contentEntries.pop_back();
    Log::Guard([&] {
      const std::string& group = ContentTemplate.Name();
      if (!Await(RemoveContent(*row, *Recycler, group, true))) Recycler->DepositObject(group, *row, true);
    });
  }

  void AddRow() {
    SceneObject& row = Recycler->GetObject(ContentTemplate, true);
    row.SetParent(ContentRect ? ContentRect : Object(), Keep::kLocalPlacement);
    QNSceneObjectExtension::ResetTransformLocal(row);
    Log::Guard([&] { Await(AddContent(row)); });
    contentEntries.emplace_back(row);
  }

  /// Returns whether there was a promise.
  bool Await(const std::optional<Promise>& promise) {
    if (promise) proms.push_back(*promise);
    return promise.has_value();
  }

  std::vector<Ref<SceneObject>> contentEntries;
  KVO::ListObserving<T> list;
  View nextOldL;
  View nextL;  // Set while a change waits.
  std::optional<Promise> currentWrite;
  std::vector<Promise> proms;
};

}  // namespace pomvel
