/*
 * Checks the audio manager, its players and the components that make sounds by replacing the audio
 * device with one that writes each started clip to a list. AudioTest installs that device and
 * looks up the manager; its tests compare the list, the players' volumes and the stored
 * preferences. The BareTest cases cover players made after a volume was stored, and sounds asked
 * for when there is no manager.
 */
#include "ui/presentation/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/event_system.h"
#include "ui/presentation/auto_audio_btn.h"
#include "ui/presentation/play_sfx_on_enable.h"
#include "ui/presentation/presentation_test_support.h"

namespace UI::Testing {
namespace {

// Writes "<clip>" for a one-shot and "loop <clip>" for a looping voice.
class RecordingDevice : public Engine::AudioDevice {
 public:
  explicit RecordingDevice(std::vector<std::string>& log) : log_(log) {}
  int Play(const Engine::AudioClip& clip, float, bool loop) override {
    log_.push_back((loop ? "loop " : "") + clip.name());
    return next_++;
  }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  bool IsPlaying(int) override { return false; }
  bool silent() const override { return false; }

 private:
  std::vector<std::string>& log_;
  int next_ = 1;
};

class AudioTest : public PresentationTest {
 protected:
  AudioTest() {
    Engine::AudioDevice::Set(std::make_unique<RecordingDevice>(played));
    audio = AudioManager::Ins();
  }
  // Takes the recorder out while the list still exists, since it writes through a reference to
  // that vector.
  ~AudioTest() override { Engine::AudioDevice::Set(nullptr); }

  // Sends the click straight to the object, with no pointer position to find it by.
  void Click(Engine::GameObject* go) {
    Engine::PointerEventData data(Engine::EventSystem::current());
    Engine::ExecuteEvents::Execute(go, data, Engine::ExecuteEvents::pointerClickHandler);
  }
  // In the order effects, voice, music, which the expected lists below follow.
  std::vector<float> Volumes() const { return {audio->SfxPlayer->Vol(), audio->VoicePlayer->Vol(), audio->MusicPlayer->Vol()}; }

  std::vector<std::string> played;
  AudioManager* audio = nullptr;
};

TEST_F(AudioTest, EffectsPlayByNumberOnTheirChannels) {
  ASSERT_TRUE(audio);
  audio->PlaySound(SoundEnum::minebomb, false);
  audio->PlaySound(SoundEnum::eliminate, false);  // the same frame: both sound
  audio->PlaySound(SoundEnum::eliminate, true);
  // This call and the next two must neither add to the list nor log an error.
  audio->PlaySound(SoundEnum::UnKnown, false);
  audio->PlaySound(static_cast<SoundEnum>(7), false);
  audio->PlayRandomMusic();  // no tracks
  EXPECT_EQ(played, (std::vector<std::string>{"minebomb", "eliminate", "loop eliminate"}));
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Error) + world.log().Count(Engine::LogLevel::Exception), 0u);
}

TEST_F(AudioTest, VolumeZeroSilencesAndIsStored) {
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 1, 0.7f}));  // nothing stored: the template's defaults
  auto* button = Engine::GameObject::Create("Button");
  button->AddComponent<AutoAudioBtn>();
  auto* panel = Engine::GameObject::Create("Panel");
  // Inactive while the component is added, so that it is enabled only after its clip has been set.
  panel->SetActive(false);
  panel->AddComponent<PlaySfxOnEnable>()->clip = "Audio/victory";

  audio->SfxPlayer->SetVol(0);
  Click(button);
  panel->SetActive(true);
  audio->PlaySound(SoundEnum::minebomb, false);
  // The recorder logs a clip whatever its volume, so an empty list shows that none of the three
  // sounds reached the device.
  EXPECT_TRUE(played.empty());

  audio->SfxPlayer->SetVol(0.5f);
  // The fallback of -1 is no valid volume, so a value that was never stored cannot pass.
  EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("SoundVol", -1), 0.5f);
  Click(button);
  // The panel is already active, so it has to go off and on again to be enabled a second time.
  panel->SetActive(false);
  panel->SetActive(true);
  audio->PlaySound(SoundEnum::minebomb, false);
  EXPECT_EQ(played, (std::vector<std::string>{"btndown", "victory", "minebomb"}));
}

TEST_F(AudioTest, SoundSwitchMutesAllAndRestoresTheOnVolumes) {
  EXPECT_TRUE(audio->SoundIsOn());
  audio->SetSoundEnabled();
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0}));
  EXPECT_FALSE(audio->SoundIsOn());
  // Music at 0 is below bgVol of 0.7, so this second call takes the restoring branch.
  audio->SetSoundEnabled();
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 1, 0.7f}));
  EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("MusicVol", -1), 0.7f);
}

TEST_F(AudioTest, ALoopingChannelRestartsWithTheNewClip) {
  audio->MusicPlayer->Play("Audio/victory");
  audio->MusicPlayer->Play("Audio/fail");
  // A clip that cannot be found starts nothing and leaves the source with its previous clip.
  audio->MusicPlayer->Play("Audio/NoSuchClip");
  EXPECT_EQ(played, (std::vector<std::string>{"loop victory", "loop fail"}));
  EXPECT_EQ(audio->MusicPlayer->Source()->clip->name(), "fail");
}

TEST_F(BareTest, StoredVolumesAreReadWhenThePlayersAreMade) {
  Engine::PlayerPrefs::SetFloat("SoundVol", 0.25f);
  AddMenuSceneObjects();
  EXPECT_FLOAT_EQ(AudioManager::Ins()->SfxPlayer->Vol(), 0.25f);
  // Checked on the source as well, to show that the stored value reaches it and not only the
  // player.
  EXPECT_FLOAT_EQ(AudioManager::Ins()->SfxPlayer->Source()->volume(), 0.25f);
}

TEST_F(BareTest, ClickAndEntrySoundsWithoutAnAudioManagerWarn) {
  auto* button = Engine::GameObject::Create("Button");
  button->AddComponent<AutoAudioBtn>();
  Engine::PointerEventData data(nullptr);
  Engine::ExecuteEvents::Execute(button, data, Engine::ExecuteEvents::pointerClickHandler);
  auto* panel = Engine::GameObject::Create("Panel");
  panel->SetActive(false);
  panel->AddComponent<PlaySfxOnEnable>()->clip = "Audio/victory";
  panel->SetActive(true);
  // The button was given no clip, so this name is the default of its component.
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Warning, "\"Audio/btndown\" not played"));
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Warning, "\"Audio/victory\" not played"));
}

}  // namespace
}  // namespace UI::Testing
