/*
 * Checks sources against three outputs: the headless silent device, a mixer that fails to open,
 * and SDL's dummy driver. Each test selects its device with Start before a source plays, because
 * Play uses whatever device is current. Log counts show that silence raises neither warnings nor
 * errors.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/test_world.h"

namespace Engine {
namespace {

// Chooses SDL's audio driver for one test and puts the silent device back afterwards.
class AudioDriver {
 public:
  // Must be constructed before AudioDevice::Start, since SDL reads the variable when its audio
  // subsystem is initialised.
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() {
    // Drops the mixer before the variable is cleared. Declared ahead of the TestWorld in a test,
    // this object is destroyed after it, so the world goes down with its device still present.
    AudioDevice::Set(nullptr);
    unsetenv("SDL_AUDIODRIVER");
  }
};

AudioSource* NewSource() { return GameObject::Create("Speaker")->AddComponent<AudioSource>(); }

TEST(AudioSource, HeadlessRunsAreSilentWithoutComplaint) {
  TestWorld world;
  AudioDevice::Start(/*headless=*/true);
  AudioSource* src = NewSource();
  src->clip = Resources::Load<AudioClip>("Audio/btndown");
  ASSERT_TRUE(src->clip);
  src->loop = true;
  src->Play();
  src->PlayOneShot(Resources::Load<AudioClip>("Audio/eliminate"));
  src->SetVolume(0.3f);
  world.Step(3);
  EXPECT_FALSE(src->isPlaying());
  src->Stop();
  EXPECT_EQ(world.log().Count(LogLevel::Error) + world.log().Count(LogLevel::Warning), 0u);
}

TEST(AudioSource, NoAudioDeviceFallsBackToSilence) {
  AudioDriver driver("no-such-driver");
  TestWorld world;
  AudioDevice::Start(false);
  EXPECT_TRUE(AudioDevice::Current().silent());
  NewSource()->PlayOneShot(Resources::Load<AudioClip>("Audio/minebomb"));
  EXPECT_EQ(world.log().Count(LogLevel::Error) + world.log().Count(LogLevel::Warning), 0u);
}

TEST(AudioSource, OneShotsLayerAndStopEndsThemAll) {
  AudioDriver driver("dummy");  // SDL's device that plays into nothing
  TestWorld world;
  AudioDevice::Start(false);
  ASSERT_FALSE(AudioDevice::Current().silent());
  AudioSource* src = NewSource();
  src->clip = Resources::Load<AudioClip>("Audio/victory");
  // Looping keeps the main voice alive however short the clip is, so the check before Stop does
  // not depend on timing.
  src->loop = true;
  src->Play();
  src->PlayOneShot(Resources::Load<AudioClip>("Audio/minebomb"));
  src->PlayOneShot(Resources::Load<AudioClip>("Audio/minebomb"));
  AudioSource* other = NewSource();
  other->PlayOneShot(Resources::Load<AudioClip>("Audio/fail"));
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(other->isPlaying());  // another source's voice is not touched
  // Deactivation reaches OnDisable, which calls Stop.
  other->gameObject()->SetActive(false);
  EXPECT_FALSE(other->isPlaying());
}

}  // namespace
}  // namespace Engine
