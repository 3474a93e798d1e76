/*
 * Checks sound effects, background music and the volume settings by letting time run and asking
 * the players and the mixer. The constructor loads the sound system and counts in `starts` each
 * sound that begins. A handle stands for one playing of a sound and not for the player that
 * carries it; players are used again, so a handle turns false once its sound is over.
 */
#include <set>

#include "core/sound/bgm.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_players.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

class SoundSystem : public EngineTest {
 protected:
  SoundSystem() {
    Load("<SoundSystem/>");
    AudioMixer::Current().onStarted.Add(&Engine::Canvas(), [this](auto) { ++starts; });
  }

  // Loads the same scene each time, so a second call leaves the first scene and enters it afresh.
  void EnterScene() {
    Scenes::Load("workshop/lasting.xml");
    Step(2);
  }

  // Comes before the platform, which takes its path, and so is also destroyed after it.
  TemporaryFolder folder;
  Platform platform{{.dataDir = folder.Path()}};
  const Sound knock = Sound::Find("knock"), rain = Sound::Find("rain-loop");
  int starts = 0;
};

TEST_F(SoundSystem, PlayersAreAddedWhenAllAreBusyAndReusedAtFullVolume) {
  const SfxHandle first = SoundManager::PlaySfx(knock);
  // The first player is still busy, so a second one is added. Once both have finished, the first
  // is taken again, and the volume of 0.2 set through the old handle must not stay on it.
  EXPECT_EQ(SoundManager::PlaySfx(knock).Player()->Name(), "sfx_number_1");
  first.SetVolume(0.2f);
  RunFor(knock.Length() + 0.1f);

  const SfxHandle next = SoundManager::PlaySfx(knock);
  EXPECT_EQ(next.Player()->Name(), "sfx_number_0");
  EXPECT_EQ(next.Volume(), 1);
}

TEST_F(SoundSystem, AnOldHandleLeavesThePlayersNextSoundAlone) {
  const SfxHandle old = SoundManager::PlaySfx(knock);
  // The fade lasts longer than the knock. It must end with its sound, or it would go on to silence
  // the rain that the same player carries next; the ten seconds below cover the fade's full
  // length.
  old.FadeTo(0, 5);
  RunFor(knock.Length() + 0.1f);
  const SfxHandle next = SoundManager::PlaySfx(rain, true);
  old.SetVolume(0);
  old.Stop();
  RunFor(10);
  EXPECT_FALSE(old);
  EXPECT_TRUE(next.IsPlaying());
  EXPECT_EQ(next.Volume(), 1);
}

TEST_F(SoundSystem, ACallbackRunsAtTheEndUnlessItsSoundIsStoppedOrItsOwnerGone) {
  std::vector<std::string> calls;
  const auto play = [&](std::string name, Ref<Object> owner) {
    // The name is copied because it ends with this call, while the callback runs later. The owner
    // passed beside it decides whether the callback may still run.
    return SoundManager::PlaySfx(knock, false, 1, {&*owner, [&, name] { calls.push_back(name); }});
  };
  const Ref<Object> doomed = Load("<Object/>");
  play("heard", Engine::Canvas());
  play("orphaned", doomed);
  play("stopped", Engine::Canvas()).Stop();
  doomed->DestroyObject();

  // The pause holds the delay as well as the sound: its five seconds do not count. The callback is
  // due after one second of delay and the length of the knock, so 0.9 is too early and 0.2 more is
  // enough.
  SoundManager::Pause(true);
  RunFor(5);
  SoundManager::Pause(false);
  RunFor(0.9f + knock.Length());
  EXPECT_THAT(calls, testing::IsEmpty());
  RunFor(0.2f);
  EXPECT_THAT(calls, testing::ElementsAre("heard"));
}

TEST_F(SoundSystem, ACallbackCanFreeItsPlayerAndPlayOnIt) {
  SfxHandle next;
  SoundManager::PlaySfx(knock, false, 0, {&Engine::Canvas(), [&] {
                                            // Stops the very player whose end is being announced,
                                            // and then starts a loop that may take it over. What
                                            // is left to do for the ended sound must not touch the
                                            // new one.
                                            SoundManager::StopSfx(knock);
                                            next = SoundManager::PlaySfx(rain, true);
                                          }});
  RunFor(2);
  EXPECT_TRUE(next.IsPlaying());
}

