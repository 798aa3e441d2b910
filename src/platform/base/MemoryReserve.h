#pragma once

namespace rv::MemoryReserve {

/// Holds back a little memory for the way out of a want of it. When an allocation fails, the
/// reserve is given back before std::bad_alloc is thrown, so that what unwinds, reports the want
/// and ends the game finds room even where it needs some, as a JSON value does to free its members.
/// Takes the reserve anew once it was given back; does nothing while memory is still short.
void Keep();

}  // namespace rv::MemoryReserve
