/*
 * Keeps a fixed set of named multipliers in one array and finds them by walking it and comparing
 * names. A reference from at() or from a loop writes straight into the table; the names must stay
 * as they are, since they are the keys.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace rv {

/// The ten bonus multipliers by name, in the order in which they are shown and saved. 1 is neutral.
/// A look-up allocates nothing; one with another name throws.
class BonusTable {
 public:
  using Entry = std::pair<std::string_view, double>;

  double& at(std::string_view key) { return entries_.at(IndexOf(key)).second; }
  double at(std::string_view key) const { return entries_.at(IndexOf(key)).second; }
  double& operator[](std::string_view key) { return at(key); }
  double operator[](std::string_view key) const { return at(key); }
  bool contains(std::string_view key) const { return IndexOf(key) < size(); }
  const Entry& EntryAt(std::size_t index) const { return entries_.at(index); }

  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Compares the names and the exact values, so the smallest difference in one multiplier makes
  // two tables unequal.
  bool operator==(const BonusTable&) const = default;

 private:
  // Gives size() for an unknown name, which makes contains() false and entries_.at() throw
  // std::out_of_range.
  std::size_t IndexOf(std::string_view key) const {
    std::size_t index = 0;
    while (index < size() && entries_[index].first != key) ++index;
    return index;
  }

  std::array<Entry, 10> entries_{{
      {"Total Income Bonus", 1},
      {"Station Reward Bonus", 1},
      {"Trade Profit Bonus", 1},
      {"Contract Rewards Bonus", 1},
      {"Offline Reward Bonus", 1},
      {"Train Engine", 1},
      {"Company Value Bonus", 1},
      {"Train Upgrade Bonus", 1},
      {"Fleet Speed Bonus", 1},
      {"Car Changer Bonus", 1},
  }};
};

}  // namespace rv
