#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace rv {

/// Base of everything that a Ref can point at.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable();
  ~Referable();

 private:
  template <class>
  friend class Ref;

  [[noreturn]] static void ThrowNull(const std::type_info& pointer);

  /// By slot; raised when the slot's holder dies.
  static std::vector<std::uint32_t> generations_;
  std::uint32_t slot_;
};

/// A handle that turns null when its target is destroyed. `T` may be incomplete where it is held.
/// Going through a null one throws, which the engine reports as a fault and survives.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Referable*>(target)->slot_;
    generation_ = Referable::generations_[slot_];
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(Ref<Derived> other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const {
    return target_ && Referable::generations_[slot_] == generation_ ? target_ : nullptr;
  }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) Referable::ThrowNull(typeid(T*));
    return *target;
  }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace rv