TEST_F(SoundSystem, StopSfxStopsEveryPlayerOfThatClipOnly) {
  const SfxHandle loop = SoundManager::PlaySfx(rain, true), once = SoundManager::PlaySfx(rain);
  const SfxHandle other = SoundManager::PlaySfx(knock);
  SoundManager::StopSfx(rain);
  EXPECT_FALSE(loop || once);
  EXPECT_TRUE(other.IsPlaying());
}

TEST_F(SoundSystem, EveryMoodHasALongTuneOfItsOwnWhichIsNotRestarted) {
  std::set<std::string_view> tunes;
  for (const Music mood : ValuesOf<Music>()) {
    SoundManager::PlayBGM(mood);
    // The second call asks for the tune that is already playing and must not start it again, so
    // `starts` ends at 30 and not 60. The set holds 30 names only if no two moods share a tune.
    SoundManager::PlayBGM(mood);
    const Sound tune = Bgm::Instance()->audioSource->Clip();
    EXPECT_GE(tune.Length(), 30) << NameOf(mood);
    tunes.insert(tune.Name());
  }
  EXPECT_EQ(tunes.size(), 30u);
  EXPECT_EQ(starts, 30);
  // A value outside the enumeration leaves the music playing.
  SoundManager::PlayBGM(static_cast<Music>(99));
  EXPECT_TRUE(Bgm::Instance()->IsPlaying());
}

TEST_F(SoundSystem, LeavingASceneEndsItsLoopsAndUndoesItsFade) {
  EnterScene();
  SoundManager::PlayBGM(Music::SOFT);
  const SfxHandle loop = SoundManager::PlaySfx(rain, true);
  // Half a second into a fade of one second the volume is about 0.5. At 0 the music plays on
  // unheard, so the next scene only has to restore the volume.
  Load("<BGMFade/>")->Get<BGMFade>()->FadeOutBgm(1);
  RunFor(0.5f);
  EXPECT_NEAR(Bgm::Instance()->audioSource->Volume(), 0.5, 0.05);
  RunFor(60);
  EXPECT_EQ(Bgm::Instance()->audioSource->Volume(), 0);
  EXPECT_TRUE(Bgm::Instance()->IsPlaying() && loop.IsPlaying());

  EnterScene();
  EXPECT_EQ(Bgm::Instance()->audioSource->Volume(), 1);
  EXPECT_FALSE(loop.IsPlaying());
}

// A sound that plays on, once or in a loop, waits for its end without changing anything on the
// screen each frame, which would have a still screen drawn again for nothing.
TEST_F(SoundSystem, PlayingSoundsLeaveAStillScreenStill) {
  EnterScene();
  const SfxHandle once = SoundManager::PlaySfx(knock), loop = SoundManager::PlaySfx(rain, true);
  // Lets what the starts themselves change pass before the count is taken.
  Step(2);
  const uint64_t before = World::Current().Changes();
  Step(10);
  EXPECT_EQ(World::Current().Changes(), before);
  // Guards against an empty success: had the sounds ended, the count would have stayed the same as
  // well.
  EXPECT_TRUE(once.IsPlaying() && loop.IsPlaying());
}

TEST_F(SoundSystem, SettingsBecomeDecibelsAndAreStored) {
  // The stored settings are applied with the first step. Before it the music setting reads 0, and
  // after it the default is in force and saved.
  EXPECT_EQ(SoundManager::GetBgm(), 0);
  Step();
  EXPECT_NEAR(AudioMixer::Decibels(AudioGroup::Bgm), -5, 0.001);
  EXPECT_EQ(Preferences::GetFloat("bgm"), SoundManager::kMusicOn);

  SoundManager::SetSfx(SoundManager::kOff);
  EXPECT_EQ(AudioMixer::Gain(AudioGroup::Sfx), 0);
  // A setting above the range is stored as it is, but the gain stops at 1.
  SoundManager::SetSfx(3);
  EXPECT_EQ(AudioMixer::Gain(AudioGroup::Sfx), 1);
  EXPECT_EQ(SoundManager::GetSfx(), 3);
}

TEST_F(SoundSystem, TemplatesPlaySoundsWithoutCode) {
  Load(R"(<Object>
    <SimpleAudio name="rain" with="AudioSource" clip="rain-loop" autoPlay="true" loop="true"/>
    <SoundPlayer name="door" clip="knock"/>
  </Object>)");
  // Looks the operation up by name, as an event in a template does.
  Find<SoundPlayer>("door")->FindOperation("PlaySound")();
  // Long enough for the loop to come round. A repeat is not a new start, so the rain and the knock
  // make two.
  RunFor(rain.Length() * 2);
  EXPECT_TRUE(Find<AudioSource>("rain")->IsPlaying());
  EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace quandrel
