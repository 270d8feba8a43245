#pragma once

#include <cstddef>
#include <iterator>

#include "engine/base/per_game.h"
#include "kit/core/qn_behaviour.h"
#include "kit/core/qn_list.h"

namespace pomvel {

/// Keeps a registry of every `T` from its creation to its destruction, in order of creation. A class that overrides
/// either hook calls this one's too.
template <class T>
class QNListedBehaviour : public QNBehaviour {
 public:
  /// A walk over the registry itself: it takes no copy, and reaches instances that are created on the way.
  class Sequence {
   public:
    class iterator {
     public:
      using value_type = T;
      using difference_type = std::ptrdiff_t;

      iterator() = default;
      explicit iterator(Search search) : list_(&*_instances), search_(search) { ++*this; }

      T& operator*() const { return *current_; }
      iterator& operator++() {
        current_ = nullptr;
        while (!current_ && next_ < list_->size) {
          T* instance = list_->buffer[next_++].Get();
          if (instance && (search_ == Search::kIncludingInactive || instance->Object().IsActive())) current_ = instance;
        }
        return *this;
      }
      void operator++(int) { ++*this; }
      bool operator==(std::default_sentinel_t) const { return !current_; }

     private:
      const QNList<Ref<T>>* list_ = nullptr;
      Search search_ = Search::kActive;
      int next_ = 0;
      T* current_ = nullptr;
    };

    explicit Sequence(Search search) : search_(search) {}
    iterator begin() const { return iterator(search_); }
    std::default_sentinel_t end() const { return {}; }

   private:
    Search search_;
  };

  /// Those whose object's own active flag is set.
  static Sequence Instances() { return Sequence(Search::kActive); }
  static Sequence InstancesAll() { return Sequence(Search::kIncludingInactive); }

  void OnCreate() override { _instances->Add(static_cast<T*>(this)); }
  void OnDestroy() override { _instances->Remove(static_cast<T*>(this)); }

 protected:
  /// Moves a listed instance to the end, where a new one would stand.
  void Relist() {
    if (!_instances->Contains(static_cast<T*>(this))) return;
    QNListedBehaviour::OnDestroy();
    QNListedBehaviour::OnCreate();
  }

 private:
  static inline PerGame<QNList<Ref<T>>> _instances;
};

}  // namespace pomvel
