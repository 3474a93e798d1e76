#include <map>

#include "core/sound/sound_manager.h"
#include "engine/base/files.h"
#include "engine/render/image.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level074 : public LevelFixture<74> {
 protected:
  void AnswerOne() {
    Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/074/answer.play"));
  }

  // The men still in the lineup: a cleared man's area goes the moment the test clears him.
  static int Standing() {
    int standing = 0;
    for (int n = 1; n <= 13; ++n) {
      const std::string name = (n < 10 ? "man0" : "man") + std::to_string(n) + "/area";
      if (Engine::Canvas().Find(name)->IsActiveInHierarchy()) ++standing;
    }
    return standing;
  }

  // How many men show the hand that teaches the pull named, "jacketTip" or "legTip".
  static int ShowingTip(const std::string& tip) {
    int showing = 0;
    for (int n = 1; n <= 13; ++n) {
      const std::string name = (n < 10 ? "man0" : "man") + std::to_string(n) + "/" + tip;
      if (Engine::Canvas().Find(name)->IsActiveInHierarchy()) ++showing;
    }
    return showing;
  }

  // What each man still in the lineup shows beside his head: "art" or "art?" with the question
  // mark, or "" for no sign; a man who has walked off counts as none.
  static std::map<std::string, int> Signs() {
    std::map<std::string, int> signs;
    for (int n = 1; n <= 13; ++n) {
      const std::string man = (n < 10 ? "man0" : "man") + std::to_string(n);
      const Ref<Object> sign = Engine::Canvas().Find(man + "/sign");
      if (!Engine::Canvas().Find(man)->IsActiveInHierarchy()) continue;
      if (!sign->IsActiveInHierarchy()) {
        ++signs[""];
        continue;
      }
      std::string art(sign->Get<Image>()->GetSprite().ShortName());
      if (Engine::Canvas().Find(man + "/sign/suspect")->IsActiveInHierarchy()) art += "?";
      ++signs[art];
    }
    return signs;
  }

  // Answers clues until the one whose picture is `art` is on screen.
  void AnswerUntil(std::string_view art) {
    for (int turn = 0; turn < 8; ++turn) {
      Play("wait-until shown cluePicture within=12");
      if (Engine::Canvas()
              .Find("cluePicture")
              ->Get<Image>()
              ->GetSprite()
              .ShortName()
              .ends_with(art))
        return;
      AnswerOne();
    }
    FAIL() << "no clue showed " << art;
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The sergeant's entrance holds the clock; it runs from his first clue on.
TEST_F(Level074, TheIntroHoldsTheClockAndTheFirstClueStartsIt) {
  Play(
      "wait 4\nexpect text dialogText \"One of these thirteen robbed the bank. Test them with "
      "the witnesses' clues!\" and hidden cluePicture");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  EXPECT_FALSE(game->Level()->IsInteractable());
  Play("wait-until shown cluePicture within=3\nwait 2.5");
  EXPECT_TRUE(game->Level()->IsInteractable());
  EXPECT_GE(game->GetPlayedTime(), 2);
}

// Behind a warning nothing of the intro plays, and the clock is not left held once it is over.
TEST_F(Level074, BehindAWarningTheSergeantWaitsAndTheClockRunsAfter) {
  ASSERT_TRUE(EnterBehindAWarning());
  Play("wait 8\nexpect shown popupWarning and hidden dialog");
  Play("tap popupWarning/continueBtn\nwait-until shown cluePicture within=8\nwait 2.5");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 2);
}

TEST_F(Level074, ReplayedTheFirstClueComesAtOnceWithTheClockRunning) {
  ASSERT_TRUE(EnterAsReplay());
  Play("wait 0.5\nexpect shown cluePicture\nwait 2");
  EXPECT_TRUE(GameplayManager::Instance()->Level()->IsInteractable());
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 2);
}

// A skip during the intro wins, and the intro's end starts neither the clock nor a clue.
TEST_F(Level074, ASkipDuringTheIntroWinsAndLeavesTheClockStopped) {
  Play("wait 2");
  const int remaining = game->RemainingTime();
  game->Level()->ForceWin();
  Play("wait 8\nexpect shown popupWin and hidden cluePicture");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
  EXPECT_FALSE(game->Level()->IsInteractable());
}

// Whichever clue comes when, the turn sets how many it clears, and a cleared man stays gone.
TEST_F(Level074, EachTurnClearsItsOwnCountWhicheverClueItIs) {
  const std::vector<int> leftAfter{12, 10, 9, 6, 4, 3, 2, 1};
  ASSERT_EQ(Standing(), 13);
  for (size_t turn = 0; turn < leftAfter.size(); ++turn) {
    AnswerOne();
    EXPECT_EQ(Standing(), leftAfter[turn]) << "after clue " << turn + 1;
  }
  Play("wait-until shown popupWin within=10");
}

