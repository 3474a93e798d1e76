/*
 * Plays levels through the game scene by tapping named buttons and running time on, then checks
 * which popups show, what the clock reads and which events were sent. The fixture loads the
 * managers and the user data first; Open or OpenAs then loads a level and sets `game`, so neither
 * `game` nor the level may be used earlier. OpenAs puts a test's own template in place of the
 * level's, which lets IntroLevel count the hints, forced wins and tutorials asked of it. Remote
 * values are set before the level is opened.
 */
#include "core/debug_panel_options.h"
#include "core/gameplay_manager.h"
#include "core/level_test.h"
#include "core/open_level.h"
#include "engine/scene/scenes.h"
#include "services/services_test.h"

namespace quandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds the clock and the player through an intro of two seconds, as many levels do.
struct IntroLevel : LevelTest {
  void Initialize() override {
    LevelTest::Initialize();
    // Noted here and not in the test body, so that the test learns whether the popup's parent was
    // there as early as the level's initialisation.
    hadHintPopup = PopupHintParent() != nullptr;
    wasReplay = replay;
    // This timer belongs to the level's own time. While the warning popup is up it does not run,
    // so the two seconds begin after the popup is answered.
    After(2, [this] {
      introOver = true;
      SetInteractable(true);
      GameplayManager::Instance()->StartCountDown();
    });
  }
  void StartLevel() override {
    LevelTest::StartLevel();
    // The hold comes after the base class's start, so that these two calls have the last word on
    // input and clock until the intro is over.
    SetInteractable(false);
    GameplayManager::Instance()->StopCountDown();
  }
  void ShowHint() override { ++hints; }
  void ShowTutorial() override { ++tutorials; }
  // Counts the call and then wins in the usual way, so a skipped level ends with the same
  // level_complete event as a solved one.
  void ForceWin() override {
    ++skips;
    Win();
  }

  bool hadHintPopup = false, wasReplay = false, introOver = false;
  int hints = 0, skips = 0, tutorials = 0;
};
// Without this a template could not name <IntroLevel/>, which is how OpenAs gets one.
REGISTER_COMPONENT(IntroLevel);

class Gameplay : public ServicesTest {
 protected:
  // These are level ids, not places in the order: 901 is at place 0. It has sixty seconds, while
  // 902 has five and waits behind popupWarning until that is answered.
  static constexpr int kMinuteLevel = 901, kScaryFiveSecondLevel = 902;

  Gameplay() {
    Load(R"(<Managers catalogue="workshop/levels"/>)");
    data = GameDataManager::Instance();
    data->LoadUserData();
    Start();
  }

  // Forgets the records first, so that the events a test reads come from this level. The manager
  // is fetched again after each load because one test may open several levels.
  void Open(int id) {
    ForgetRecords();
    OpenLevel(id);
    Step(2);
    game = GameplayManager::Instance();
  }

  // With another script in place of the level's own.
  Ref<IntroLevel> OpenAs(int id, std::string_view xml = "<IntroLevel/>") {
    ForgetRecords();
    data->OnEnterLevel(*data->OrderOf(id), data->GetLevelDataByOrder(*data->OrderOf(id)));
    // Must be set before the scene is loaded, since the scene builds its level from it.
    data->LevelPref = Template::Parse(xml);
    Scenes::Load("QuirloLevel");
    Step();
    game = GameplayManager::Instance();
    // Of use only if the template has an IntroLevel; tests that pass a plain LevelTest drop the
    // result.
    return game->Level()->Get<IntroLevel>();
  }

  void PassWarning() {
    RunFor(1);
    Tap("popupWarning/continueBtn");
  }

  static void SetRemote(std::string_view key, const char* text) {
    Facade::RemoteConfigValue().Get(key).SetData(text);
  }
  static std::string ClockText() { return Find<Label>("remainTimeText")->Text(); }
  // Keeps the order of sending but leaves out names such as finish_action, so that a test can list
  // a level's start and end exactly.
  static Names LevelEvents() {
    Names names = Events();
    std::erase_if(names, [](const auto& name) { return !name.starts_with("level_"); });
    return names;
  }

  Ref<GameDataManager> data;
  Ref<GameplayManager> game;
};

TEST_F(Gameplay, AWinStopsTheClockShutsOutTheLossAndIsRecorded) {
  Open(kMinuteLevel);
  // The clock rounds up and the events round down: 3.5 of 60 seconds leave 56.5, shown as 00:57,
  // while the events give 3 as the time.
  RunFor(3.5f);
  EXPECT_EQ(ClockText(), "00:57");
  EXPECT_TRUE(Showing("advertBanner"));
  game->Level()->LogFinishAction("key", StepType::Key_Step);
  // The key wins. The bomb, which would lose, and the back button, which would open popupQuit,
  // come after it and must have no effect.
  Tap("key");
  Tap("bomb");
  Tap("backButton");
  RunFor(1.3f);
  EXPECT_FALSE(Showing("popupWin") || Showing("popupQuit") || game->Level()->IsInteractable());
  // Longer than the sixty seconds of the level, so a clock that still ran would add a level_fail
  // to the events.
  RunFor(90);

  EXPECT_TRUE(Showing("popupWin"));
  EXPECT_THAT(LevelEvents(), ElementsAre("level_start", "level_complete"));
  EXPECT_EQ(ParamsOf("finish_action"),
            R"({"level_id":"id_901","step":"key","type":"key_step","time":3})");
  EXPECT_EQ(ParamsOf("level_complete"),
            R"({"level_order":"lv_0","level_id":"id_901","duration":3})");
  EXPECT_TRUE(data->IsLevelUnlock(kScaryFiveSecondLevel));
  EXPECT_EQ(data->UserMaxLevelPlayed(), kMinuteLevel);
}

