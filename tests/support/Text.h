#pragma once

#include <set>

#include "platform/drawing/TextLayout.h"

namespace rv {

/// How many lines the text was laid out on.
inline int LinesOf(const TextBlock& block) {
  std::set<double> baselines;
  for (const Letter& letter : block.letters) baselines.insert(letter.baseline.y);
  return static_cast<int>(baselines.size());
}

}  // namespace rv
