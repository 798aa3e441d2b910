#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace rv {

/// A list of handlers, called in the order in which they were added. A raise calls the handlers
/// that were there when it began, so they may change the list; only one whose owner has been
/// destroyed is passed over.
template <class... Arguments>
class BasicEvent {
 public:
  using Handler = std::function<void(Arguments...)>;

  void Add(Handler handler) { Add(nullptr, std::move(handler)); }
  void Add(Component* owner, Handler handler) {
    auto next = Without(nullptr);
    next->push_back({owner, owner != nullptr, std::move(handler)});
    entries_ = std::move(next);
  }
  template <class Owner>
  void Add(std::type_identity_t<Owner>* owner, void (Owner::*method)(Arguments...)) {
    Add(owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
  }

  /// Removes every handler that was added with this owner.
  void Remove(const Component* owner) { entries_ = Without(owner); }
  void Clear() { entries_.reset(); }

  void Raise(Arguments... arguments) const {
    const auto entries = entries_;
    if (!entries) return;
    for (const Entry& entry : *entries) {
      if (!entry.Orphaned()) entry.handler(arguments...);
    }
  }

 private:
  struct Entry {
    Ref<Component> owner;
    bool owned;
    Handler handler;

    bool Orphaned() const { return owned && !owner; }
  };

  std::shared_ptr<std::vector<Entry>> Without(const Component* owner) const {
    auto kept = std::make_shared<std::vector<Entry>>();
    if (!entries_) return kept;
    for (const Entry& entry : *entries_) {
      if (!entry.Orphaned() && !(owner && entry.owner.Get() == owner)) kept->push_back(entry);
    }
    return kept;
  }

  std::shared_ptr<const std::vector<Entry>> entries_;
};

using Event = BasicEvent<>;

extern template class BasicEvent<>;
extern template class BasicEvent<float>;

}  // namespace rv
