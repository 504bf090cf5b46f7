#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SdlAudioDevice.h"

namespace engine {
namespace {

// The callback runs on SDL's thread at the device's pace: waits until `more` further samples were
// rendered, for a few seconds at most.
bool WaitForSamples(const SdlAudioDevice& device, std::uint64_t more) {
  const std::uint64_t target = device.renderedSamples() + more;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (device.renderedSamples() < target) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::shared_ptr<const AudioClip> Level(float value) {
  return std::make_shared<const AudioClip>(AudioClip{"level", 22050, std::vector<float>(22050, value)});
}

// SDL's dummy driver: a real device thread and callback, with no sound card.
TEST(SdlAudioDevice, PlaysThroughTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = SdlAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  EXPECT_GT(device->sampleRate(), 0);
  const AudioVoice voice{.id = 1, .clip = Level(0.25f), .pitch = 1.5f, .loop = true, .started = true};
  device->Mix({&voice, 1}, 1.0f / 60);
  EXPECT_TRUE(WaitForSamples(*device, 2048));
  device->Mix({}, 1.0f / 60);
  device.reset();
  unsetenv("SDL_AUDIODRIVER");
}

// SDL's disk driver writes the device's samples to a file: what the frame handed over is what sounds.
TEST(SdlAudioDevice, TheDeviceSoundsWhatTheFrameHandsOver) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "switchyard-disk-audio.raw";
  std::filesystem::remove(file);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  auto device = SdlAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  const AudioVoice voice{.id = 1, .clip = Level(0.5f), .volume = 0.5f, .loop = true, .started = true};
  device->Mix({&voice, 1}, 1.0f / 60);
  ASSERT_TRUE(WaitForSamples(*device, 4096));
  device->Mix({}, 1.0f / 60);
  ASSERT_TRUE(WaitForSamples(*device, 2048));
  device.reset();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  // Mono 32-bit floats, as the device was opened.
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples(std::filesystem::file_size(file) / sizeof(float));
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(float)));
  int heard = 0;
  int other = 0;
  for (float s : samples) {
    heard += s == 0.25f;
    other += s != 0.25f && s != 0.0f;
  }
  EXPECT_GE(heard, 4096 - 1024) << "the level at the voice's volume, for as long as it was handed over";
  EXPECT_EQ(other, 0);
  ASSERT_FALSE(samples.empty());
  EXPECT_EQ(samples.back(), 0.0f) << "silent once the frame hands over no voice";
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
