/*
 * Plays the popups of a level through from the button that opens them to the scene or reward they
 * lead to. Each test enters a level, brings it to a win, a loss or an offer, taps as a player
 * would, and then lets the scene change or the advert run its course. The checks cover the active
 * scene, the visible buttons and the logged events. Several tests repeat the same steps under
 * another setting, such as review mode or a remote switch, and compare the outcomes.
 */
#include "core/gameplay_manager.h"
#include "shell/popup_test.h"
#include "shell/popups/result_popups.h"
#include "shell/widgets/flourishes.h"

namespace quandrel {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LevelPopupsTest : public PopupTest {
 protected:
  static GameplayManager& Gameplay() { return *GameplayManager::Instance(); }

  // Leaves the level won with its popup up. The log is emptied last, so that tests count just what
  // their own taps cause.
  void WinLevel(int level) {
    Enter(level);
    Gameplay().Win();
    RunFor(1);
    ForgetRecords();
  }
};

TEST_F(LevelPopupsTest, ADoubleTapOnReplayStartsTheLevelAgainOnce) {
  WinLevel(kFirstLevel);
  // Both visits have the same scene name, so the root of the first is kept. The Ref turns false
  // once that object is destroyed, which proves that the level was really loaded anew.
  const Ref<Object> firstVisit = Scenes::ActiveRoot();
  Tap("popupWin/replayBtn");
  Tap("popupWin/replayBtn");
  // A change to another scene, asked for while the replay is already under way, must be ignored as
  // well.
  LoadingScreen::Instance()->LoadScene(GameScene::MENU);
  EXPECT_TRUE(Data().Replay);
  RunFor(kSceneChangeSeconds);

  EXPECT_FALSE(firstVisit);
  EXPECT_EQ(Scenes::ActiveName(), "QuirloLevel");
  EXPECT_FALSE(Showing("fadeScreen"));
  EXPECT_THAT(Events(), Contains("track_inter").Times(1));
  EXPECT_THAT(Events(), Contains("level_start").Times(1));
  EXPECT_EQ(ParamsOf("track_inter"),
            R"({"level_order":"lv_0","active_day":"day_0","max_level":"lv_2"})");
}

TEST_F(LevelPopupsTest, ContinueLeadsToTheMenuOrInReviewModeToTheNextLevel) {
  WinLevel(kFirstLevel);
  Tap("popupWin/continueBtn");
  RunFor(kSceneChangeSeconds);
  EXPECT_EQ(Scenes::ActiveName(), kMenu);

  EnterReviewMode();
  WinLevel(kFirstLevel);
  EXPECT_FALSE(Showing("advertRectangle"));
  Tap("popupWin/continueBtn");
  RunFor(kSceneChangeSeconds);
  // In the tests' order kLastLevel comes directly after kFirstLevel.
  EXPECT_EQ(Gameplay().LevelId(), kLastLevel);
}

TEST_F(LevelPopupsTest, AfterTheLastLevelThereIsNoContinueAndInReviewModeNoHome) {
  WinLevel(kLastLevel);
  EXPECT_FALSE(Showing("popupWin/continueBtn"));
  EXPECT_TRUE(Showing("popupWin/homeBtn"));

  EnterReviewMode();
  WinLevel(kLastLevel);
  EXPECT_FALSE(Showing("popupWin/homeBtn"));
  EXPECT_TRUE(Showing("popupWin/replayBtn"));
}

TEST_F(LevelPopupsTest, RetryComesLateAndThrobsExceptInReviewMode) {
  for (const bool review : {false, true}) {
    if (review) EnterReviewMode();
    Enter(kFirstLevel);
    Gameplay().Lose();
    // The button is still hidden at 0.7 seconds and is looked up at 0.9. Sway counts as enabled
    // only while its object is active, so outside review mode this also proves that the button has
    // come.
    RunFor(0.7f);
    EXPECT_FALSE(Showing("popupLose/replayBtn"));
    RunFor(0.2f);
    EXPECT_TRUE(Showing("popupLose/stampIcon"));
    EXPECT_EQ(Find("popupLose/replayBtn")->GetInChildren<Sway>()->IsActiveAndEnabled(), !review);
  }
}

TEST_F(LevelPopupsTest, TheWarningStartsTheLevelOnceOrNotAtAll) {
  // Counts across both rounds. The first ends at 1 in spite of two taps on continue; in the
  // second, giving up comes first and the tap on continue must add nothing.
  Enter(kFirstLevel);
  int starts = 0;
  for (const char* button : {"popupWarning/continueBtn", "popupWarning/giveUpBtn"}) {
    Find<PopupWarning>("popupWarning")->Init([&] { ++starts; });
    Open("popupWarning");
    Tap(button);
    Tap("popupWarning/continueBtn");
    EXPECT_EQ(starts, 1);
    RunFor(kSceneChangeSeconds);
  }
  EXPECT_EQ(ParamsOf("level_giveup"), R"({"level_order":"lv_0","level_id":"id_901"})");
  EXPECT_EQ(Scenes::ActiveName(), kMenu);
}

TEST_F(LevelPopupsTest, AnOfferStaysOpenUntilItsAdvertIsWatched) {
  SetRemote("enableMREC_popupMoreTime", "true");
  Enter(kFirstLevel);
  Tap("moreTimeButton");
  // The way out of the offer appears between 2 and 2.5 seconds after the tap.
  RunFor(2);
  EXPECT_FALSE(Showing("popupMoreTime/giveUpBtn"));
  RunFor(0.5f);
  EXPECT_TRUE(Showing("popupMoreTime/giveUpBtn"));

  const int timeLeft = Gameplay().RemainingTime();
  // A try without a connection must cost the player nothing: the offer stays open and no time is
  // added.
  Device::SetReachable(false);
  Tap("popupMoreTime/continueBtn");
  RunFor(1);
  Device::SetReachable(true);
  Tap("toast/closeButton");
  RunFor(1);
  EXPECT_TRUE(Showing("popupMoreTime"));
  EXPECT_LE(Gameplay().RemainingTime(), timeLeft);

  Tap("popupMoreTime/continueBtn");
  WatchToTheEnd();
  EXPECT_FALSE(Showing("popupMoreTime"));
  // The advert adds 60 seconds. The tolerance of 5 covers what the clock may lose meanwhile: with
  // 100 left before, 155 to 165 passes.
  EXPECT_NEAR(Gameplay().RemainingTime(), timeLeft + 60, 5);
}

TEST_F(LevelPopupsTest, TheHintAndSkipOffersGiveTheirHelpForAnAdvertAndClose) {
  // With no hints in stock the hint button has to lead to the offer.
  Data().UpdateUserCurrency(Currency::Hint, 0);
  const struct {
    const char *remoteSwitch, *button, *accept, *location, *leadsTo;
  } kCases[] = {
      {"enableMREC_popupHint", "hintButton", "popupPreHint/hintBtn", "get_hint", "popupHint"},
      {"enableMREC_popupSkip", "skipButton", "popupSkip/skipBtn", "skip_level", "popupWin"}};
  for (const auto& [remoteSwitch, button, accept, location, leadsTo] : kCases) {
    SetRemote(remoteSwitch, "true");
    // Entered afresh for each row, after the remote switch has been set.
    Enter(kFirstLevel);
    Tap(button);
    RunFor(kPopupSeconds);
    Tap(accept);
    EXPECT_EQ(Facade::Instance()->AdLocation(), location);
    EXPECT_FALSE(Showing(leadsTo)) << "not before the advert is over";
    WatchToTheEnd();
    RunFor(3);
    EXPECT_TRUE(Showing(leadsTo)) << leadsTo;
    EXPECT_FALSE(Showing(accept)) << accept;
  }
  // The hint earned by the advert is used on the spot and not added to the stock.
  EXPECT_EQ(Data().GetUserCurrency(Currency::Hint), 0);
}

TEST_F(LevelPopupsTest, AnotherPopupsAdvertDoesNotCoverTheTimeOutOffer) {
  Enter(kFirstLevel);
  Open("popupQuit");
  ASSERT_TRUE(Showing("advertRectangle"));
  Open("popupTimeOut");
  RunFor(2.5f);
  // Tap goes through a point on the screen, so a rectangle left over the button by the quit popup
  // would keep the offer open.
  Tap("popupTimeOut/giveUpBtn");
  EXPECT_FALSE(Find<BasePopup>("popupTimeOut")->IsOpen());
}

TEST_F(LevelPopupsTest, QuittingIsReportedOnlyWhenItMayShowAnInterstitial) {
  for (const bool interstitial : {false, true}) {
    // Both rounds end in the menu; the switch decides whether an interstitial is tracked on the
    // way.
    SetRemote("enableInter_popupQuit", interstitial ? "true" : "false");
    Enter(kFirstLevel);
    Open("popupQuit");
    Tap("quitBtn");
    RunFor(kSceneChangeSeconds);
    EXPECT_EQ(Scenes::ActiveName(), kMenu);
    EXPECT_THAT(Events(), Contains("track_inter").Times(interstitial ? 1 : 0));
  }
}

TEST_F(LevelPopupsTest, ALevelThatCannotBeLoadedLeadsBackToTheMenu) {
  // A copy, so the catalogue keeps its good entry. It is handed on by address and has to outlive
  // the scene change below.
  LevelData broken = *Data().GetLevelDataByOrder(0);
  broken.LevelPref = "workshop/levels/missing.xml";
  Data().OnEnterLevel(0, &broken);
  LoadingScreen::Instance()->LoadScene(GameScene::GAMEPLAY, 0.2f, broken.LevelPref);
  RunFor(kSceneChangeSeconds);
  EXPECT_EQ(Scenes::ActiveName(), kMenu);
  EXPECT_FALSE(Showing("fadeScreen"));
  // Take hands over the logged errors, which must name the file that could not be loaded.
  EXPECT_THAT(errors.Take(), Contains(HasSubstr("missing.xml")));
}

}  // namespace
}  // namespace quandrel
