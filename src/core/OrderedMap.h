#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace rv {

/// A small map that lists its entries in the order in which their keys were first added. Adding a
/// key invalidates references and iterators.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  auto find(const Key& key) { return std::ranges::find(entries_, key, &value_type::first); }
  auto find(const Key& key) const { return std::ranges::find(entries_, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }

  /// Adds the key when it is missing.
  Value& operator[](const Key& key) {
    const auto found = find(key);
    return found != end() ? found->second : entries_.emplace_back(key, Value()).second;
  }
  /// Throws when the key is missing.
  Value& at(const Key& key) { return Required(*this, key); }
  const Value& at(const Key& key) const { return Required(*this, key); }
  Value ValueOr(const Key& key, Value fallback) const {
    const auto found = find(key);
    return found != end() ? found->second : fallback;
  }

  bool operator==(const OrderedMap&) const = default;

 private:
  static auto& Required(auto& map, const Key& key) {
    const auto found = map.find(key);
    if (found == map.end()) throw std::out_of_range("no such key in an ordered map");
    return found->second;
  }

  std::vector<value_type> entries_;
};

}  // namespace rv
