#include "engine/base/files.h"
#include "engine/render/image.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level089 : public LevelFixture<89> {
 protected:
  // The picture that the hint shows now, which is then put away.
  std::string HintPicture() {
    game->Level()->ShowHint();
    const std::string art(
        Engine::Canvas().Find("popupHint/hintImg")->Get<Image>()->GetSprite().ShortName());
    Play("wait 1\ntap imageHintContinueBtn\nwait-until hidden popupHint");
    return art;
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The thing counts the moment it is held over the photo, and its place in the tray goes with it.
TEST_F(Level089, ARightThingIsTakenFromTheFingerBeforeItIsLetGo) {
  Play(R"(
    press candle
    move photoArea
    wait 0.1
    expect step correct_1 and hidden candle
    release)");
}

// For the 3.5 s that one photo takes to make way for the next, nothing is judged; a thing still
// held over the photo when the next has arrived is judged then. The count names the photo on the
// wall, not the one being answered.
TEST_F(Level089, BetweenPhotosNothingIsJudgedUntilTheNextHasArrived) {
  Play(R"(
    expect text objectiveText "Photo 1/5: what is missing?"
    drag candle photoArea
    expect text objectiveText "Photo 1/5: what is missing?"
    drag scissors photoArea
    expect not step wrong_2_6 and not step wrong_1_6
    press umbrella
    move photoArea
    expect not step correct_2
    wait-until step correct_2 within=3.5
    expect text objectiveText "Photo 2/5: what is missing?"
    release
    expect not step wrong_2_6)");
}

// Two wrong things grey two hearts and leave the level playing; the step names count from 1.
TEST_F(Level089, TwoWrongThingsLeaveTheLevelOpenAndGoBackToTheTray) {
  Play(R"(
    drag scissors photoArea
    drag teddyBear photoArea
    wait 1
    expect step wrong_1_6 and step wrong_1_10 and shown scissors
    drag candle photoArea
    wait 1
    expect step correct_1 and not event level_fail)");
}

// A wrong thing is seen tried where the answer belongs, and is back in the tray to be taken again.
TEST_F(Level089, AWrongThingIsTriedInThePhotoAndComesBackToTheTray) {
  Play(R"(
    press scissors
    move photoArea
    wait-until near standIn party/before/spot 30 within=1
    expect hidden scissors/picture and shown wrongMark
    release
    wait-until hidden standIn within=1.5
    expect shown scissors/picture
    drag scissors photoArea
    expect step wrong_1_6 2)");
}

// The number advances at the right answer, so a hint asked while the photos change already
// shows the next one's thing; at the last photo it stays on the last.
TEST_F(Level089, TheHintPictureIsThatOfThePhotoToBeAnswered) {
  EXPECT_EQ(HintPicture(), "icon:candle@500");
  Play("drag candle photoArea");
  EXPECT_EQ(HintPicture(), "icon:umbrella@500");
  Play(R"(
    wait 4
    drag umbrella photoArea
    wait 4
    drag bone photoArea
    wait 4
    tap rightArrow
    wait 0.8
    drag yarn photoArea
    wait 4
    press glasses
    move photoArea)");
  game->Level()->ShowHint();
  EXPECT_EQ(Engine::Canvas().Find("popupHint/hintImg")->Get<Image>()->GetSprite().ShortName(),
            "icon:glasses@500");
}

// A skip while a photo slides wins at once, and nothing of the level comes on after it.
TEST_F(Level089, ASkipWhileThePhotosChangeWinsWithoutAnotherComingOn) {
  Play("drag candle photoArea\nwait 0.3");
  game->SkipLevel();
  Play(R"(
    wait-until shown popupWin within=6
    expect event level_complete and not event level_fail and not step correct_2)");
}

// The time limit leaves a knowing player more than half of it, the closing included.
TEST_F(Level089, TheClockLeavesRoomForAKnowingPlayerAndTheEnding) {
  Play(ReadFile(ContentRoot() + "/levels/089/win.play").value());
  Play("wait-until shown popupWin within=6");
  EXPECT_GT(game->RemainingTime() * 2, game->GetPlayedTime());
  Play("expect event level_complete and not event level_fail");
}

}  // namespace
}  // namespace quandrel::playtest