// The reverse of the test above: the bomb comes first, so the key that follows can no longer win.
TEST_F(Gameplay, AWrongActionLoses) {
  Open(kMinuteLevel);
  Tap("bomb");
  Tap("key");
  RunFor(2);
  EXPECT_TRUE(Showing("popupLose"));
  EXPECT_THAT(ParamsOf("level_fail"), testing::HasSubstr("wrong_action"));
  EXPECT_FALSE(data->IsLevelFinish(kMinuteLevel));
}

// Both conditions hold from the first frame. The win is the one that counts, and the loss must not
// send a second end.
TEST_F(Gameplay, ALevelBothWonAndLostFromTheStartEndsOnce) {
  OpenAs(kMinuteLevel, R"(<LevelTest win="true" lose="true"/>)");
  RunFor(5);
  EXPECT_THAT(LevelEvents(), ElementsAre("level_start", "level_complete"));
}

TEST_F(Gameplay, TimeRunsOutASecondAfterZeroAndNothingUndoesIt) {
  SetRemote("enable_popupTimeOut", "false");
  Open(kMinuteLevel);
  // The loss comes one second after the clock reaches zero: at 60.9 seconds the level is still
  // being played, and at 61.1 it is lost. The remote switch turns off the offer of more time,
  // which would otherwise come first.
  RunFor(60.9f);
  EXPECT_EQ(ClockText(), "00:00");
  EXPECT_EQ(game->State, GameState::PLAYING);
  RunFor(0.2f);
  Tap("key");
  // Too late to help, as the key is: the level has already ended, and the event keeps its duration
  // of 61.
  game->StopCountDown();
  RunFor(5);
  EXPECT_TRUE(Showing("popupLose"));
  EXPECT_THAT(LevelEvents(), ElementsAre("level_start", "level_fail"));
  EXPECT_THAT(ParamsOf("level_fail"), testing::HasSubstr(R"("type":"time_out","duration":61)"));
}

TEST_F(Gameplay, MoreTimeIsOfferedOnceAndTheClockWaitsForTheAnswer) {
  Open(kScaryFiveSecondLevel);
  PassWarning();
  // Far more than the five seconds and the one after them, yet the level is not lost while the
  // offer stands open.
  RunFor(20);
  EXPECT_EQ(ClockText(), "00:00");
  Tap("popupTimeOut/continueBtn");
  WatchAdvert(10);
  // The advert gives sixty seconds, of which 1.5 are used: 58.5 are left and show as 00:59. The 61
  // seconds that follow pass zero by 2.5, and this time the level is lost without a second offer.
  RunFor(1.5f);
  EXPECT_EQ(ClockText(), "00:59");
  RunFor(61);
  EXPECT_TRUE(Showing("popupLose"));
  EXPECT_FALSE(Showing("popupTimeOut"));
}

TEST_F(Gameplay, BehindTheWarningTheLevelGetsNoTime) {
  const auto level = OpenAs(kScaryFiveSecondLevel);
  // Thirty seconds would see both the intro and the five seconds of play over. Not even
  // level_start is sent before the warning is answered.
  RunFor(30);
  EXPECT_FALSE(level->introOver);
  EXPECT_THAT(LevelEvents(), IsEmpty());
  PassWarning();
  EXPECT_FALSE(level->IsInteractable());
  // Two seconds go to the intro with the clock held, and 1.5 to play: 3.5 of the five are left,
  // shown as 00:04.
  RunFor(3.5f);
  EXPECT_TRUE(level->IsInteractable());
  EXPECT_EQ(ClockText(), "00:04");
}

TEST_F(Gameplay, ASkipDuringAnIntroIsNotFollowedByALoss) {
  OpenAs(kMinuteLevel);
  Tap("skipButton");
  WatchAdvert(10);
  // The intro's timer may still ask for the clock to start after the skip has won the level.
  // Ninety seconds would then run out the minute, so this shows that a finished level does not
  // count down.
  RunFor(90);
  EXPECT_THAT(LevelEvents(), ElementsAre("level_start", "level_complete"));
  EXPECT_FALSE(Showing("popupTimeOut"));
}

