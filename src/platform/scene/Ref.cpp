#include "platform/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rv {
namespace {

/// Has room for every slot there is, so that a destructor never needs memory to give one back.
std::vector<std::uint32_t> freeSlots;

/// The class that `pointer` points at, as the code names it, without its namespaces.
std::string ClassName(const std::type_info& pointer) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> written(
      abi::__cxa_demangle(pointer.name(), nullptr, nullptr, &status), &std::free);
  if (status == -1) throw std::bad_alloc();
  if (!written) return pointer.name();
  std::string_view name = written.get();
  if (name.ends_with('*')) name.remove_suffix(1);
  const auto colons = name.rfind("::", name.find('<'));
  if (colons != std::string_view::npos) name.remove_prefix(colons + 2);
  return std::string(name);
}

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
  throw std::logic_error("there is no " + ClassName(pointer) + " where one is needed");
}

}  // namespace rv
