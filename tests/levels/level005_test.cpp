#include <set>
#include "components/skeletal/mix_and_match_graphic.h"
#include "engine/base/files.h"

#include "brush_picture.h"
#include "level_fixture.h"
#include "levels/kit/heart_row.h"
#include "levels/kit/makeover/editable_image.h"

namespace quandrel::playtest {
namespace {

class Level005 : public LevelFixture<5> {
 protected:
  void SetUp() override {
    Play("wait 1\ntap popupWarning/continueBtn\nwait-until reachable tissue within=10");
  }

  static Ref<Object> Find(std::string_view name) { return Engine::Canvas().Find(name); }
  // How far her skin has gone from its own tone towards the white paint, from 0 to 1.
  static float Whiteness() {
    const Color skin = Find("girl")->Get<SkeletonGraphic>()->Dyed().Find("skin").value();
    return InverseLerp(Color::Rgb(0xffd2ae).b, Color::Rgb(0xf4f3fb).b, skin.b);
  }

  static bool CheeksPaintedOver() {
    return Find("girl")->Get<MixAndMatchGraphic>()->IsSkinAddedToCustomSkin("cheeks-none");
  }

  void WipeTheDayLookOff() {
    Play(R"(rub tissue dirtyFace tip=tissue/tip spacing=20
            wait-until step tissue within=3
            wait 1.3)");
  }

