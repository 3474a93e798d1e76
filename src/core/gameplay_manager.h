#pragma once

#include "core/object_pool.h"
#include "engine/audio/sound.h"
#include "engine/scene/singleton.h"

namespace quandrel {

class Area;
class BasePopup;
class Button;
class DebugPanelOptions;
class InteractBounder;
class Label;
class LevelHandlerBase;
class LocalizeText;
class PopupHint;
class PopupWarning;
class ResultPopup;
class TimeOfferPopup;

NAMED_ENUM(GameState, NONE, PLAYING, PAUSE, END);

// Runs one level in the level scene: builds it, counts its time down, gives help and ends it.
class GameplayManager : public Singleton<GameplayManager> {
 public:
  GameplayManager();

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
  // Its clock is running: the level is under way, past any opening that held it.
  bool IsCountingDown() const { return _countdownRoutine.IsRunning(); }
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
  void OnHUDChange(const DebugPanelOptions& options, std::string_view propertyName);
  void OnSpawnClickFx(Vec2 canvasPosition);

  int LevelId() const { return _levelId; }
  Ref<LevelHandlerBase> Level() const { return _levelHandler; }
  Ref<Object> TutHand() const { return _tutHand; }
  Ref<quandrel::InteractBounder> InteractBounder() const { return _interactBounder; }
  Ref<LocalizeText> ObjectiveLocalizeText() const;

  GameState State = GameState::NONE;
  Refs<Area> ListAreas;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Tick() override;
  void OnDeactivate() override;

  void BuildLevel();
  void ReadRemoteValues();
  void NoteLevelPlayed();
  void ShowResult(Ref<ResultPopup> popup);

  Routine CountDown();
  void ShowRemainingTime();
  void PulseClock();
  Routine OfferMoreTime();
  Routine LoseByTimeOut();

  void RewardWith(const char* adLocation, Action reward);
  void GrantRequestedTime();
  void AnswerPress();
  // Whether it showed an advert.
  bool CountTowardsAdBreak();

  OPTIONAL_FIELD(Ref<LevelHandlerBase>, _levelHandler);  // otherwise the current level is built
  FIELD(Ref<Object>, _levelContainer);

  FIELD(Ref<Object>, _topBar);
  FIELD(Ref<Button>, _backButton);
  FIELD(Ref<Button>, _settingButton);
  FIELD(Ref<Object>, _countDownUI);
  FIELD(Ref<Label>, _remainTimeText);
  FIELD(Ref<Label>, _objectiveText);
  FIELD(Sound, _tikTokSfx);

  FIELD(Ref<Object>, _bottomBar);
  FIELD(Ref<Button>, _moreTimeButton);
  FIELD(Ref<Button>, _hintButton);
  FIELD(Ref<Button>, _skipButton);
  FIELD(Ref<Label>, _moreTimeText);
  FIELD(Ref<Object>, _moreTimeAdIcon);
  FIELD(Ref<Object>, _hintAdIcon);
  FIELD(Ref<Object>, _skipLevelAdIcon);
  FIELD(int, _moreTimeSeconds, 60);

  FIELD(Ref<Object>, _tutHand);
  FIELD(Ref<Object>, _clickFxTemplate);
  FIELD(float, _clickFxRatio, 0.1f);  // seconds between two tap effects

  FIELD(Ref<PopupWarning>, _popupWarning);
  FIELD(Ref<ResultPopup>, _popupWin);
  FIELD(Ref<ResultPopup>, _popupLose);
  FIELD(Ref<TimeOfferPopup>, _popupTimeOut);
  FIELD(Ref<TimeOfferPopup>, _popupMoreTime);
  FIELD(Ref<PopupHint>, _popupHint);
  FIELD(Ref<BasePopup>, _popupPreHint);
  FIELD(Ref<BasePopup>, _popupSkip);
  FIELD(Ref<BasePopup>, _popupQuit);
  FIELD(Ref<BasePopup>, _popupSetting);

  Ref<quandrel::InteractBounder> _interactBounder;
  int _levelId = 1;

  // Times are in seconds.
  int _limitedTime = 0;
  int _remainDuration = 0;
  bool _addedMoreTime = false;
  RoutineHandle _countdownRoutine;
  Color _backUpTextColor;

  // Whether each help button opens its popup, or goes straight to an advert.
  bool _enablePopMoreTime = false;
  bool _enablePopupSkip = false;
  bool _enablePopupHint = false;

  int _adbreakInterval = 90;
  int _afkInterval = 25;
  float _adbreakTimeCount = 90;
  float _afkTimeCount = 0;

  ObjectPool<Object> _clickFxPool;
  double _nextClickFxTime = 0;
};

}  // namespace quandrel
