#include "platform/scene/Ref.h"

#include <stdexcept>
#include <string>

namespace rv {
namespace {

/// Has room for every slot there is, so that a destructor never needs memory to give one back.
std::vector<std::uint32_t> freeSlots;

}  // namespace

std::vector<std::uint32_t> Referable::generations_;

Referable::Referable() {
  if (freeSlots.empty()) {
    if (freeSlots.capacity() <= generations_.size()) freeSlots.reserve(2 * generations_.size() + 1);
    slot_ = static_cast<std::uint32_t>(generations_.size());
    generations_.push_back(0);
  } else {
    slot_ = freeSlots.back();
    freeSlots.pop_back();
  }
}

Referable::~Referable() {
  ++generations_[slot_];
  freeSlots.push_back(slot_);
}

void Referable::ThrowNull(const std::type_info& pointer) {
  throw std::logic_error(std::string("null reference: ") + pointer.name());
}

}  // namespace rv
