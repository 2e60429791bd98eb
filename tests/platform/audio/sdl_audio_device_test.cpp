/*
 * Covers how an audio device is chosen and how the SDL one handles voices. The first two cases go
 * through OpenAudioDevice and look at the device name and the log; the last opens the SDL device
 * directly on a driver named through the environment.
 */
#include "platform/audio/audio_device.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace wl {
namespace {

// SDL reads the driver name when its audio starts, so each case sets it first.
struct ScopedAudioDriver {
  // The last argument overwrites a value already set in the environment.
  explicit ScopedAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~ScopedAudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(OpenAudioDevice, HeadlessIsTheNullDeviceWithoutAWord) {
  LogCapture log;
  EXPECT_EQ(OpenAudioDevice(true)->Name(), "null");
  EXPECT_TRUE(log.lines().empty());
}

TEST(OpenAudioDevice, FallsBackToTheNullDeviceWithOneLogLine) {
  LogCapture log;
  Log::SetEcho(false);
  ScopedAudioDriver driver("no_such_driver");
  auto device = OpenAudioDevice(false);
  EXPECT_EQ(device->Name(), "null");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log.Contains("Audio: no sound device ("));
}

TEST(SdlAudioDevice, PlaysAndStopsOnTheDummyDriver) {
  ScopedAudioDriver driver("dummy");
  std::string error;
  auto device = SdlAudioDevice::Open(error);
  if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here: " << error;
  // One second of sound, so both voices are still playing when they are checked.
  const int clip = device->AddClip(AudioClip("tone", 22050, 1, std::vector<int16_t>(22050, 1000)));
  ASSERT_GT(clip, 0);
  const int a = device->Play(clip, 0.5f, -0.3f, false);
  const int b = device->Play(clip, 1.0f, 0.0f, true);
  ASSERT_GT(a, 0);
  // Later voices get higher ids.
  ASSERT_GT(b, a);
  EXPECT_TRUE(device->IsPlaying(a));
  EXPECT_TRUE(device->IsPlaying(b));
  device->SetVoice(a, 0, 1);
  device->Stop(a);
  EXPECT_FALSE(device->IsPlaying(a));
  EXPECT_TRUE(device->IsPlaying(b));
  // Play answers 0 for failure, which is why valid voice ids start above it.
  EXPECT_EQ(device->Play(clip + 7, 1, 0, false), 0) << "unknown clip";
  device->Stop(12345);  // unknown voices are ignored
}

}  // namespace
}  // namespace wl
