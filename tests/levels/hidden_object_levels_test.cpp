// The hints of the hidden-object levels, what a skip does to a search, and the music under a find.
#include "core/gameplay_manager.h"
#include "core/sound/bgm.h"
#include "core/sound/sound_manager.h"
#include "engine/content/template.h"
#include "engine/engine.h"
#include "engine/particles/particle_effect.h"
#include "engine/time.h"
#include "level_fixture.h"
#include "levels/kit/hidden_object_level.h"
#include "playtest/level/level_run.h"
#include "playtest/walkthrough/interpreter.h"
#include "shell/loading_screen.h"
#include "shell/popups/popup_hint.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

// A search of some of its targets, whichever a test names.
class PartialSearch : public FindLevel {
 public:
  using FindLevel::SeekAll;

 private:
  void OnTargetObjFound(Ref<ObjectTappable> /*target*/) override {}
};
REGISTER_COMPONENT(PartialSearch);

class HiddenObjects : public testing::Test {
 protected:
  void Open(int id) {
    run.emplace(session, id);
    session.Wait(1);
  }

  void Play(std::string_view lines) { Interpreter(session).Play(ParseScript(lines, "test.play")); }
  Ref<LevelHandlerBase> Level() { return GameplayManager::Instance()->Level(); }

  std::string Hint() { return TakeHint(session); }

  ErrorTrap errors;
  Session session{{}};
  std::optional<LevelRun> run;
};

TEST_F(HiddenObjects, Level002HintsAtTheFirstFrogAndThenOnlyAtHiddenOnes) {
  Open(2);
  Play(
      R"(each frog in pumpkinFrog cabbageFrog toadstoolFrog jarFrog candleFrog teapotFrog batFrog portraitFrog goldFrog cactusFrog hatFrog
            tap $frog
          end)");
  for (int ask = 0; ask < 4; ++ask) EXPECT_EQ(Hint(), "lv002_hint_cauldron");
  Play("tap cauldronFrog");
  EXPECT_EQ(Hint(), "lv002_hint_moon");
  Play("tap moonFrog");
  EXPECT_EQ(Hint(), "");
}

// A find whose name holds "den" would count as a side step, so no frog may be named so.
TEST_F(HiddenObjects, Level002CountsEveryFrogAsAKeyStep) {
  Open(2);
  Play(
      R"(each frog in cauldronFrog pumpkinFrog cabbageFrog toadstoolFrog jarFrog candleFrog teapotFrog batFrog moonFrog portraitFrog goldFrog cactusFrog hatFrog
            tap $frog
          end)");
  std::vector<std::string> finds;
  for (const LoggedEvent& event : session.Events()) {
    if (event.name == "finish_action") finds.push_back(event.type);
  }
  EXPECT_EQ(finds.size(), 13u);
  EXPECT_THAT(finds, testing::Each(testing::Eq("key_step")));
}

TEST_F(HiddenObjects, Level041HintsAtCoversThenMenThenWhatIsLeft) {
  Open(41);
  int number = 0;
  for (const char* place : {"door", "bag", "fan", "rug", "blanket", "durian", "hotpot"}) {
    EXPECT_EQ(Hint(), fmt::format("lv41_hint_{}", ++number));
    Play(fmt::format("double-tap {}/touch", place));
  }
  EXPECT_EQ(Hint(), "lv41_hint_8");
  Play("drag hammerDg breakArea\ntap socks_man1\ntap socks_man3");
  EXPECT_EQ(Hint(), "lv41_hint_21");
  Play(
      R"(each socks in socks_man2 socks_toilet socks_head socks_shoulder socks_flower socks_bag socks_rug socks_durian socks_hotpot socks_blanket socks_picture socks_hole
            tap $socks
          end)");
  EXPECT_EQ(Hint(), "lv41_hint_20");
  Play("tap socks_fan");
  EXPECT_EQ(Hint(), "");
}

TEST_F(HiddenObjects, Level041ShowsTheDoubleTapToWhoeverLeavesACoverShut) {
  Open(41);
  Play(R"(tap fan/touch rest=0.8
          expect shown fan/badge and not step open_fan
          swipe bag/touch right 120
          wait 0.6
          expect shown bag/badge and not step open_bag
          double-tap fan/touch
          expect step open_fan and hidden fan/badge)");
}

// The level takes input for another half second after it is won.
TEST_F(HiddenObjects, Level002IgnoresAFindAfterASkip) {
  Open(2);
  Level()->ForceWin();
  Play(R"(tap cauldronFrog
          expect not step cauldronFrog and text objectiveText "Find the frogs 0/13")");
}

