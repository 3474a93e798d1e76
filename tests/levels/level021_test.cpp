/*
 * Drives level 21 with scripted drags and taps, then checks what the scene shows. One test drops
 * things in the wrong place before the right one, one reads the hint popup as play advances, and
 * one skips during a losing move.
 */
#include "engine/render/label.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level021 : public LevelFixture<21> {};

// A strap dropped at 300,300 leaves the psycho struggling before the needle is used, but
// snooze-strapped after it.
TEST_F(Level021, TheHandsPointUntilTheyAreObeyedAndMissedThingsGoBackOn) {
  Play(R"(
    wait-until shown tutorialDragHand
    drag blouseShirt @300,300
    expect shown girlWithBlouse and hidden blouse and shown tutorialDragHand
    drag blouseShirt girlArea
    expect hidden tutorialDragHand
    drag crutch girlArea
    drag strap @300,300
    expect animation psycho struggle and hidden strapObj
    drag needle psychoArea
    drag strap @300,300
    expect animation psycho snooze-strapped
    drag strap girlArea
    drag wig @300,300
    expect animation oldManAnimator boogie and hidden wigObj
    drag wig girlArea
    wait-until shown tutorialTapHand
    tap locker
    expect hidden tutorialTapHand)");
}

TEST_F(Level021, TheHintMovesOnToTheTieAndEndsOnTheGround) {
  // Joins the text of visible labels only, so a popup that stays hidden yields the empty string
  // expected at the end.
  const auto hint = [] {
    GameplayManager::Instance()->Level()->ShowHint();
    const Ref<Object> popup = Engine::Canvas().Find("popupHint");
    std::string words;
    for (const Ref<Label>& label : popup->GetAllInChildren<Label>()) {
      if (label->IsActiveInHierarchy()) words += label->Text();
    }
    // Closed before returning, so the next call cannot read a popup left open by this one.
    popup->Hide();
    return words;
  };
  Play(R"(
    drag blouseShirt girlArea
    drag crutch girlArea
    drag needle psychoArea
    drag strap girlArea
    drag wig girlArea
    tap locker)");
  EXPECT_THAT(hint(), testing::HasSubstr("drag the taser"));
  Play("drag taser girlArea");
  EXPECT_THAT(hint(), testing::HasSubstr("guard's tie"));
  Play("drag tie girlArea\nwait-until shown groundKiller");
  EXPECT_EQ(hint(), "");
}

TEST_F(Level021, ASkipCallsOffTheCaptureThatIsUnderWay) {
  Play("drag curtain girlArea");
  GameplayManager::Instance()->Level()->ForceWin();
  // The wait comes first because a capture still running could lose the level seconds after the
  // skip.
  Play("wait 4\nexpect hidden loseBg and event level_complete and not event level_fail");
}

}  // namespace
}  // namespace quandrel::playtest