// A tool whose clue is not asked for is ignored, and goes back to the desk.
TEST_F(Level074, OnlyTheClueOnScreenCountsAndAWrongToolGoesBack) {
  Play(R"(wait-until shown cluePicture within=8
          if art cluePicture straight-ruler
            drag gun man03/area
            wait 1
            expect not step gun and shown gun
          else
            drag ruler man03/area
            wait 1
            expect not step ruler and shown ruler
          end)");
  EXPECT_EQ(Standing(), 13);
}

// While the jacket clue is up one man shows the pull with a hand; a single tap on a jacket opens
// nothing and shows that it takes two, and the hand goes once a jacket is opened.
TEST_F(Level074, OneTapOnAJacketShowsTheDoubleTap) {
  for (int turn = 0; turn < 8; ++turn) {
    Play("wait-until shown cluePicture within=12");
    if (Engine::Canvas()
            .Find("cluePicture")
            ->Get<Image>()
            ->GetSprite()
            .ShortName()
            .ends_with("t-shirt"))
      break;
    AnswerOne();
  }
  EXPECT_EQ(ShowingTip("jacketTip"), 1);
  EXPECT_EQ(ShowingTip("legTip"), 0);
  Play(R"(each man of lineup/*
            if shown $man/shirt
              tap $man/shirt
              wait 0.6
              expect shown $man/shirt/badge
              break
            end
          end
          wait 1
          expect not step shirt)");
  EXPECT_EQ(ShowingTip("jacketTip"), 1);
  AnswerOne();
  EXPECT_EQ(ShowingTip("jacketTip"), 0);
}

TEST_F(Level074, TheHintNamesTheClueOnScreenAndIsPlainBeforeAndAfter) {
  EXPECT_EQ(TakeHint(session), "lv74_hint_default");
  ASSERT_TRUE(EnterAsReplay());
  const std::map<std::string, std::string> hintOf{
      {"water-pistol", "gun"},     {"skipping-rope", "jump_rope"},
      {"t-shirt", "shirt"},        {"socks", "shoe"},
      {"dumbbell", "dumbbell"},    {"fingerprint", "blood"},
      {"straight-ruler", "ruler"}, {"necktie", "tie"}};
  for (int turn = 0; turn < 8; ++turn) {
    Play("wait-until shown cluePicture within=12");
    std::string art(Engine::Canvas().Find("cluePicture")->Get<Image>()->GetSprite().ShortName());
    if (art.starts_with("icon:")) art.erase(0, 5);
    ASSERT_TRUE(hintOf.contains(art)) << art;
    EXPECT_EQ(TakeHint(session), "lv74_hint_" + hintOf.at(art));
    AnswerOne();
  }
  EXPECT_EQ(TakeHint(session), "lv74_hint_default");
}

// The last clue's reaction and the pause after it run on the clock: a knowing player still has
// more than half the time left when the robber is caught.
// The ink test first holds up every man's print card, the witness's print for those who stay and
// another for those it clears; then the ones who stay get the question mark and the rest the dove.
TEST_F(Level074, TheInkTestShowsThePrintsBeforeItClearsAnyone) {
  AnswerUntil("fingerprint");
  const int before = Standing();
  Play(R"(expect shown dialog
          each man of lineup/*
            if shown $man/area
              drag inkPad $man/area
              break
            end
          end
          wait 0.3
          expect shown cluePicture)");
  const int stays = Standing();
  ASSERT_LT(stays, before);
  EXPECT_EQ(Signs(), (std::map<std::string, int>{{"fingerprint", stays},
                                                 {"fingerprint-other", before - stays}}));
  Play("wait-until shown lineup/*/sign/suspect within=3");
  EXPECT_EQ(Signs(),
            (std::map<std::string, int>{{"fingerprint?", stays}, {"icon:dove", before - stays}}));
}

// Caught, the robber drops the bag of money, and the sergeant's line comes after it and stays
// up to be read before the result.
TEST_F(Level074, TheRobberDropsTheMoneyBeforeTheSergeantsLastLine) {
  for (int turn = 0; turn < 8; ++turn) AnswerOne();
  Play(R"(wait-until shown lineup/*/loot within=8
          expect not text dialogText "Every clue fits him. You're under arrest!"
          wait-until text dialogText "Every clue fits him. You're under arrest!" within=3
          wait 3
          expect hidden popupWin)");
}

TEST_F(Level074, AKnowingWinLeavesMoreThanHalfTheTime) {
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/074/win.play"));
  Play("wait-until shown popupWin");
  EXPECT_GT(game->RemainingTime(), game->Level()->Data().Duration / 2);
}

// Leaving the level silences what it started, and only that: a sound that took over one of the
// level's players after its own sound ended plays on.
TEST_F(Level074, LeavingTheLevelSilencesItsOwnSoundsOnly) {
  Play("wait-until shown cluePicture within=8\nwait 3");
  ASSERT_FALSE(Playing("footsteps"));
  SoundManager::PlaySfx(Sound::Find("siren"));
  Play("wait-until shown cluePicture within=1");
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("man-hmm"));
  EXPECT_TRUE(Playing("siren"));
}

}  // namespace
}  // namespace quandrel::playtest
