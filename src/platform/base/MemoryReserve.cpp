#include "platform/base/MemoryReserve.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace rv::MemoryReserve {
namespace {

constexpr std::size_t kSize = 256 * 1024;
void* reserve = nullptr;

/// The allocation that failed fails still: it is the reserve's release that leaves room for the
/// unwinding that follows.
[[noreturn]] void GiveBack() {
  std::free(std::exchange(reserve, nullptr));
  throw std::bad_alloc();
}

}  // namespace

void Keep() {
  std::set_new_handler(GiveBack);
  if (!reserve) reserve = std::malloc(kSize);
}

}  // namespace rv::MemoryReserve
