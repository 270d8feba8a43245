#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace pomvel {

/// One life of one object. Slots are reused, but each reuse has a new generation, so a life that has ended stays ended.
/// Main thread only.
class Life {
 public:
  /// A life that has ended already.
  constexpr Life() = default;

  static Life Begin();
  void End() const;
  bool IsOver() const { return generation_ == 0 || generations_[slot_] != generation_; }

  bool operator==(const Life&) const = default;
  std::size_t Hash() const { return (std::size_t{generation_} << 32) | slot_; }

 private:
  static inline const std::uint32_t* generations_ = nullptr;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// Base of whatever a `Ref` may point at. A copy is another object, with a life of its own.
class Referable {
 public:
  Life GetLife() const { return life_; }

 protected:
  Referable() = default;
  Referable(const Referable&) {}
  Referable& operator=(const Referable&) { return *this; }
  ~Referable() { life_.End(); }

  /// Empties every `Ref` to this object ahead of its destructor.
  void EndLife() { life_.End(); }

 private:
  Life life_ = Life::Begin();
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle: it reads as empty once its target is destroyed, and using an empty one throws `NullReferenceError`.
/// As cheap to copy as two pointers. `T` may be incomplete, or an interface that a `Referable` implements.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Referable> Ref(U* target)
      : target_(target), life_(target ? target->GetLife() : Life{}) {}

  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Referable> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), life_(other.GetLife()) {}

  /// Points at something that lives exactly as long as `life`: an interface or a member of a `Referable`.
  Ref(T* target, Life life) : target_(target), life_(target ? life : Life{}) {}

  explicit operator bool() const { return !life_.IsOver(); }
  T* Get() const { return *this ? target_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) [[unlikely]]
      ThrowEmptyRef();
    return target_;
  }

  /// The same target as a `U`; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), life_};
  }

  Life GetLife() const { return life_; }

  /// All empty handles are equal, whatever they once pointed at.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  Life life_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

}  // namespace pomvel

template <>
struct std::hash<pomvel::Life> {
  std::size_t operator()(const pomvel::Life& life) const noexcept { return life.Hash(); }
};
