/*
 * Plays WAV files through OpenAL, either on the default output or into memory. Both devices share
 * one template, which loads each file into a buffer once and gives each sound a source of its own,
 * found by its voice number. Ended sources stay in the map until the next Play frees them. The
 * macro has to stand before the includes, since it makes alext.h declare the loopback functions
 * called below.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/sound/SoundDevice.h"

namespace rv {
namespace {

constexpr std::size_t kMostVoices = 32;

// Base is the interface to fulfil, SoundDevice or LoopbackDevice, so that both outputs share this
// code. It takes over the device and closes it at the end.
template <class Base>
class OpenAlDevice : public Base {
 public:
  using Voice = SoundDevice::Voice;

  OpenAlDevice(ALCdevice* device, const ALCint* attributes)
      : device_(device), context_(alcCreateContext(device, attributes)) {
    alcMakeContextCurrent(context_);
  }

  ~OpenAlDevice() override {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses; the context goes before its device.
    for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  Voice Play(const std::string& file, float volume, float pitch, bool loops) override {
    // Makes room first, so that only sounds still playing count towards the limit.
    FreeEnded();
    const ALuint buffer = BufferOf(file);
    if (buffer == 0 || sources_.size() >= kMostVoices) return 0;
    // Counting up before use keeps 0 free to mean no voice. The entry must exist before Adjust,
    // which ignores voices it cannot find.
    ALuint& source = sources_[++lastVoice_];
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loops);
    Adjust(lastVoice_, volume, pitch);
    alSourcePlay(source);
    return lastVoice_;
  }

  void Adjust(Voice voice, float volume, float pitch) override {
    if (!sources_.contains(voice)) return;
    // A volume of 1.5 plays as 1, and a pitch of 0 as 0.1, since OpenAL takes only pitches above
    // zero.
    alSourcef(sources_[voice], AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcef(sources_[voice], AL_PITCH, std::clamp(pitch, 0.1f, 4.0f));
  }

  void Stop(Voice voice) override {
    // The source is only halted here; its entry goes with the next FreeEnded.
    if (sources_.contains(voice)) alSourceStop(sources_[voice]);
  }

  bool IsPlaying(Voice voice) const override {
    ALint state = AL_STOPPED;
    if (sources_.contains(voice)) alGetSourcei(sources_.at(voice), AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

 protected:
  ALCdevice* device_;

 private:
  void FreeEnded() {
    std::erase_if(sources_, [this](const auto& entry) {
      if (IsPlaying(entry.first)) return false;
      alDeleteSources(1, &entry.second);
      return true;
    });
  }

  ALuint BufferOf(const std::string& file) {
    // The entry is made before loading, so a file that is refused stays at 0: it is logged once,
    // and later calls return 0 without reading it again.
    const auto [entry, isNew] = buffers_.try_emplace(file);
    if (!isNew) return entry->second;
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &samples, &length) && format.format == AUDIO_S16SYS &&
        format.channels == 1) {
      alGenBuffers(1, &entry->second);
      alBufferData(entry->second, AL_FORMAT_MONO16, samples, static_cast<ALsizei>(length),
                   format.freq);
    } else {
      Log::Error("{} is not a 16-bit mono sound", file);
    }
    // OpenAL has copied the samples by now; after a failed load the pointer is null, which SDL
    // accepts.
    SDL_FreeWAV(samples);
    return entry->second;
  }

  ALCcontext* context_;
  std::map<std::string, ALuint> buffers_;
  std::map<Voice, ALuint> sources_;
  Voice lastVoice_ = 0;
};

class OpenAlLoopback : public OpenAlDevice<LoopbackDevice> {
 public:
  using OpenAlDevice::OpenAlDevice;

  std::vector<float> Listen(double seconds) override {
    // One float for each moment of the mono mix: half a second is 22050 samples.
    std::vector<float> samples(Saturate<std::size_t>(seconds * kSampleRate));
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
  }
};

}  // namespace

std::unique_ptr<SoundDevice> OpenSpeakers() {
  // The sound libraries complain on the terminal when they find no card.
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  // Standard error comes back before anything is logged, or the warning below would be lost too.
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  close(nowhere);
  if (!device) {
    Log::Warning("No audio device; the game runs silent");
    return std::make_unique<SoundDevice>();
  }
  // The limiter keeps many loud voices together from clipping. The list ends at the 0.
  constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return std::make_unique<OpenAlDevice<SoundDevice>>(device, kAttributes);
}

std::unique_ptr<LoopbackDevice> OpenLoopback() {
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) throw std::runtime_error("no loopback sound device");
  // The format has to match what Listen renders into: one channel of floats at kSampleRate.
  constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_MONO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    LoopbackDevice::kSampleRate,
                                    0};
  return std::make_unique<OpenAlLoopback>(device, kAttributes);
}

}  // namespace rv