// The stock starts with one hint. The first tap uses it up, the second gives nothing until the
// advert has been watched, and the hint from the advert leaves the stock at 0.
TEST_F(Gameplay, AHintComesFromTheStockAndThenFromAnAdvert) {
  const auto level = OpenAs(kMinuteLevel);
  EXPECT_FALSE(Showing("hintAdIcon"));
  Tap("hintButton");
  EXPECT_EQ(level->hints, 1);
  EXPECT_TRUE(Showing("hintAdIcon"));
  Tap("hintButton");
  EXPECT_EQ(level->hints, 1);
  WatchAdvert(10);
  Step(5);
  EXPECT_EQ(level->hints, 2);
  EXPECT_EQ(data->GetUserCurrency(Currency::Hint), 0);

  // A damaged record's negative stock is none, not an endless one.
  data->UpdateUserCurrency(Currency::Hint, std::numeric_limits<int>::min());
  Tap("hintButton");
  EXPECT_EQ(level->hints, 2);
  EXPECT_EQ(data->GetUserCurrency(Currency::Hint), std::numeric_limits<int>::min());
}

TEST_F(Gameplay, RemoteSwitchesPutAPopupBeforeEachAdvert) {
  // With a hint in stock the button would give it at once, and no popup would come before an
  // advert.
  data->UpdateUserCurrency(Currency::Hint, 0);
  const std::array<const char*, 3> kCases[] = {
      {"enableMREC_popupMoreTime", "moreTimeButton", "popupMoreTime"},
      {"enableMREC_popupHint", "hintButton", "popupPreHint"},
      {"enableMREC_popupSkip", "skipButton", "popupSkip"}};
  for (const auto& [key, button, popup] : kCases) {
    SetRemote(key, "true");
    Open(kMinuteLevel);
    Tap(button);
    EXPECT_TRUE(Showing(popup)) << popup;
  }
}

TEST_F(Gameplay, HelpThatArrivesAfterTheEndDoesNothing) {
  const auto level = OpenAs(kMinuteLevel);
  level->Lose();
  Step();
  game->Hint();
  game->SkipLevel();
  game->GetMoreTime();
  // The three values are added because each must be 0. The level was lost before any time was
  // played, and the requests came a step later.
  EXPECT_EQ(level->hints + level->skips + game->GetPlayedTime(), 0);
  // "never sent" is what ParamsOf gives for an event that is not among the records.
  EXPECT_EQ(ParamsOf("use_hint"), "never sent");
}

TEST_F(Gameplay, TheTutorialAndTheReplayFlagServeOneStart) {
  data->Replay = true;
  // The same level is opened twice without being finished. `first` serves as the expected count
  // too: one tutorial on the first start, none on the second.
  for (const bool first : {true, false}) {
    const auto level = OpenAs(kMinuteLevel);
    EXPECT_TRUE(level->hadHintPopup);
    EXPECT_EQ(level->tutorials, first);
    EXPECT_EQ(level->wasReplay, first);
  }
}

// The toy is pressed at 8 seconds and the wall at 16. At 23 seconds 15 have passed since the toy,
// more than the 10 of afkInterval, so the break comes; had the wall counted, only 7 would have
// passed. Both presses still make an effect on the screen, and 23 seconds stay well below the
// other interval of 90.
TEST_F(Gameplay, OnlyAPressOnSomethingToHandlePutsOffTheAdvertBreak) {
  SetRemote("afkInterval", "10");
  SetRemote("ingameAdInterval", "90");
  SetRemote("adInterval", "0");
  OpenAs(kMinuteLevel, R"(<LevelTest>
      <TouchableObject name="toy" size="200"/> <Object name="wall" at="0 400"/>
    </LevelTest>)");
  RunFor(8);
  Tap("toy");
  EXPECT_EQ(Find("fxPoolContainer")->Children().size(), 1u);
  RunFor(8);
  Tap("wall");
  EXPECT_EQ(Find("fxPoolContainer")->Children().size(), 2u);
  EXPECT_EQ(Facade::Instance()->AdLocation(), "");
  RunFor(7);
  EXPECT_EQ(Facade::Instance()->AdLocation(), "ad_break");
}

TEST_F(Gameplay, ReviewModeAndTheDebugOptionsChangeTheBars) {
  // Review mode is on when this remote value equals the version of the running app.
  SetRemote("versionReview", Device::AppVersion().c_str());
  Facade::Instance()->cheat = true;
  Open(kMinuteLevel);
  EXPECT_TRUE(Showing("settingButton") && !Showing("backButton"));
  DebugPanelOptions::Current().SetOnlyClockAndTitle(false);
  DebugPanelOptions::Current().SetBottom(false);
  EXPECT_TRUE(Showing("backButton"));
  EXPECT_EQ(Find("bottomBar")->Alpha(), 0);
  // The options are shared by the whole process, so they are put back for the tests that follow.
  DebugPanelOptions::Current() = {};
}

TEST_F(Gameplay, ABrokenLevelLeavesTheWayOut) {
  // The unknown attribute makes the template fail when it is built. The error is reported once,
  // and the scene around the level must still work.
  data->LevelPref = Template::Parse("<LevelTest nonsense='1'/>");
  Scenes::Load("QuirloLevel");
  Step();
  EXPECT_EQ(errors.Take().size(), 1u);
  Tap("backButton");
  EXPECT_TRUE(Showing("popupQuit"));
}

}  // namespace
}  // namespace quandrel
