#include "components/touchable_object.h"
#include "engine/base/files.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level015 : public LevelFixture<15> {
 protected:
  void SkipTheChat() { Play("wait-until shown holder within=10"); }
  // Right up to the sports tops, which leave the couple swapped.
  void Dress() { Play(ReadFile(ContentFile("levels/015/dressed.play")).value()); }
  bool Worn(std::string_view who, std::string_view skin) {
    const auto figure = Engine::Canvas().Find(fmt::format("dressing/{}/figure", who));
    return std::ranges::count(figure->Get<SkeletonGraphic>()->Worn(), skin) > 0;
  }

  // Whether the level's own sound of that name is playing now.
  static bool PlayingOwn(std::string_view sound) {
    const Sound own = Sound::Find(sound, "levels/015");
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [&](auto source) {
      return source->IsPlaying() && source->Clip() == own;
    });
  }

  void ExpectTheRideGoesOneWay() {
    Play("wait-until shown ride within=14");
    const auto couple = Engine::Canvas().Find("ride/couple");
    float x = couple->LocalPosition().x;
    for (int step = 0; step < 35; ++step) {
      Play("wait 0.1");
      EXPECT_LE(couple->LocalPosition().x, x + 0.5f) << "at step " << step;
      x = couple->LocalPosition().x;
    }
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Behind a scare warning neither the chat, the clock nor the tray starts, so the level cannot be
// lost before it is begun; once the warning is closed the chat plays with the clock held.
TEST_F(Level015, BehindAWarningNothingStartsAndTheChatHoldsTheClock) {
  ASSERT_TRUE(EnterBehindAWarning());
  Play("wait 30\nexpect shown popupWarning and hidden holder and not step set_head");
  EXPECT_EQ(GameplayManager::Instance()->GetPlayedTime(), 0);
  Play("tap popupWarning/continueBtn\nwait 2\nexpect shown chat and hidden holder");
  EXPECT_EQ(GameplayManager::Instance()->GetPlayedTime(), 0);
  Play("wait-until shown holder within=8\nwait 2");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 1);
}

// A skip during the chat wins at once, and nothing after it starts the clock or the tray.
TEST_F(Level015, ASkipDuringTheChatWinsAndLeavesTheClockStopped) {
  Play("wait 1");
  const int remaining = game->RemainingTime();
  game->Level()->ForceWin();
  Play("wait 8\nexpect shown popupWin and hidden holder and hidden ride");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
}

// The whole chat, its last message too, stays to be read in full; then the phone and all its
// messages go together, and none of it is left over the couple or the tray as they come out.
TEST_F(Level015, TheChatIsReadInFullAndGoneBeforeTheCoupleShow) {
  const auto find = [](std::string_view path) { return Engine::Canvas().Find(path); };
  const Ref<Object> chat = find("chat");
  const Ref<Object> last = find("chat/m5");
  const Ref<Object> dressing = find("dressing");
  float lastReadFor = 0;
  bool faded = false;
  for (int step = 0; step < 240 && !find("dressing/holder")->IsActiveInHierarchy(); ++step) {
    Play("wait 0.05");
    if (last->Alpha() >= 1 && chat->Alpha() >= 1) lastReadFor += 0.05f;
    if (chat->IsActiveInHierarchy() && chat->Alpha() < 1) {
      faded = true;
      EXPECT_FALSE(dressing->IsActiveInHierarchy()) << "at step " << step;
    }
    if (dressing->IsActiveInHierarchy() && faded) EXPECT_FALSE(chat->IsActiveInHierarchy());
  }
  EXPECT_TRUE(faded);
  EXPECT_GE(lastReadFor, 1.5f);
  EXPECT_FALSE(chat->IsActiveInHierarchy());
}

// Only the distance across counts: a long drag up the couple, or a short one across, leaves them;
// a double tap swaps them, but not a second one while they are still changing places.
TEST_F(Level015, ASwapTakesASidewaysSwipeOrADoubleTapOnce) {
  SkipTheChat();
  Play(R"(swipe swapPad up 400
          expect left-of boy girl
          swipe swapPad right 30
          expect left-of boy girl
          swipe swapPad right 80
          wait 0.3
          expect left-of girl boy)");
  const auto pad = Engine::Canvas().Find("dressing/swapPad")->Get<TouchableObject>();
  pad->onSecondTap();
  EXPECT_FALSE(pad->Interactable());
  Play("wait 0.5\nexpect left-of boy girl");
}

