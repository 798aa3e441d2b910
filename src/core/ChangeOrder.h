#pragma once

#include "platform/scene/Component.h"

namespace rv {

/// Keeps its object at one place among its siblings.
class ChangeOrder : public Component {
 public:
  explicit ChangeOrder(int place = 0) : sortOrder(place) {}

  int sortOrder;
  bool isDebug = false;

 private:
  void OnPhysicsStep() override;
};

}  // namespace rv
