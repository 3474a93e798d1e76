// A ghost plays a shell game with a girl and copies of her that it has made. Its hand covers the
// row, they are dressed alike and criss-cross, and the player picks the real girl by her tells:
// she stands on the floor and casts a shadow. In the last round the real one is not in the row at
// all: she has slipped behind the picture on the wall.
#pragma once

#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"

namespace quandrel {
class LocalizeText;
}

namespace quandrel::level056 {

class Level056;
class Level056_Question;

// The girl or one of the copies. She wears what each round dresses her in, and has her own
// button under her.
class Level056_Girl : public Component {
 public:
  bool isCorrect() const { return !fake; }
  int Index() const { return index; }
  void SetQuestion(Level056_Question* asked) { question = asked; }
  void SetIndexAfterShuffle(int slot) { index = slot; }

  void ShowButton();
  void HideButton();
  void UpdateSkin();
  void ShowCreepyFace();
  // Rings her for a moment: the one the player picked.
  void MarkPicked();

  FIELD(bool, fake);

 private:
  Routine WaitForSelect();
  const SkinNames& Parts() const;

  FIELD(Ref<MixAndMatchGraphic>, animator);
  FIELD(Ref<Object>, pickRing);
  FIELD(Ref<TouchableObject>, selectButton);
  FIELD(Ref<LocalizeText>, positionText);
  FIELD(std::vector<ListSkeletalSkin>, partsEachLevel);  // by the round's id
  FIELD(std::string, normalFace);
  FIELD(std::string, creepyFace);

  Level056_Question* question = nullptr;
  int index = 0;
  RoutineHandle selection;
  Tween ringPop;
};

// One round of the game, played once.
class Level056_Question : public Component {
 public:
  int ID() const { return id; }
  void SetLevelHandlerRef(Level056* level) { levelHandler = level; }

  void Show();
  void Hide();
  void Answer(Level056_Girl& answer, int slot);
  void HideButtons();
  // Ends the round where it stands: for a level that has been decided.
  void Stop();

  FIELD(bool, alwayLose);  // every pick loses: none in the row is the real girl

 private:
  Routine ShowQuestion();
  Routine HideQuestion();
  void ShuffleRandomly();
  void ShowDialog();
  void HideDialog();
  void ShowButtons();
  void ShowRefuseDialog();
  void HideRefuseDialog();
  void ShowWrongDialog(int slot);
  void HandCover() { ShowHand(handCoverAnimation); }
  void HandMove() { ShowHand(handMoveAnimation); }
  void HandDisappear() { ShowHand(handDisappearAnimation); }
  void ShowHand(Ref<Object> animation);
  Ref<Object> RefuseDialog() const;

  FIELD(int, id);
  FIELD(Refs<Object>, girlPositions);  // the slots, from one end of the row to the other
  FIELD(Refs<Level056_Girl>, girls);
  OPTIONAL_FIELD(Refs<Object>, leaving);  // who slips away under the hand as this round starts
  FIELD(Refs<Object>, refuseDialogAnimations);
  FIELD(Refs<Object>, wrongDialogAnimations);  // one a slot
  FIELD(Ref<LocalizeText>, dialogText);
  FIELD(Ref<Object>, dialogCanvasGroup);
  FIELD(Ref<Object>, handCoverAnimation);
  FIELD(Ref<Object>, handMoveAnimation);
  FIELD(Ref<Object>, handDisappearAnimation);
  FIELD(Sound, shuffleSound);

  Level056* levelHandler = nullptr;
  bool answered = false;
  int girlIndex = 0;
  RoutineHandle playing;
};

class Level056 : public Level {
 public:
  void Initialize() override;
  void StartLevel() override;
  void ForceWin() override;
  void ShowHint() override;
  Routine ShowWinEffect() override;
  Routine ShowLoseEffect() override;

  void OnAnswer(bool correct);
  void OnShowButton();
  SfxHandle Play(const Sound& sound, float delay = 0) { return sounds.Play(sound, delay); }
  // Won, lost, or out of time.
  bool Decided() const;
  // The key of the hint for the round being played, or for the last once all are answered.
  std::string HintKey() const;

 protected:
  void OnDeactivate() override { sounds.StopAll(); }

 private:
  Routine ShowIntro();
  void InitializeRoutines();
  Routine AfterAnswer();
  Routine WaitForRealGirl();

  FIELD(Refs<Level056_Question>, questions);
  FIELD(Ref<Object>, introCanvasGroup);
  FIELD(Ref<TouchableObject>, introCard);  // a tap on it starts the game
  FIELD(Ref<Object>, ghostWinDialog);
  FIELD(Ref<Object>, winImage);
  FIELD(Ref<Object>, loseImage);
  FIELD(Refs<Image>, scratchImgs);
  FIELD(Refs<Object>, handBloods);  // prints of paint
  FIELD(Ref<TouchableObject>, picture);
  FIELD(Ref<TouchableObject>, girl);
  OPTIONAL_FIELD(Refs<Object>, pictureTells);  // what shows of her behind it once it can move
  FIELD(Ref<Object>, pictureTip);              // shows the gesture when the picture is touched
  FIELD(Ref<Object>, pictureLead);  // the gesture, still, once the last round's hint is taken
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<Object>, steppedHands);  // the clips under these

  FIELD(std::vector<Sound>, ghostRefuseSounds);  // one a round
  FIELD(Sound, scratchSound);
  FIELD(Sound, screamSound);
  FIELD(Sound, interactSound);
  FIELD(Sound, hiddenGirlSound);
  FIELD(Sound, girlLaughSound);
  FIELD(Sound, mysterySound);
  FIELD(Sound, ghostAngrySound);
  FIELD(Sound, yesSound);
  FIELD(Sound, yesSoundFinal);
  FIELD(Sound, girlsReactCuteSound);

  bool hasResult = false;
  int currentQuestion = 0;
  RoutineHandle intro;
  LevelSounds sounds;
};

}  // namespace quandrel::level056
