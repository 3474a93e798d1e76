#include <filesystem>
#include <fstream>

#include "engine/render/label.h"
#include "level_fixture.h"
#include "shell/localization/language_data.h"
#include "support/content_copy.h"

namespace quandrel::playtest {
namespace {

class Level086 : public LevelFixture<86> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The intro holds the clock and the input; the clock starts when it ends, and not before.
TEST_F(Level086, TheIntroHoldsTheClockUntilItEnds) {
  Play(R"(wait 1
          expect text mainGirlDialog "So thirsty... but she keeps watching me!"
          wait 1.5)");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  EXPECT_FALSE(game->Level()->IsInteractable());
  Play(R"(wait-until shown objectiveText within=2
          wait 2)");
  EXPECT_GE(game->GetPlayedTime(), 1);
  EXPECT_TRUE(game->Level()->IsInteractable());
}

TEST_F(Level086, AReplayLeavesOutTheIntro) {
  Play("wait-until shown objectiveText within=6");
  ASSERT_TRUE(EnterAsReplay());
  Play(R"(wait 0.2
          expect not text mainGirlDialog "So thirsty... but she keeps watching me!"
          double-tap colleague
          expect step ask_colleague
          wait 1.5)");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 1);
}

// The intro must not start the clock, nor lift the cover, of a level that has been skipped.
TEST_F(Level086, ASkipDuringTheIntroWinsAndLeavesTheClockStopped) {
  Play("wait 1");
  game->SkipLevel();
  Play("wait 8\nexpect shown popupWin and hidden girlWinning");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  EXPECT_EQ(game->State, GameState::END);
}

// The tea reads one touch object three ways: a single tap while watched only earns a word of
// warning, a single tap during a trick is a sip, and the colleague stays away until it comes.
// Before any touch, as play begins, the tea glints and she gives the warning once.
TEST_F(Level086, ASingleTapWarnsWhileWatchedAndSipsDuringATrick) {
  Play(R"(wait-until shown objectiveText within=6
          expect shown teaGlint and text mainGirlDialog "Not while she's looking! Distract her first."
          wait 3.5
          expect hidden teaGlint and hidden mainGirlDialog
          tap bobaTea
          wait 0.6
          expect text mainGirlDialog "Not while she's looking! Distract her first."
          double-tap fireAlarm
          expect step fire_alarm
          wait 8
          expect hidden colleagueSeated and animation girl thirsty
          tap bobaTea
          wait-until shown colleagueSeated within=5)");
  EXPECT_FALSE(game->State == GameState::END);
}

// The curtain may be drawn and the phone set ringing while another trick plays; the window and
// the handset wait for it to end.
TEST_F(Level086, TheFirstStagesGoOnDuringATrickAndTheSecondWaitForIt) {
  Play(R"(wait-until shown objectiveText within=6
          double-tap fireAlarm
          wait 0.5
          double-tap curtain
          double-tap phone
          expect step pull_curtain and step active_phone
          double-tap window
          drag phoneDrag colleagueArea
          expect not step open_window and not step phone)");
}

TEST_F(Level086, AHintIsNeverForATrickAlreadyUsed) {
  Play(R"(wait-until shown objectiveText within=6
          double-tap curtain
          drag longStraw bobaTeaArea
          wait 3)");
  const std::set<std::string> hints = PossibleHints();
  EXPECT_FALSE(hints.contains("lv86_hint_long_straw"));
  EXPECT_TRUE(hints.contains("lv86_hint_window"));  // drawing the curtain is not the trick
  EXPECT_EQ(hints.size(), 8u);
}

// A sip that leaves tea in the cup names the next trick left, the plainest first, and none that
// is used, once the colleague it is played on is back in her seat; the last sip, that wins,
// names nothing.
TEST_F(Level086, EachSipShortOfTheLastNamesATrickStillLeft) {
  Play(R"(wait-until shown objectiveText within=6
          drag longStraw bobaTeaArea
          wait 2.2
          expect text mainGirlDialog "Still thirsty! That fire alarm would empty the room!"
          double-tap fireAlarm
          wait-until animation girl thirsty within=4
          tap bobaTea
          wait 2.2
          expect hidden colleagueSeated and not text mainGirlDialog "Still thirsty! She'd rush off if she got that report!"
          wait-until shown colleagueSeated within=3
          wait 0.2
          expect text mainGirlDialog "Still thirsty! She'd rush off if she got that report!"
          wait 4
          double-tap colleague
          wait 5.8
          expect text mainGirlDialog "Still thirsty! She'd rush off if she got that report!"
          drag document colleagueArea
          wait-until animation girl thirsty within=4
          tap bobaTea
          wait 2.2
          wait-until shown colleagueSeated within=3
          wait 0.2
          expect not text mainGirlDialog "Still thirsty! She'd answer the desk phone!"
          wait-until shown popupWin within=8)");
}

int WordsOnLastLine(const TextLayout& layout) {
  const std::vector<GlyphQuad>& glyphs = layout.Glyphs();
  if (glyphs.empty()) return 0;
  // Spaces take no glyph: a gap in the letters' places is a space.
  const float lastLine = glyphs.back().position.y;
  int words = 0;
  int previous = -2;
  for (const GlyphQuad& glyph : glyphs) {
    if (std::abs(glyph.position.y - lastLine) >= 1) continue;
    if (glyph.index != previous + 1) ++words;
    previous = glyph.index;
  }
  return words;
}

// Whatever is said, in either language, no bubble and not the objective ends on a word alone.
TEST_F(Level086, NoWordsLeaveAWordAloneOnTheirLastLine) {
  Play("wait-until shown objectiveText within=6");
  const std::vector<std::string> girl{"lv86_intro",           "lv86_dialog_ask",
                                      "lv86_dialog_straw",    "lv86_win_caption",
                                      "lv86_dialog_watched",  "lv86_idea_fire_alarm",
                                      "lv86_idea_document",   "lv86_idea_phone",
                                      "lv86_idea_window",     "lv86_idea_circuit_breaker",
                                      "lv86_idea_socks",      "lv86_idea_sweet_potato",
                                      "lv86_idea_long_straw", "lv86_idea_ask"};
  const std::vector<std::string> colleague{
      "lv86_dialog_smell", "lv86_dialog_document", "lv86_dialog_window", "lv86_dialog_fire_alarm",
      "lv86_dialog_phone", "lv86_dialog_answer",   "lv86_dialog_angry",  "lv86_dialog_detect"};
  const std::pair<std::string, std::vector<std::string>> labels[] = {
      {"mainGirlDialog/messageText", girl},
      {"colleagueSitDialog/messageText", colleague},
      {"colleagueStandDialog/messageText", colleague},
      {"objectiveText", {"lv86_objective"}}};
  for (const Language language : {Language::English, Language::Spanish})
    for (const auto& [path, keys] : labels) {
      const Ref<Label> label = Engine::Canvas().Find(path)->Get<Label>();
      for (const std::string& key : keys) {
        label->SetText(Localization::Shared().Of(language).GetString(key));
        EXPECT_GT(WordsOnLastLine(label->Layout()), 1)
            << key << " in " << language << " at " << path;
      }
    }
}

TEST_F(Level086, LeavingTheLevelSilencesWhatItPlays) {
  Play(R"(wait-until shown objectiveText within=6
          double-tap phone)");
  ASSERT_TRUE(Playing("phone-ring"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("phone-ring"));
}

// The cup's pictures set how many sips win. A cup with a single picture would be won before a
// sip, and one with more than ten would ask more sips than there are tricks.
TEST(Level086Template, ACupWithoutAPictureToEmptyOrWithTooManyIsRefused) {
  constexpr std::string_view kCup =
      "bobaTeaSprites=\"cupFull cupThreeQuarters cupHalf cupQuarter cupEmpty\"";
  const std::string_view cups[] = {
      "bobaTeaSprites=\"cupFull\"",
      "bobaTeaSprites=\"cupFull cupFull cupFull cupFull cupFull cupFull cupHalf cupHalf cupHalf "
      "cupHalf cupEmpty\""};
  for (const std::string_view cup : cups) {
    SCOPED_TRACE(cup);
    ErrorTrap errors;
    const ContentCopy content;
    const std::string file = ContentFile("levels/086/scene.xml");
    std::ifstream in(file);
    std::string scene{std::istreambuf_iterator<char>(in), {}};
    const size_t at = scene.find(kCup);
    ASSERT_NE(at, std::string::npos);
    scene.replace(at, kCup.size(), cup);
    std::filesystem::remove(file);
    std::ofstream(file) << scene;
    Session session{{}};
    EXPECT_ANY_THROW(LevelRun(session, 86));
    const std::vector<std::string> logged = errors.Take();
    ASSERT_FALSE(logged.empty());
    EXPECT_THAT(logged.front(), testing::HasSubstr("bobaTeaSprites holds"));
  }
}

}  // namespace
}  // namespace quandrel::playtest