// The sign that answers a pair stays by the couple while the next pair slides down, clear of
// the tray, until that pair lands; but it shrinks as that pair sets out, so as not to seem to
// answer it, and comes full size for the next answer.
TEST_F(Level015, TheSignOutlastsTheNextSlideButShrinksAsItStarts) {
  SkipTheChat();
  Play("wait-until shown redFx within=6");
  const Ref<Object> redFx = Engine::Canvas().Find("dressing/redFx");
  const Rect sign = redFx->WorldBounds();
  Play("wait 1\nexpect shown holder and shown redFx");
  EXPECT_LT(redFx->WorldBounds().Width(), sign.Width() * 0.6f);
  for (int step = 0; step < 5; ++step) {
    Play("wait 0.5");
    const Ref<Object> holder = Engine::Canvas().Find("dressing/holder");
    if (!holder->IsActiveInHierarchy()) break;
    EXPECT_TRUE(redFx->IsActiveInHierarchy());
    EXPECT_GT(holder->WorldBounds().min.y, sign.max.y);
  }
  Play("wait-until step remove_hair within=6\nwait 0.1");
  const Ref<Object> answer = Engine::Canvas().Find("dressing/greenFx")->IsActiveInHierarchy()
                                 ? Engine::Canvas().Find("dressing/greenFx")
                                 : redFx;
  EXPECT_NEAR(answer->WorldBounds().Width(), sign.Width(), sign.Width() * 0.15f);
}

// A wrong pair is called out by him, wherever he stands, in a bubble whose tail is at his head.
TEST_F(Level015, AWrongPairIsCalledOutInABubblePointingAtHim) {
  const auto expectTheTailAtHim = [](std::string_view where) {
    const Ref<Object> bubble = Engine::Canvas().Find("dressing/boy/dialog");
    const Ref<Object> tail = bubble->Children().front();
    const float boyX = Engine::Canvas().Find("dressing/boy")->Position().x;
    EXPECT_LT(std::abs(tail->Position().x - boyX), std::abs(bubble->Position().x - boyX)) << where;
    EXPECT_EQ(tail->Scale().x > 0, boyX < 0) << where;
  };
  SkipTheChat();
  Play("wait-until step set_head within=6\nexpect shown boy/dialog");
  expectTheTailAtHim("on the left");
  Play(R"(wait-until hidden boy/dialog within=4
          swipe swapPad right
          wait-until step remove_hair within=6
          expect shown boy/dialog)");
  expectTheTailAtHim("on the right");
}

// Whatever is said, its bubble and its tail stay clear of the sign that answered a pair, as that
// sign waits small for the next pair or stays with the couple at the end.
TEST_F(Level015, NoSignLiesUnderABubble) {
  const auto bounds = [](std::string_view path) {
    const Ref<Object> thing = Engine::Canvas().Find(path);
    Rect all = thing->WorldBounds();
    for (const Ref<Object>& part : thing->Children()) {
      const Rect bit = part->WorldBounds();
      all = all.Including(bit.min).Including(bit.max);
    }
    return thing->IsActiveInHierarchy() && thing->Alpha() > 0 ? all : Rect{};
  };
  int said = 0;
  for (int step = 0;
       step < 300 && !Engine::Canvas().Find("dressing/girl/sweat")->IsActiveInHierarchy(); ++step) {
    Play("wait 0.1");
    for (const char* bubble : {"dressing/boy/dialog", "dressing/girl/dialog"}) {
      if (bounds(bubble).Empty()) continue;
      ++said;
      for (const char* sign : {"dressing/greenFx", "dressing/redFx"}) {
        EXPECT_TRUE(bounds(bubble).Intersection(bounds(sign)).Empty())
            << bubble << " over " << sign << " at step " << step;
      }
    }
  }
  EXPECT_GT(said, 0);
}

// The suits are made for the couple as they stood at first: swapped, each plainly wears what was
// meant for the other, which is wrong whatever else was right; as at first, each gets their own,
// the right way round.
TEST_F(Level015, TheSuitsGoRightOnlyToTheCoupleAsTheyStoodAtFirst) {
  Dress();
  Play("wait-until step set_suit within=6\nexpect shown redFx");
  EXPECT_TRUE(Worn("boy", "his-others-suit") && Worn("girl", "her-others-suit"));
}