TEST_F(HiddenObjects, Level041OpensNothingAfterASkip) {
  Open(41);
  Level()->ForceWin();
  Play("double-tap door/touch\nexpect not step open_door");
}

// The four friends: the things in plain sight, and those that are under a layer until it comes off.
constexpr std::string_view kLevel045InSight =
    "trafficLight billboard sign chair riceCooker bicycle dog bucket juiceCape juiceCoat "
    "juiceGoggles bottleEarLeft bottleEarRight";

// Layers come off in the order of their hints, the cape last so that the blender stays hidden.
constexpr std::string_view kLevel045Layers = R"(double-tap hatLayer/touch
    double-tap muffLayer/touch
    double-tap scarfLayer/touch
    double-tap bootLeftLayer/touch
    double-tap bootRightLayer/touch
    double-tap warmerLayer/touch
    double-tap gogglesLayer/touch
    double-tap snowBootLayer/touch)";

TEST_F(HiddenObjects, Level045HintsAtEachLayerInTurnThenAtThingsStillHidden) {
  Open(45);
  EXPECT_EQ(Hint(), "lv45_hint_1");
  Play("tap tire");
  EXPECT_EQ(Hint(), "lv45_hint_2");
  Play("tap bin");
  EXPECT_EQ(Hint(), "lv45_hint_3");
  Play(kLevel045Layers);
  EXPECT_EQ(Hint(), "lv45_hint_5");  // only the cape is still on, with the blender under it
  Play("double-tap capeLayer/touch");
  EXPECT_EQ(Hint(), "lv45_hint_20");
  Play(fmt::format(R"(tap blender
      each thing in {} crab cuffs lobster drink bottleBootLeft bottleBootRight capLeft capRight card
        tap $thing
      end
      each thing in skewer plate tongs cucumber camera glass carrot garlic
        tap $thing
      end)",
                   kLevel045InSight));
  EXPECT_EQ(Hint(), "lv45_hint_21");
  Play("tap scissors\nwait-until text objectiveText \"Find the hidden things 34/34\"");
  EXPECT_EQ(Hint(), "");
}

TEST_F(HiddenObjects, Level045KeepsTheHatOnUntilItsTyreAndBinAreFound) {
  Open(45);
  Play(R"(expect hidden hatLayer/touch and shown hatLayer/tell
          tap tire
          expect hidden hatLayer/touch
          tap bin
          expect shown hatLayer/touch and hidden crab
          swipe hatLayer/touch up 120
          expect step hat and shown crab and hidden hatLayer/cover and hidden hatLayer/tell
          wait 0.6
          expect shown hatOnGround)");
}

// A boot comes off as every other layer does: to a swipe as far as its limit, or to a double tap.
TEST_F(HiddenObjects, Level045TakesEachBootOffToASwipeOrADoubleTap) {
  Open(45);
  Play(R"(swipe bootLeftLayer/touch up 120
          expect step leftpant and shown bottleBootLeft and hidden bootLeftLayer/cover
          swipe bootRightLayer/touch down 120
          expect step rightpant and shown bottleBootRight
          swipe snowBootLayer/touch up 30
          expect not step socks and hidden card
          double-tap snowBootLayer/touch
          expect step socks and shown card)");
}

// The blender opens the pocket, each thing from it brings the next, and the last brings nothing:
// the count that wins is exactly the number of things.
TEST_F(HiddenObjects, Level045PocketGivesUpOneThingAtATimeAndTheLastFindWins) {
  Open(45);
  Play(fmt::format(R"(expect hidden openPocket and hidden skewer
      double-tap capeLayer/touch
      tap blender
      expect shown openPocket and shown skewer and hidden plate
      tap skewer
      expect shown plate and hidden tongs
      each thing in plate tongs cucumber camera glass carrot garlic scissors
        tap $thing
      end
      each thing in {} tire bin
        tap $thing
      end
      {}
      each thing in crab cuffs lobster drink bottleBootLeft bottleBootRight capLeft capRight
        tap $thing
      end
      expect text objectiveText "Find the hidden things 33/34")",
                   kLevel045InSight, kLevel045Layers));
  EXPECT_NE(GameplayManager::Instance()->State, GameState::END);
  Play("tap card\nwait 1");
  EXPECT_EQ(GameplayManager::Instance()->State, GameState::END);
  // The dog pops up out of the crate in the hat, and is watched a while before the win shows.
  Play(R"(wait 1.5
          expect shown crateDog and hidden popupWin
          wait-until shown popupWin within=2)");
}

