#pragma once

#include "engine/scene/singleton.h"

namespace quandrel {

class Area;
class InteractBounder;
class LevelHandlerBase;
class LocalizeText;

NAMED_ENUM(GameState, NONE, PLAYING, PAUSE, END);

// Runs one level in the level scene: builds it, counts its time down, gives help and ends it.
class GameplayManager : public Singleton<GameplayManager> {
 public:
  void Initialize();
  void StartLevel();
  void Win();
  void Lose();

  // Goes on from the time that is left, unless the level has ended.
  void StartCountDown();
  // Holds the clock, as during an intro.
  void StopCountDown();
  // Stops it for good: the state becomes END.
  void StopCountdown();
  void ShowCountDownUI();
  void HideCountDownUI();
  // The limit less the time left, so more time lowers it.
  int GetPlayedTime() const { return _limitedTime - _remainDuration; }
  int RemainingTime() const { return _remainDuration; }

  // Help that has been earned. None of these does anything once the level has ended.
  void GetMoreTime();
  void Hint();
  void SkipLevel();

  void SetInteractButtons(bool value);
  void OnHintButtonClick();
  void OnMoreTimeButtonClick();
  void OnSkipLevelClick();
  void OnQuitClick();
  void OnSettingClick();

  int LevelId() const { return _levelId; }
  Ref<LevelHandlerBase> Level() const;
  Ref<Object> TutHand() const;
  Ref<quandrel::InteractBounder> InteractBounder() const { return _interactBounder; }
  Ref<LocalizeText> ObjectiveLocalizeText() const;

  GameState State = GameState::NONE;
  Refs<Area> ListAreas;

 private:
  Ref<quandrel::InteractBounder> _interactBounder;
  int _levelId = 1;
  int _limitedTime = 0;
  int _remainDuration = 0;
};

}  // namespace quandrel
