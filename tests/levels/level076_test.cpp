#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level076 : public LevelFixture<76> {
 protected:
  void DismissWarning() { Play("tap popupWarning/continueBtn\nwait 0.5"); }
  void ReachTheLastMessage() {
    DismissWarning();
    ReachTheLastMessageFromStart();
  }
  void ReachTheLastMessageFromStart() {
    Play(R"(wait-until shown right1 and still stage1 within=8
            tap right1
            wait-until shown right2 and still stage2 within=10
            tap right2
            wait-until shown right3 and still stage3 within=10
            tap right3
            wait 1)");
  }
};

// The firework may go off while his last message is still being typed: it ends the chat there, and
// the level is won with nothing of the chat left to play.
TEST_F(Level076, TheFireworkEndsHisLastMessageMidway) {
  ReachTheLastMessage();
  Play(R"(expect hidden stage4
          double-tap mailBox/scroll/touch
          expect step open_red_box
          wait 0.3
          double-tap fireworkTouch
          expect step use_firework
          wait 6
          expect shown popupWin and hidden stage4)");
}

// Let go short of the mark, the mailbox slides back and stays shut; let go past it, it opens.
TEST_F(Level076, TheMailboxOpensWhenLetGoPastItsMark) {
  ReachTheLastMessage();
  Play(R"(swipe mailBox/scroll/touch -30 0 time=0.4
          wait 0.6
          expect hidden fireworkTouch and not step open_red_box
          swipe mailBox/scroll/touch -200 0 time=0.4
          wait 0.3
          expect shown fireworkTouch and step open_red_box)");
}

TEST_F(Level076, TheMailboxStaysShutUntilTheLastMessage) {
  DismissWarning();
  Play(R"(wait 2
          double-tap mailBox/scroll/touch
          wait 0.5
          expect hidden fireworkTouch and not step open_red_box)");
}

// The hint moves on with the right reply, stays on the firework once the mailbox can be used, and
// can be asked again and again.
TEST_F(Level076, TheHintFollowsTheStage) {
  DismissWarning();
  EXPECT_EQ(TakeHint(session), "lv76_hint_1");
  EXPECT_EQ(TakeHint(session), "lv76_hint_1");
  ReachTheLastMessageFromStart();
  EXPECT_EQ(TakeHint(session), "lv76_hint_4");
}

// A reply still fading in takes no tap: a tap where it shows loses nothing, and once it is plainly
// there the same reply is taken.
TEST_F(Level076, AReplyFadingInTakesNoTap) {
  DismissWarning();
  Play(R"(wait-until shown stage1 within=8
          tap @0,-290
          wait 0.2
          expect not step wrong_answer_1
          wait-until still stage1 within=3
          tap alone1
          expect step wrong_answer_1)");
}

// After his last message no reply is offered: where the replies were there is only her thought,
// a tap there costs nothing, and the box shows its gesture and still opens.
TEST_F(Level076, TheLastMessageOffersNoReplyButPointsToTheBox) {
  ReachTheLastMessage();
  Play(R"(wait-until shown stage4/thought and still stage4 within=10
          expect shown mailTip
          tap @0,-440
          tap @0,-290
          wait 0.5
          expect not step wrong_answer_4
          double-tap mailBox/scroll/touch
          expect step open_red_box)");
}

// The chat keeps what was said: while she types her reply his question is still there above it,
// and on a wrong reply her words and his answer both show under his question.
TEST_F(Level076, TheChatKeepsHisQuestionAboveHerReply) {
  DismissWarning();
  Play("wait-until shown alone1 and still stage1 within=8\ntap alone1\nwait 1.5");
  std::vector<std::pair<float, std::string>> lines;
  for (const Ref<Label>& label : Engine::Canvas().Find("feed")->GetAllInChildren<Label>())
    if (label->IsActiveInHierarchy() && !label->Text().empty())
      lines.emplace_back(-label->Position().y, label->Text());
  std::ranges::sort(lines);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].second, "- Hi Lily. I can see your light on. Are you home alone tonight?");
  EXPECT_EQ(lines[1].second, "- Dad's asleep, he can't hear a thing.");
  EXPECT_EQ(lines[2].second.substr(0, 9), "- Gotcha!");
}

// She is still sitting until he bursts in, and jumps up screaming the moment he does.
TEST_F(Level076, SheScreamsAsHeBurstsIn) {
  DismissWarning();
  Play(R"(wait-until shown alone1 and still stage1 within=8
          tap alone1
          wait 1
          expect hidden scare and animation girl sit
          wait-until shown scare within=2
          expect animation girl scream)");
}

// A skip while a reply is being typed wins at once and leaves nothing of the chat to play.
TEST_F(Level076, ASkipMidChatWinsCleanly) {
  DismissWarning();
  Play("wait-until shown right1 and still stage1 within=8\ntap right1\nwait 0.5");
  GameplayManager::Instance()->SkipLevel();
  Play("wait 8\nexpect shown popupWin and hidden stage2");
}

// A knowing player needs less than half of the time limit, her closing line included.
TEST_F(Level076, TheTimeLimitIsTwiceAKnowingPlayersRunAndItsFinale) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  DismissWarning();
  Play(ReadFile(ContentFile("levels/076/win.play")).value());
  Play("wait-until event level_complete within=8");
  EXPECT_GE(game->RemainingTime(), game->GetPlayedTime());
}

// Leaving in the middle of the jump scare silences it, and the laugh and the scream still to come.
TEST_F(Level076, LeavingTheLevelSilencesItsScare) {
  DismissWarning();
  Play("wait-until shown alone1 and still stage1 within=8\ntap alone1\nwait 1.8");
  ASSERT_TRUE(Playing("jump-scare"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("jump-scare"));
  EXPECT_FALSE(Playing("man-evil-laugh"));
}

}  // namespace
}  // namespace quandrel::playtest