  void Brush(Ref<EditableImage> picture, float share) {
    BrushPicture(session, picture, Find("tissue/tip"), share, 12);
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The pictures are mostly clear, and clear pixels count too: each must take what shows of it,
// and not half of that.
TEST_F(Level005, EachPictureTakesAllThatShowsOfItAndNotHalf) {
  for (const char* name : {"dirtyFace", "beautyEyebrow", "beautyEyeshadow", "beautyEyelash",
                           "beautyBlush", "beautyLipstick"}) {
    SCOPED_TRACE(name);
    const auto picture = Find(name)->Get<EditableImage>();
    Find(name)->Show();
    ExpectDoneOnlyWhenWhollyWorked(picture, [&](float share) { Brush(picture, share); });
  }
}

TEST_F(Level005, WhiteningAddsUpOverHoldsAndStopsBetweenThem) {
  WipeTheDayLookOff();
  const float start = Whiteness();
  Play("drag cushion @-300,-150 hold=1\nwait 1");
  EXPECT_EQ(Whiteness(), start) << "off her face the puff paints nothing";
  Play("drag cushion @0,190 hold=2\nwait 1");
  const float paused = Whiteness();
  EXPECT_GT(paused, start);
  Play("wait 1");
  EXPECT_EQ(Whiteness(), paused) << "let go, the paint stops";
  EXPECT_FALSE(CheeksPaintedOver());
  Play("expect not step cushion\ndrag cushion @0,190 hold=1.2\nwait-until step cushion within=2");
  EXPECT_FLOAT_EQ(Whiteness(), 1);
  EXPECT_TRUE(CheeksPaintedOver()) << "her own rosy cheeks do not show through the paint";
}

// Each shade of her skin is a new picture of every part of it: the paint comes up in a few
// shades, not a new one each frame, or a slow hold would fill the memory.
TEST_F(Level005, ThePaintComesUpInAFewShadesHoweverSlowlyItIsHeld) {
  WipeTheDayLookOff();
  Interpreter finger(session);  // one finger throughout, so that it is still down at the end
  finger.Play(ParseScript("press cushion\nmove @0,190", "hold.play"));
  std::set<float> shades;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    session.Frame();
    shades.insert(Whiteness());
  }
  finger.Play(ParseScript("release", "hold.play"));
  EXPECT_FLOAT_EQ(*shades.rbegin(), 1);
  EXPECT_LE(shades.size(), 17u);
}

TEST_F(Level005, AWrongToolCostsAHeartAndTheRightOneStaysArmed) {
  WipeTheDayLookOff();
  Play("drag tissue @0,190\nwait 1.5\nexpect step cushion 1");
  Play("drag cushion @0,190 hold=3.5\nwait-until step cushion 2 within=2\nwait 1.3");
  Play("expect hidden popupLose\ndrag lipstick @0,190\nwait 1.5\ndrag tissue @0,190");
  Play("wait-until shown popupLose within=6");
}

// Her line names the tool: it shows whole at once, and is still there when she is slow to act.
TEST_F(Level005, HerLineShowsWholeAtOnceAndStaysUntilTheNext) {
  const auto line = [] { return Find("girlDialog")->GetInChildren<Label>()->Text(); };
  Play("wait 0.1");
  EXPECT_EQ(line(), "First wipe off my make-up with the toilet paper.");
  Play("wait 40");
  EXPECT_EQ(Find("girlDialog")->Alpha(), 1);
  WipeTheDayLookOff();
  EXPECT_EQ(line(), "Now hold the sponge on my face.");
}

// A wrong tool shakes under a cross and she names the right one; the picks pause a moment, so a
// double tap spends one heart; and the last heart left throbs.
TEST_F(Level005, AWrongToolIsShownAndNamedAndPausesThePicks) {
  const auto hearts = [] { return Find("barHeart")->Get<HeartRow>()->Left(); };
  const auto line = [] { return Find("girlDialog")->GetInChildren<Label>()->Text(); };
  Play("drag lipstick @0,190 rest=0.05");
  EXPECT_GT(Find("wrongCross")->Scale().x, 0);
  EXPECT_EQ(line(), "Not that! The toilet paper first!");
  EXPECT_FALSE(game->Level()->IsInteractable());
  Play("wait 1.5\ndrag lipstick @0,190\nwait 1");
  EXPECT_EQ(hearts(), 1u);
  const Vec2 size = Find("barHeart")->Get<HeartRow>()->NextToGo()->Scale();
  Play("wait 0.2");
  EXPECT_NE(Find("barHeart")->Get<HeartRow>()->NextToGo()->Scale(), size)
      << "the last heart throbs";
}

TEST_F(Level005, HintsFollowTheSteps) {
  EXPECT_EQ(TakeHint(session), "lv5_hint_tissue");
  WipeTheDayLookOff();
  EXPECT_EQ(TakeHint(session), "lv5_hint_cushion");
}

TEST_F(Level005, ASkipWinsAtOnceWithoutTheGhostAndTheClockStaysStopped) {
  game->Level()->ForceWin();
  Play("wait-until shown popupWin within=8");
  EXPECT_FALSE(Find("darkRoom")->IsActiveSelf());
  EXPECT_FALSE(game->IsCountingDown());
}

// At the hair, a hand points at it from the moment its step begins, while the thumb for the lips
// is still up, and counts down the taps left; the last tap lets it down into a wild white wig,
// and the hand goes.
TEST_F(Level005, TheHairIsPointedAtWithItsTapsLeftAndEndsInAWildWhiteWig) {
  std::string walkthrough = ReadFile(ContentFile("levels/005/win.play")).value();
  walkthrough = walkthrough.substr(walkthrough.find("rub tissue"));
  Play(walkthrough.substr(0, walkthrough.find("rub lipstick")));
  EXPECT_FALSE(Find("hairCue")->IsActiveSelf()) << "no hand before the hair's turn";
  Play(
      "rub lipstick beautyLipstick tip=lipstick/tip spacing=16\nwait-until step lipstick within=3");
  const auto tapsLeft = [] { return Find("hairCue/tapsLeft")->Get<Label>()->Text(); };
  EXPECT_TRUE(Find("hairCue")->IsActiveSelf());
  EXPECT_TRUE(Find("handSign")->IsActiveSelf()) << "the thumb is still up";
  EXPECT_EQ(tapsLeft(), "4");
  Play("wait 1.2");
  Play("tap uglyHair");
  EXPECT_EQ(tapsLeft(), "3");
  Play("tap uglyHair\ntap uglyHair\ntap uglyHair\nwait-until step hair within=3");
  EXPECT_FALSE(Find("hairCue")->IsActiveSelf());
  const auto girl = Find("girl")->Get<SkeletonGraphic>();
  EXPECT_TRUE(Find("girl")->Get<MixAndMatchGraphic>()->IsSkinAddedToCustomSkin("hair-afro"));
  EXPECT_EQ(girl->Dyed().Find("hair"), Color::Rgb(0xe3e1ee));
}

// The ending takes some seconds of fade and scare after the last tap: the clock stops at that tap,
// so it can neither run out during them nor start again.
TEST_F(Level005, TheClockStopsAtTheLastTapAndTheEndingPlaysOut) {
  std::string walkthrough = ReadFile(ContentFile("levels/005/win.play")).value();
  walkthrough = walkthrough.substr(walkthrough.find("rub tissue"));
  Play(walkthrough);
  EXPECT_FALSE(game->IsCountingDown());
  const int played = game->GetPlayedTime();
  const Vec2 tray = Find("bottomPanel")->Position(), hearts = Find("barHeart")->Position();
  Play(
      "wait 5\nexpect shown darkRoom\nexpect shown ghostBody\nexpect hidden popupWin\nwait-until "
      "shown friend within=3");
  EXPECT_EQ(Find("bottomPanel")->Position(), tray) << "the trays fade where they are, off the bars";
  EXPECT_EQ(Find("barHeart")->Position(), hearts);
  Play("wait-until shown popupWin within=6");
  EXPECT_EQ(game->GetPlayedTime(), played);
  const Ref<Object> boo = Find("booDialog");
  EXPECT_EQ(boo->GetInChildren<Label>()->Text(), "Boo!");
  EXPECT_EQ(boo->Alpha(), 1) << "her scare is still on show as the result comes";
}

}  // namespace
}  // namespace quandrel::playtest
