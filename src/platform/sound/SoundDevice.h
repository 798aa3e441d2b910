#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rv {

/// Where sounds are played. This base is silence.
class SoundDevice {
 public:
  /// A sound under way; 0 is none. One that has ended is ignored.
  using Voice = unsigned;

  virtual ~SoundDevice() = default;

  /// The running engine's.
  static SoundDevice& Current();

  virtual Voice Play(const std::string& /*file*/, float /*volume*/, float /*pitch*/,
                     bool /*loops*/) {
    return 0;
  }
  virtual void Adjust(Voice, float /*volume*/, float /*pitch*/) {}
  virtual void Stop(Voice) {}
  virtual bool IsPlaying(Voice) const { return false; }
};

/// The default output, or silence when the machine has none.
std::unique_ptr<SoundDevice> OpenSpeakers();

/// Mixes into memory, for whoever wants to listen without speakers.
class LoopbackDevice : public SoundDevice {
 public:
  static constexpr int kSampleRate = 44100;

  /// The next stretch of the mix, in mono samples from -1 to 1. Sounds advance only through this.
  virtual std::vector<float> Listen(double seconds) = 0;
};

/// Throws when the sound library offers none.
std::unique_ptr<LoopbackDevice> OpenLoopback();

}  // namespace rv
