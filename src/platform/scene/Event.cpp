/*
 * Compiles the two forms of BasicEvent that the header declares extern.
 */
#include "platform/scene/Event.h"

namespace rv {

template class BasicEvent<>;
template class BasicEvent<float>;

}  // namespace rv
