/*
 * Checks when a sound source starts, is held and ends, first by the engine's own time and then by
 * listening to the output. Tests of the first kind run simulated seconds and ask the source. Those
 * of the second read back the bytes that SDL writes to a file, which needs real time to pass.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/base/content_error.h"
#include "engine/base/files.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

class Audio : public EngineTest {
 protected:
  const Ref<AudioSource> source = Load(R"(<AudioSource clip="flatline"/>)")->Get<AudioSource>();
  // Needs `source`, so it must stay below it: members are set up in the order they are declared.
  const float length = source->Clip().Length();
};

TEST_F(Audio, ASoundLastsItsDelayAndLengthWhateverTheTimeScale) {
  int starts = 0;
  AudioMixer::Current().onStarted.Add(&*source, [&](auto) { ++starts; });
  // Game time stands still from here on, but sounds keep to real seconds.
  Time::SetScale(0);
  source->PlayDelayed(1);
  // During the delay the source already counts as playing, though onStarted comes only when the
  // sound begins. The whole takes one second and the length: 0.9 and the length is just short of
  // that, and 0.2 more is past it.
  RunFor(0.9f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(starts, 0);
  RunFor(length);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(starts, 1);
  RunFor(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, APauseOrAnAdvertHoldsASoundAndHidingEndsIt) {
  source->Play();
  source->Pause();
  // Twice the length would end the sound if it ran on. The same wait is made while the engine is
  // suspended, so only the run after both counts against the length.
  RunFor(length * 2);
  source->UnPause();
  Engine::SetSuspended(true);
  RunFor(length * 2);
  EXPECT_TRUE(source->IsHeld());
  Engine::SetSuspended(false);
  RunFor(length - 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  source->Hide();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, AMissingSoundIsAContentError) {
  EXPECT_THAT([] { Load(R"(<AudioSource clip="kazoo"/>)"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("no sound 'kazoo'")));
}

// SDL's disk driver stands in for the sound card: it writes what would be heard to a file.
class Output : public Audio {
 protected:
  Output() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
  }
  ~Output() override { std::remove(_file.c_str()); }

  // Waits up to about ten seconds for the output to become heard or silent, as the file lags
  // behind the sources. The last 4096 bytes decide: one byte other than zero is sound, and silence
  // needs them all to be zero.
  bool Becomes(bool audible) {
    constexpr size_t kLatestBytes = 4096;
    for (int attempt = 0; attempt < 1000; ++attempt) {
      Step();
      _output.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const std::string heard = ReadFile(_file).value_or("");
      // Too little is written to judge yet; without this the subtraction below would wrap round.
      if (heard.size() < kLatestBytes) continue;
      const size_t sound = heard.find_first_not_of('\0', heard.size() - kLatestBytes);
      if ((sound != std::string::npos) == audible) return true;
    }
    return false;
  }

 private:
  // The process id keeps test runs at the same time from writing to one file.
  const std::string _file = testing::TempDir() + "heard-" + std::to_string(getpid());
  AudioOutput _output;
};

TEST_F(Output, FollowsItsSourcesAndTheMixer) {
  for (const AudioGroup group : {AudioGroup::Sfx, AudioGroup::Bgm}) {
    SCOPED_TRACE(NameOf(group));
    source->group = group;
    source->loop = true;
    source->Play();
    // Each state is reached from the one before, so the test stops at the first that fails.
    ASSERT_TRUE(Becomes(true));
    Engine::SetSuspended(true);
    ASSERT_TRUE(Becomes(false));
    Engine::SetSuspended(false);
    ASSERT_TRUE(Becomes(true));
    AudioMixer::SetDecibels(group, AudioMixer::kSilenceDecibels);
    ASSERT_TRUE(Becomes(false));
    AudioMixer::SetDecibels(group, -5);
    ASSERT_TRUE(Becomes(true));
    source->Stop();
    ASSERT_TRUE(Becomes(false));
  }
}

}  // namespace
}  // namespace quandrel