TEST_F(Level015, TheOwnSuitsComeUnmirroredToTheUnswappedCouple) {
  Dress();
  Play("swipe swapPad left\nwait-until step set_suit within=6\nexpect shown greenFx");
  EXPECT_TRUE(Worn("boy", "his-suit") && Worn("girl", "her-suit"));
  for (const char* who : {"boy", "girl"}) {
    const auto figure = Engine::Canvas().Find(fmt::format("dressing/{}/figure", who));
    EXPECT_EQ(figure->Scale().x > 0, std::string_view(who) == "boy") << who;
  }
}

// A second swipe on the joined bikes changes nothing, and the ride wins.
TEST_F(Level015, JoinedBikesStayJoined) {
  Dress();
  Play(R"(swipe swapPad left
          wait-until reachable bikesPad within=8
          swipe bikesPad right
          expect shown tandem and hidden bikesPad
          wait-until step set_accessory within=6
          wait-until shown popupWin within=10)");
}

// While the bikes come down behind the top bar nothing asks for a swipe, and none would count.
// Once they are down she only wishes aloud, and a swipe counts at once; the hand shows it only
// after a while without one, and the bikes wait on the tray for it.
TEST_F(Level015, TheBikesAreAThoughtBeforeTheHandShowsTheSwipe) {
  Dress();
  Play("swipe swapPad left\nwait-until step set_suit within=6\nwait-until shown holder within=3");
  Play("expect hidden mergeTip and hidden bikesPad and hidden girl/dialog");
  const auto shown = [](std::string_view path) {
    return Engine::Canvas().Find(fmt::format("dressing/{}", path))->IsActiveInHierarchy();
  };
  for (int step = 0; step < 40 && !shown("holder/bikesPad"); ++step) Play("wait 0.1");
  ASSERT_TRUE(shown("holder/bikesPad"));
  Play("expect reachable bikesPad and shown girl/dialog and hidden mergeTip\nwait 2.5");
  EXPECT_FALSE(shown("holder/mergeTip"));
  Play("wait 1");
  Play("expect shown mergeTip and shown holder and not step set_accessory");
  Play("swipe bikesPad right\nexpect shown tandem and hidden mergeTip");
  Play("wait-until shown popupWin within=14");
}

// The ride only ever goes one way, in from the right and off to the left, whichever way it ends.
TEST_F(Level015, TheRideToTheLakeNeverJumpsBack) {
  Dress();
  Play("swipe swapPad left\nwait-until reachable bikesPad within=8\nswipe bikesPad right");
  ExpectTheRideGoesOneWay();
}

TEST_F(Level015, TheRideToTheBushNeverJumpsBack) {
  Dress();
  Play("swipe swapPad left");
  ExpectTheRideGoesOneWay();
}

// The hint speaks of the pair under way, and never past the last.
TEST_F(Level015, TheHintNamesThePairUnderWay) {
  EXPECT_EQ(TakeHint(session), "lv15_hint_chat");
  SkipTheChat();
  EXPECT_EQ(TakeHint(session), "lv15_hint_1");
  Play("wait-until step set_head within=6\nwait 1");
  EXPECT_EQ(TakeHint(session), "lv15_hint_2");
}

// A knowing player wins with more than half of the time limit left, and the ride, which runs on
// the clock, ends well before it.
TEST_F(Level015, TheTimeLimitLeavesRoomForAKnowingPlayerAndTheRide) {
  Dress();
  std::string win = ReadFile(ContentFile("levels/015/win.play")).value();
  win.erase(0, win.find('\n') + 1);  // past "play dressed"
  Play(win);
  const int atLastPair = game->RemainingTime();
  EXPECT_GT(atLastPair, GameDataManager::Instance()->CurrentLevelData->Duration / 2);
  Play("wait-until shown popupWin within=12");
  EXPECT_GT(game->RemainingTime(), atLastPair - 8);
  EXPECT_GT(game->RemainingTime(), 0);
}

// The bikes' freewheel ticks through the ride and stops with the level, left in the middle of it.
TEST_F(Level015, LeavingDuringTheRideSilencesTheBikes) {
  Dress();
  Play(
      "swipe swapPad left\nwait-until step set_suit within=6\nwait-until shown ride "
      "within=10\nwait 1");
  ASSERT_TRUE(PlayingOwn("freewheel-loop"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(PlayingOwn("freewheel-loop"));
}

}  // namespace
}  // namespace quandrel::playtest