// A skip wins at once, without the dog.
TEST_F(HiddenObjects, Level045WinsASkipWithoutTheShow) {
  Open(45);
  GameplayManager::Instance()->SkipLevel();
  Play("wait-until shown popupWin within=2.6\nexpect hidden crateDog");
}

TEST_F(HiddenObjects, Level045TakesOffNothingAfterASkip) {
  Open(45);
  Level()->ForceWin();
  Play("double-tap muffLayer/touch\nexpect not step sleeve and hidden cuffs");
}

// A find flies over the cafe window, not through it, and lands inside the crate's mouth: a big
// picture shrinks on the way, a small one keeps its size.
TEST_F(HiddenObjects, Level045FliesEachFindOverTheStreetIntoTheCrate) {
  Open(45);
  const Ref<Object> crate = Engine::Canvas().Find("containerAnimObject");
  Play("tap trafficLight rest=0\nwait 0.25");
  constexpr float kWindowTop = 470;
  EXPECT_GT(crate->Find("trafficLight")->LocalPosition().y, kWindowTop);
  const std::string_view rest = kLevel045InSight.substr(kLevel045InSight.find(' ') + 1);
  Play(fmt::format("each thing in {} tire bin\n  tap $thing\nend\nwait 0.7", rest));
  constexpr float kMouthLeft = 251, kMouthRight = 539, kCrateBottom = 200;
  for (const Ref<Image>& picture : crate->GetAllInChildren<Image>()) {
    if (!picture->IsActiveInHierarchy()) continue;
    const Vec2 size = picture->Size();
    EXPECT_NEAR(picture->Scale().x, size.x >= 100 || size.y >= 100 ? 0.4f : 1, 1e-3f);
    const Vec2 half = size * picture->Scale() / 2;
    const Vec2 at = picture->LocalPosition();
    EXPECT_GE(at.x - half.x, kMouthLeft) << picture->Name();
    EXPECT_LE(at.x + half.x, kMouthRight) << picture->Name();
    EXPECT_GE(at.y - half.y, kCrateBottom) << picture->Name();
  }
}

// Its targets count from 0, where Level002's count from 1: the first and the last have their own
// hints.
TEST_F(HiddenObjects, Level069HintsOnlyAtThingsStillHiddenAndAtNothingOnceAllAreFound) {
  Open(69);
  Play(R"(each thing in phone trumpet bell radio guitar maracas
            tap $thing
          end)");
  std::set<std::string> hints;
  for (int ask = 0; ask < 12; ++ask) hints.insert(Hint());
  EXPECT_EQ(hints, (std::set<std::string>{"lv069_hint_clock", "lv069_hint_drum"}));
  Play("tap drum");
  EXPECT_EQ(Hint(), "lv069_hint_clock");
  Play("tap alarmClock");
  EXPECT_EQ(Hint(), "");
}

// A find rings while its sound plays and is then hushed; once all are found nothing gives out
// notes, so the quiet at the end is seen as well as heard.
TEST_F(HiddenObjects, Level069HushesEachFindAfterItsSoundAndEndsWithNoNotes) {
  Open(69);
  const auto part = [](std::string_view thing, std::string_view name) {
    return Engine::Canvas().Find(thing)->Find(name);
  };
  const auto notes = [&](std::string_view thing) {
    return part(thing, "notes")->Get<ParticleEffect>();
  };
  const float drum = Engine::Canvas().Find("drum")->Get<ObjectTappable>()->SfxDuration();
  Play("tap drum rest=0.2");
  EXPECT_TRUE(notes("drum")->IsPlaying());
  EXPECT_FALSE(part("drum", "hushed")->IsActiveInHierarchy());
  session.Wait(drum + 1);  // its last notes have flown by then
  EXPECT_FALSE(notes("drum")->IsPlaying());
  EXPECT_TRUE(part("drum", "hushed")->IsActiveInHierarchy());

  Play(R"(each thing in alarmClock phone trumpet bell radio guitar maracas
            tap $thing rest=0
          end)");
  session.Wait(0.6f);
  for (std::string_view thing :
       {"alarmClock", "phone", "trumpet", "bell", "radio", "guitar", "maracas", "drum"}) {
    EXPECT_EQ(notes(thing)->ParticleCount(), 0) << thing;
    EXPECT_FALSE(notes(thing)->IsPlaying()) << thing;
    EXPECT_TRUE(part(thing, "hushed")->IsActiveInHierarchy()) << thing;
  }
}

