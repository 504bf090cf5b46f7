#include "engine/platform/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SdlLifetime.h"
#include "engine/platform/StderrCapture.h"

namespace engine {

namespace {
constexpr int kSampleRate = 44100;
#if defined(__EMSCRIPTEN__)
// The browser calls back on the page's own thread, between frames: a buffer shorter than a slow
// frame would run dry and crackle. About 46 ms at 44.1 kHz.
constexpr Uint16 kBufferSamples = 2048;
#else
// About 11.6 ms at 44.1 kHz: short enough for a coin's ding to land on its frame.
constexpr Uint16 kBufferSamples = 512;
#endif
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  bool started = false;
  {
    // A driver that finds no sound card may say so at length on stderr (ALSA does): to the log.
    const StderrCapture quiet("Sound: SDL audio");
    started = StartSdl(SDL_INIT_AUDIO);
  }
  if (!started) {
    Log::Write(std::string("Sound: no audio (") + SDL_GetError() + "); playing silently");
    return nullptr;
  }
  // From here the object owns the audio subsystem (its destructor quits it).
  std::unique_ptr<SdlAudioDevice> self(new SdlAudioDevice());
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = self.get();
  // SDL converts format and channels; the mixer resamples to whatever rate the device has.
  SDL_AudioSpec have{};
  {
    const StderrCapture quiet("Sound: SDL audio");
    self->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  }
  if (self->device_ == 0) {
    Log::Write(std::string("Sound: no audio device (") + SDL_GetError() + "); playing silently");
    return nullptr;
  }
  // The device opens paused: the callback cannot run before the mixer has the device's rate.
  self->mixer_ = AudioMixer(have.freq);
  Log::Write(std::string("Sound: ") + SDL_GetCurrentAudioDriver() + ", " + std::to_string(have.freq) + " Hz");
  SDL_PauseAudioDevice(self->device_, 0);
  return self;
}

SdlAudioDevice::SdlAudioDevice() : mixer_(kSampleRate) {}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  StopSdl(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Mix(std::span<const AudioVoice> voices, float /*seconds*/) {
  SDL_LockAudioDevice(device_);
  mixer_.Sync(voices);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::SetPaused(bool paused) {
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

std::uint64_t SdlAudioDevice::renderedSamples() const {
  SDL_LockAudioDevice(device_);
  const std::uint64_t n = rendered_;
  SDL_UnlockAudioDevice(device_);
  return n;
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  const std::span<float> out(reinterpret_cast<float*>(stream),
                             static_cast<std::size_t>(bytes) / sizeof(float));
  device->mixer_.Render(out);
  device->rendered_ += out.size();
}

}  // namespace engine
