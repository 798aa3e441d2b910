#pragma once

namespace rv {

/// Takes the energy from the bank; when there is too little, tells the player instead.
bool PayFleetEnergy(float energy);

}  // namespace rv
