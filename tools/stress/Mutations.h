#pragma once

#include <string>

#include "stress/Dice.h"

namespace rv {

/// Damages texts, and keeps a note of what it did.
class Mutator {
 public:
  explicit Mutator(Dice& dice) : dice_(dice) {}

  /// Flips, cuts, repeats or inserts bytes.
  std::string Bytes(std::string bytes);
  /// Changes, drops or repeats a few values, those of JSON held in a text included.
  std::string Json(const std::string& text);
  /// The same for a document that has one element or tag on each line.
  std::string Xml(const std::string& text);

  std::string notes;

 private:
  int Changes() { return dice_.OneIn(2) ? 1 : dice_.Int(2, 6); }

  Dice& dice_;
};

}  // namespace rv