// Lost only by the clock, it warns once while there is still time to hurry, and not before.
TEST_F(HiddenObjects, Level069WarnsWhenTimeRunsLow) {
  Open(69);
  Play("wait 1\nexpect text dialog \"Something keeps ringing! Where is it?\"");
  Play("wait-until text dialog \"Hurry, it's nearly morning and I haven't slept!\" within=170");
  const int left = GameplayManager::Instance()->RemainingTime();
  EXPECT_LE(left, 30);
  EXPECT_GE(left, 25);
}

class MusicUnderAFind : public HiddenObjects {
 protected:
  static float Volume() { return Bgm::Instance()->audioSource->Volume(); }
  Ref<ObjectTappable> Target(std::string_view name) {
    return Engine::Canvas().Find(name)->Get<ObjectTappable>();
  }
};

TEST_F(MusicUnderAFind, FallsSilentForEachFindsOwnSoundAndComesBack) {
  Open(69);
  const float shorter = Target("maracas")->SfxDuration();
  const float longer = Target("drum")->SfxDuration();
  ASSERT_GT(longer, shorter + 0.8f);
  Play("tap drum rest=0\ntap maracas rest=0");
  session.Wait(0.25f);
  EXPECT_EQ(Volume(), 0);
  session.Wait(shorter + 0.1f);
  EXPECT_GT(Volume(), 0.9f) << "the maracas' return";
  Bgm::Instance()->FadePause(true, 0.1f);
  session.Wait(longer - shorter);
  EXPECT_GT(Volume(), 0.9f) << "the drum's return";
  Play("tap drum");
  EXPECT_GT(Volume(), 0.9f) << "a second tap on a find";
}

// The return belongs to the level: leaving first, the music is back at once, and a return that
// came later would undo the next fade. The find's own sound goes with the level too.
TEST_F(MusicUnderAFind, EndsWithTheLevel) {
  Open(69);
  const float drum = Target("drum")->SfxDuration();
  const double tapped = Time::UnscaledNow();
  Play("tap drum rest=0.25");
  ASSERT_EQ(Volume(), 0);
  const auto drumPlays = [] {
    for (const Ref<Sfx>& player : SoundManager::Instance()->GetAllInChildren<Sfx>()) {
      const Ref<AudioSource> source = player->audioSource;
      if (source->IsPlaying() && source->Clip().Name().ends_with("drum-roll")) return true;
    }
    return false;
  };
  ASSERT_TRUE(drumPlays());
  LoadingScreen::Instance()->LoadScene(GameScene::MENU, 0.2f);
  Play("wait-until scene QuirloMenu");
  EXPECT_EQ(Volume(), 1);
  ASSERT_LT(Time::UnscaledNow() - tapped, drum - 0.2);
  EXPECT_FALSE(drumPlays());
  Bgm::Instance()->FadePause(true, 0.1f);
  session.Wait(drum);
  EXPECT_EQ(Volume(), 0);
}

// A target left off the list would keep the count from its total, and one listed twice would be
// counted once yet totalled twice.
TEST_F(HiddenObjects, ASearchMustSeekEveryTargetOnceAndOnlyTargets) {
  Open(62);
  const Ref<Object> search = Template::Parse(R"(
    <PartialSearch>
      <ObjectTappable name="cup" id="1" isTargetObject="true" size="128"/>
      <ObjectTappable name="hat" id="2" isTargetObject="true" size="128"/>
      <ObjectTappable name="lamp" id="3" isSwitchObject="true" size="128"/>
    </PartialSearch>)")
                                 .Instantiate(Engine::Canvas());
  const auto find = [&](std::string_view name) {
    return search->Find(name)->Get<ObjectTappable>();
  };
  search->Get<PartialSearch>()->SeekAll({find("cup"), find("cup"), find("lamp")},
                                        {"lv062_hint_key", "lv062_hint_coin", "lv062_hint_phone"});
  const std::vector<std::string> logged = errors.Take();
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("cup is sought twice")));
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("hat is a target that nobody seeks")));
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("lamp is sought but is no target")));
}

TEST(StepNames, LoseTheTappableMarkerInAnyCase) {
  EXPECT_EQ(WithoutTappableMarker("[Tappable]Old Key[TAPPABLE]"), "Old Key");
  EXPECT_EQ(SnakeCaseStep("Old Key [tappable]"), "old_key_");
}

}  // namespace
}  // namespace quandrel::playtest
