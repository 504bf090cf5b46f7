#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/SdlAudioDevice.h"

namespace engine {
namespace {

// SDL's dummy driver: a real device thread and callback, with no sound card.
TEST(SdlAudioDevice, PlaysThroughTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = SdlAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  EXPECT_GT(device->sampleRate(), 0);
  const auto clip =
      std::make_shared<const AudioClip>(AudioClip{"tone", 22050, std::vector<float>(22050, 0.25f)});
  const AudioVoice voice{.id = 1, .clip = clip, .pitch = 1.5f, .loop = true, .started = true};
  device->Mix({&voice, 1}, 1.0f / 60);
  // The callback runs on SDL's thread at the device's pace: wait for a few buffers, no longer.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (device->renderedSamples() < 2048 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(device->renderedSamples(), 2048u);
  device->Mix({}, 1.0f / 60);
  device.reset();
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioDevice, WithoutADeviceTheGameGoesOnSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::StartCapture();
  EXPECT_EQ(SdlAudioDevice::Open(), nullptr);
  EXPECT_TRUE(Log::Contains("playing silently"));
  Log::StopCapture();
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
