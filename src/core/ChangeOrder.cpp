/*
 * Sets the sibling index again on every physics step, undoing moves in between.
 */
#include "core/ChangeOrder.h"

#include "platform/base/Log.h"
#include "platform/scene/Object.h"

namespace rv {

void ChangeOrder::OnPhysicsStep() {
  Owner().SetSiblingIndex(sortOrder);
  if (isDebug) Log::Error("{}", Owner().SiblingIndex());
}

}  // namespace rv
