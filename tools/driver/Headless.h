#pragma once

#include "platform/host/Host.h"

namespace rv {

/// A host with the game's own assets and settings, its files in memory, and a clock that starts on
/// 1 January 2027 and moves with the simulation.
Host HeadlessHost(std::uint64_t seed = 0);

/// A snapshot's JSON text as the bytes of a save file.
std::string EncryptedSave(const Host& host, const std::string& text);

}  // namespace rv
