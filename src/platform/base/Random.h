#pragma once

#include <cstdint>

namespace rv {

/// Where the engine's draws come from. A test overrides it to script them.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}
  virtual ~RandomSource() = default;

  /// `high` is excluded; an empty range gives `low`.
  virtual int Int(int low, int high);
  /// Both bounds are included.
  virtual float Float(float low, float high);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

/// Draws from the running engine's source.
namespace Random {
int Int(int low, int high);
float Float(float low, float high);
}  // namespace Random

}  // namespace rv
