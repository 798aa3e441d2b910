/*
 * Applies the stored "Multiplier" as the pitch at start, with kTrainPitch replacing zero.
 */
#include "journey/MixPitcher.h"

#include "platform/storage/Preferences.h"

namespace rv {

void MixPitcher::OnStarted() {
  const float stored = Preferences::Current().GetFloat("Multiplier");
  SetSfxLvl(stored == 0 ? kTrainPitch : stored);
}

}  // namespace rv
