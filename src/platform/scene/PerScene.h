#pragma once

#include <functional>
#include <utility>

namespace rv {

void AddPerSceneReset(std::function<void()> reset);
/// Puts every PerScene value back; the engine does so between two scenes.
void ResetPerSceneValues();

/// Storage for class-wide game state, which starts afresh with each scene:
///
///     static inline auto& startingBalance = PerScene<double>(1000);
///
/// The storage lasts as long as the process, so call this only to initialise a static.
template <class T>
T& PerScene(T initial = T()) {
  struct Cell {
    T initial;
    T value;
  };
  auto* cell = new Cell{initial, std::move(initial)};
  AddPerSceneReset([cell] { cell->value = cell->initial; });
  return cell->value;
}

}  // namespace rv
