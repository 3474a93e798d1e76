/*
 * Writes small recipe and tune files, bakes them with BakeAll, then checks either the errors it
 * returns or the sounds that come out. Sounds are looked up by name, decoded from their Ogg files
 * and measured for length and loudness. Files must be written before BakeAll, and sounds looked up
 * after it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bake/baked_content.h"
#include "bake/sound/effect.h"
#include "bake/sound/ogg.h"
#include "bake/sound/tune.h"
#include "engine/audio/sound.h"

namespace quandrel::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundBaking : public BakedContent {
 protected:
  static Samples Heard(std::string_view name, std::string_view folder = "") {
    return DecodeOgg(ReadFile(Sound::Find(name, folder).FilePath()).value()).front();
  }
  static float Loudest(std::string_view name) { return std::ranges::max(Loudnesses(Heard(name))); }

  // At one beat a second, the notes starting on line 7.
  void WriteTune(const std::string& notes) {
    Write("music/tune.abc", "X:1\nT:Tune\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n" + notes + "\n");
  }
};

TEST_F(SoundBaking, EffectsAreEquallyLoudUnlessGivenAGain) {
  Write("sound/a.sounds",
        "tone = tone square 0.5 440\n"
        "muffled = noise 0.5, band 900 40\n"
        "sampled = play flute 0.5 C5\n"
        "half = tone sine 0.5 440 + use muffled | gain 0.5\n");
  ASSERT_THAT(BakeAll().errors, IsEmpty());
  for (const char* name : {"tone", "muffled", "sampled"}) {
    EXPECT_NEAR(Loudest(name), kEffectLoudness, 0.02) << name;
  }
  // The gain covers the whole mix, and it halves the loudness the bake aims for instead of being
  // levelled away.
  EXPECT_NEAR(Loudest("half"), kEffectLoudness / 2, 0.01);
}

TEST_F(SoundBaking, ALevelsOwnSoundComesFirstAndFollowsWhatItUses) {
  Write("sound/a.sounds", "beep = tone sine 1 440");
  // Here "use beep" means the shared beep, not this recipe itself, so 1 s at speed 2 gives 0.5 s.
  Write("levels/001/a.sounds", "beep = use beep, speed 2");
  ASSERT_THAT(BakeAll().errors, IsEmpty());
  EXPECT_NEAR(Sound::Find("beep", "levels/001").Length(), 0.5, 0.01);
  EXPECT_NEAR(Sound::Find("beep", "levels/002").Length(), 1, 0.01);
  EXPECT_FALSE(Sound::Find("boop", "levels/001"));

  // Only the shared file changes, yet the level's beep must be baked again: 3 s at speed 2 is 1.5
  // s.
  Write("sound/a.sounds", "beep = tone sine 3 440");
  ASSERT_THAT(BakeAll().errors, IsEmpty());
  EXPECT_NEAR(Heard("beep", "levels/001").size(), SamplesIn(1.5), 500);
}

TEST_F(SoundBaking, ABadRecipeIsAnErrorAtItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"../up = noise 1", "the name in a-z"},
      {"good = noise 2", "already made"},
      {"a = noise 1,", "a step is missing"},
      {"a = hum 1", "no such source"},
      {"a = noise 1; rm -r x", "'1;' is not a number"},
      {"a = noise 1, lowpass", "an argument is missing"},
      {"a = noise 1 2", "one word too many"},
      {"a = noise 1, speed 0", "not a number from"},
      {"a = noise 20, speed 0.1", "longer than 30 s"},
      {"a = play kazoo 1 C4", "not one of: piano"},
      {"a = play piano 1 H4", "not a note"},
      {"a = voice man 1 xyz 100", "cannot say 'x'"},
      {"a = noise 1 + play piano 1 .", "is silent"},
      {"a = use missing", "no recipe 'missing'"},
  };
  for (const auto& [recipe, problem] : cases) {
    Write("sound/a.sounds", fmt::format("good = noise 0.1\n\n{}", recipe));
    EXPECT_THAT(BakeAll().errors, ElementsAre(AllOf(HasSubstr("a.sounds:3"), HasSubstr(problem))));
  }
  Write("sound/a.sounds", "a = use b\nb = use a");
  EXPECT_THAT(BakeAll().errors, testing::Contains(HasSubstr("uses itself")));
}

TEST_F(SoundBaking, ATuneLastsExactlyItsBarsAndRingsOnIntoItsStart) {
  WriteTune("z2 C E | G E D C |");
  ASSERT_THAT(BakeAll().errors, IsEmpty());
  EXPECT_FLOAT_EQ(Sound::Find("tune").Length(), 8);
  const std::vector<float> loudnesses = Loudnesses(Heard("tune"));
  // The tune opens with a two-second rest, so sound at its very start has to be the end of the
  // tune ringing on over the beginning.
  EXPECT_GT(loudnesses.front(), kMusicLoudness / 10);
  EXPECT_LT(loudnesses[17], loudnesses.front() / 10) << "the opening rest";
}

TEST_F(SoundBaking, ATuneThatDoesNotAddUpIsAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {"C D E F |\nC D E F | C D E | C4 |", "tune.abc:8"},
      {"V:1\nC4 | C4 |\nV:2\nE4 |", "quarter notes long"},
      {"C4 |\nQ:1/4=90\nC4 |", "one tempo"},
      {"z4 |", "silent"},
  };
  for (const auto& [notes, problem] : cases) {
    WriteTune(notes);
    EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr(problem))) << notes;
  }
}

}  // namespace
}  // namespace quandrel::bake
