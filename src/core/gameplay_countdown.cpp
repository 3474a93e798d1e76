// The level's clock.
#include "core/extended.h"
#include "core/gameplay_manager.h"
#include "core/level_handler_base.h"
#include "core/sound/sound_manager.h"
#include "services/game_service_manager.h"
#include "shell/popups/offer_popups.h"

namespace quandrel {
namespace {

constexpr int kHurrySeconds = 10;

}  // namespace

void GameplayManager::StartCountDown() {
  if (State == GameState::NONE || State == GameState::END) return;
  StopCountDown();
  _countdownRoutine = StartRoutine(CountDown());
}

void GameplayManager::StopCountDown() { _countdownRoutine.Stop(); }

void GameplayManager::StopCountdown() {
  State = GameState::END;
  StopCountDown();
}

void GameplayManager::ShowCountDownUI() { _countDownUI->Show(); }
void GameplayManager::HideCountDownUI() { _countDownUI->Hide(); }

void GameplayManager::GetMoreTime() {
  if (State == GameState::END) return;
  _remainDuration += _moreTimeSeconds;
  ShowRemainingTime();
  // A clock that the level holds, as in an intro, waits for the level.
  if (_countdownRoutine.IsRunning()) StartCountDown();
}

// "00:00" shows for a whole second, like every other time.
Routine GameplayManager::CountDown() {
  while (_remainDuration >= 0) {
    ShowRemainingTime();
    co_await Seconds(1);
    --_remainDuration;
    if (_remainDuration <= kHurrySeconds) PulseClock();
    if (_remainDuration == 0) co_await OfferMoreTime();
  }
  // A routine of its own, which a level that stops the clock just then cannot cut short.
  StartRoutine(LoseByTimeOut());
}

void GameplayManager::ShowRemainingTime() {
  _remainTimeText->SetText(Extended::FormatMmSs(_remainDuration));
}

void GameplayManager::PulseClock() {
  SoundManager::PlaySfx(_tikTokSfx);
  Sequence()
      .Append(ScaleTo(_remainTimeText, 1.1f, 0.25f))
      .Join(Tint(_remainTimeText, kRed, 0.25f))
      .Append(ScaleTo(_remainTimeText, 1, 0.25f))
      .Join(Tint(_remainTimeText, _backUpTextColor, 0.25f));
}

Routine GameplayManager::OfferMoreTime() {
  if (_addedMoreTime) co_return;
  if (!GameServiceManager::RemoteConfigValue().Get("enable_popupTimeOut").BoolValue()) co_return;
  _addedMoreTime = true;
  ShowRemainingTime();
  _popupTimeOut->Init([this] { GetMoreTime(); });
  _popupTimeOut->Show();
  co_await Until([this] { return !_popupTimeOut->IsActiveAndEnabled(); });
}

Routine GameplayManager::LoseByTimeOut() {
  State = GameState::END;
  _levelHandler->StopRoutines();
  SetInteractButtons(false);
  co_await Seconds(0.5f);
  _levelHandler->SetInteractable(false);
  Lose();
  _levelHandler->LogLevel(EventLog::Level_Fail, FailType::Time_Out);
}

}  // namespace quandrel
