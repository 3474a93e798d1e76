#include "components/touchable_object.h"
#include "core/game_data_manager.h"
#include "engine/base/files.h"
#include "level_fixture.h"
#include "shell/localization/language_data.h"

namespace quandrel::playtest {
namespace {

constexpr float kFinale = 4;  // from the sewing drop to the win

class Level104 : public LevelFixture<104> {
 protected:
  void SetUp() override { Play("wait 0.5"); }

  // One of the level's own walkthroughs, or the start that several share.
  void PlayFile(std::string_view name) {
    Interpreter(session).Play(
        LoadScript(ContentRoot() + "/levels/104/" + std::string(name) + ".play"));
  }
  void Claim() { PlayFile("claim"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The level makes its hint keys from its steps' names, where no search for keys finds them.
TEST_F(Level104, EveryStepHasItsHintInBothLanguages) {
  const std::string_view keys[] = {"lv104_pen_level1",
                                   "lv104_picture_level1",
                                   "lv104_drag_pen_level1",
                                   "lv104_drag_picture_level1",
                                   "lv104_tap_girl_level1",
                                   "lv104_drag_pocket_level1",
                                   "lv104_take_item_level1",
                                   "lv104_drag_eyes_drop_level2",
                                   "lv104_tap_flame_level2",
                                   "lv104_drag_flame_level2",
                                   "lv104_drag_flower_level2",
                                   "lv104_tap_needle_level2",
                                   "lv104_tap_spider_silk_level3",
                                   "lv104_use_needle_level3"};
  for (const Language language : {Language::English, Language::Spanish})
    for (const std::string_view key : keys)
      EXPECT_NE(Localization::Shared().Of(language).GetString(key), "BAD_KEY")
          << key << " in " << language;
}

TEST_F(Level104, TheHintIsTheEarliestStepNotYetDone) {
  EXPECT_EQ(TakeHint(session), "lv104_pen_level1");
  Play("tap pictureTouch");
  Claim();
  EXPECT_EQ(TakeHint(session), "lv104_pen_level1");
  Play("tap penTouch");
  Claim();
  EXPECT_EQ(TakeHint(session), "lv104_drag_pen_level1");
  Play("drag pictureDg boy1Area\nexpect step picture 2");
  EXPECT_EQ(TakeHint(session), "lv104_drag_pen_level1");
  Play("drag penDg boy1Area\ntap girlGhostTouch\nwait-until step pass_level1");
  EXPECT_EQ(TakeHint(session), "lv104_drag_pocket_level1");
}

// Once the last step is done, the finale plays with nothing left to hint at: the button shows
// nothing rather than reading past the end of the list.
TEST_F(Level104, AHintDuringTheFinaleShowsNothing) {
  PlayFile("win");
  EXPECT_EQ(TakeHint(session), "");
  Play("wait-until shown popupWin within=8");
}

// The finale after the sewing runs on the clock, so the time limit leaves a knowing player room
// for it twice over.
TEST_F(Level104, TheTimeLimitLeavesRoomForTheFinale) {
  const int duration = game->Level()->Data().Duration;
  PlayFile("win");
  const int used = duration - game->RemainingTime();
  EXPECT_GE(duration, 2 * (used + kFinale));
  Play("wait-until shown popupWin within=8");
}

// While the popup shows one find, nothing else can be claimed: the veil keeps the finger off it,
// and the level refuses a second claim that would take the first one's place on the bar.
TEST_F(Level104, TheClaimPopupTakesOneFindAtATime) {
  Play("tap penTouch\nexpect shown popupClaim and not reachable pictureTouch");
  Engine::Canvas().Find("pictureTouch")->Get<TouchableObject>()->onTap();
  Claim();
  Play("expect shown penDg and hidden pictureDg and shown pictureTouch and not step picture");
  Play("tap pictureTouch");
  Claim();
  Play("expect shown penDg and shown pictureDg");
}

// The silk may come before the needle, and a tap on the ghost whose eyes are seen to is no trap.
TEST_F(Level104, SilkBeforeTheNeedleThreadsItToo) {
  PlayFile("to-graveyard");
  Play(R"(drag eyesDropDg eyesGhostArea
          tap leftButton
          wait 1.2
          tap spiderSilkTouch)");
  Claim();
  Play(R"(tap rightButton
          wait 0.5
          tap eyesGhostTouch
          tap fireTouch)");
  Claim();
  Play(R"(drag fireDg tombArea
          wait 2.2
          double-tap tombTouch
          tap needleTouch)");
  Claim();
  Play(R"(expect hidden popupClaim
          wait 1.2
          expect shown popupClaim)");
  Claim();
  Play(R"(expect shown needleFullDg and hidden needleDg and hidden spiderSilkDg
          tap leftButton
          wait 1.2
          drag needleFullDg ghostLevel03Area
          expect step pass_level03 and not step touch_eyes_ghost)");
}

// Once the ghost's eyes are seen to, the needle dropped on him only goes back to the bar; and the
// plain needle does not sew.
TEST_F(Level104, TheNeedleIsATrapOnlyBeforeTheEyesAreSeenTo) {
  PlayFile("to-woods");
  Play(R"(drag needleDg ghostLevel03Area
          wait 0.5
          expect not step pass_level03 and shown needleDg
          tap rightButton
          wait 0.5
          drag needleDg boy2Area
          wait 0.5
          expect not step throw_needle_lose_level02 and shown needleDg)");
}

// The needle is spoken of as soon as it is taken, before the ghost's eyes are seen to: taking it
// costs nothing, and the loss comes only when it is thrown, with the warning gone by then.
TEST_F(Level104, TakingTheNeedleWarnsAndCostsNothing) {
  PlayFile("to-graveyard");
  Play(R"(tap fireTouch)");
  Claim();
  Play(R"(drag fireDg tombArea
          wait 2.2
          double-tap tombTouch
          wait-until reachable needleTouch
          tap needleTouch)");
  Claim();
  Play(R"(expect shown needleDg and not step throw_needle_lose_level02
          wait-until text say "A needle? Not while it can barely see!" within=1
          wait 3
          expect hidden popupLose and not step throw_needle_lose_level02)");
  Play(R"(drag needleDg boy2Area
          expect step throw_needle_lose_level02
          wait-until hidden say within=0.6
          expect hidden popupLose
          wait-until shown popupLose within=5)");
}

// A skip in the middle of a trap wins, and the trap's loss that comes after it is no second end.
TEST_F(Level104, ASkipDuringATrapWinsCleanly) {
  Play("tap penTouch");
  Claim();
  Play("drag penDg boy1Area\ntap girlGhostTouch\nwait 1");
  game->SkipLevel();
  Play("wait 8\nexpect shown popupWin and hidden popupLose");
}

// The three befriended ghosts gather with him, and the moment holds a while before the result.
TEST_F(Level104, TheFriendsGatherAndTheMomentHoldsBeforeTheResult) {
  PlayFile("win");
  Play(R"(wait-until shown finishAnim and still finishAnim within=6
          expect hidden tear and hidden stitches and hidden flyGhost
          wait 2
          expect shown finishAnim and hidden popupWin
          wait-until shown popupWin within=3)");
}

TEST_F(Level104, ItTakesOverTheReplayFlagAsItStarts) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
}

}  // namespace
}  // namespace quandrel::playtest
