// The buttons round a level, the tap effect and the advert break for an idle player.
#include "components/player_object.h"
#include "core/game_data_manager.h"
#include "core/gameplay_manager.h"
#include "core/level_handler_base.h"
#include "core/ui_extensions.h"
#include "engine/input/input.h"
#include "publisher_sdk/messages/z_resource_log.h"
#include "services/game_service_manager.h"
#include "shell/popups/offer_popups.h"

namespace quandrel {

// The settings button is not among these, so it keeps its own state.
void GameplayManager::SetInteractButtons(bool value) {
  for (const Ref<Button>& button : {_moreTimeButton, _hintButton, _skipButton, _backButton})
    button->SetInteractable(value);
}

void GameplayManager::RewardWith(const char* adLocation, Action reward) {
  // The callback holds its own copy of the reward, because it may run after this call has
  // returned. An advert that was not watched to the reward gives nothing.
  GameServiceManager::ShowRewardedAdInGame(this, adLocation, _levelId, [reward](bool watched) {
    if (watched) reward();
  });
}

void GameplayManager::OnMoreTimeButtonClick() {
  _afkTimeCount = 0;
  if (State == GameState::END) return;
  // The level can end between the tap and the reward, so GrantRequestedTime tests the state again.
  const Action grant = [this] { GrantRequestedTime(); };
  if (!_enablePopMoreTime) return RewardWith("get_more_time", grant);
  _popupMoreTime->Init(grant);
  _popupMoreTime->Show();
}

void GameplayManager::GrantRequestedTime() {
  if (State == GameState::END) return;
  // Logged before the time is added, since GetPlayedTime is the limit less the time left. With a
  // limit of 120 and 30 left it gives 90; after adding 60 it would give 30.
  GameServiceManager::LogEvent("get_more_time",
                               {{"level", _levelId}, {"duration", GetPlayedTime()}});
  GetMoreTime();
}

void GameplayManager::OnHintButtonClick() {
  _afkTimeCount = 0;
  // This must come before the stock is touched: Hint does nothing after the end, and the player
  // would pay for it.
  if (State == GameState::END) return;
  const Ref<GameDataManager> store = GameDataManager::Instance();
  if (const int stock = store->GetUserCurrency(Currency::Hint); stock > 0) {
    // The call takes the new amount, not the change, so a stock of 1 is stored as 0.
    store->UpdateUserCurrency(Currency::Hint, stock - 1);
    publisher::ZResourceLog(publisher::FlowType::Sink, "gameplay", "hint", "ingame_hint", 1).Send();
    Hint();
  } else if (_enablePopupHint) {
    _popupPreHint->Show();
  } else {
    RewardWith("get_hint", [this] { Hint(); });
  }
}

void GameplayManager::Hint() {
  if (State == GameState::END) return;
  // Reset here as well as on the tap, because an advert may have come in between.
  _afkTimeCount = 0;
  LogDebug("Hint some thing");
  GameServiceManager::LogEvent(
      "use_hint", {{"level_id", fmt::format("id_{}", _levelId)}, {"duration", GetPlayedTime()}});
  _levelHandler->ShowHint();
}

void GameplayManager::OnSkipLevelClick() {
  if (State == GameState::END) return;
  if (_enablePopupSkip) return _popupSkip->Show();
  _afkTimeCount = 0;
  RewardWith("skip_level", [this] { SkipLevel(); });
}

void GameplayManager::SkipLevel() {
  if (State == GameState::END) return;
  _afkTimeCount = 0;
  // The level itself carries out the win, so this does not call Win directly.
  _levelHandler->ForceWin();
}

void GameplayManager::OnQuitClick() {
  _afkTimeCount = 0;
  _popupQuit->Show();
}

void GameplayManager::OnSettingClick() {
  _afkTimeCount = 0;
  _popupSetting->Show();
}

void GameplayManager::Tick() {
  const bool pressed = Input::PointerPressed();
  // Answered before the counting below, so a press on the player clears the idle time before it
  // can bring up an advert.
  if (pressed) AnswerPress();
  // CountTowardsAdBreak stands first so that it runs on every tick, pressed or not. HeldStill is
  // reached only without a press and without an advert.
  if (!CountTowardsAdBreak() && !pressed) HeldStill();
}

void GameplayManager::AnswerPress() {
  // Only a press on the player's object ends the idle time here. Elsewhere in the level it just
  // shows an effect, and with a gap of 0.1 seconds a press 0.05 seconds after the last effect
  // shows none.
  if (UIExtensions::IsPointerOverSceneObject(kPlayerTag)) {
    _afkTimeCount = 0;
  } else if (Time::Now() >= _nextClickFxTime && UIExtensions::IsPointerOverRect(_levelContainer)) {
    _nextClickFxTime = Time::Now() + _clickFxRatio;
    OnSpawnClickFx(UIExtensions::WorldToCanvasPosition(Input::PointerWorldPosition()));
  }
}

void GameplayManager::OnSpawnClickFx(Vec2 canvasPosition) {
  const Ref<Object> effect = _clickFxPool.Get();
  effect->SetLocalPosition(canvasPosition);
  // The effect goes back to the pool after one second, to be used again.
  After(1, [this, effect] { _clickFxPool.Release(effect); }).SetUnscaled();
}

bool GameplayManager::CountTowardsAdBreak() {
  // Both counts grow in every state, but only PLAYING lets them lead to an advert.
  _afkTimeCount += Time::Delta();
  _adbreakTimeCount += Time::Delta();
  // Both limits must be reached. The advert count starts at 90, so with intervals of 90 and 25 the
  // first break needs just 25 idle seconds, and the next one at least 90 seconds more.
  if (State != GameState::PLAYING || _afkTimeCount < _afkInterval ||
      _adbreakTimeCount < _adbreakInterval)
    return false;
  const Action restartCounts = [this] { _afkTimeCount = _adbreakTimeCount = 0; };
  // Cleared before the advert is asked for, so the next tick does not ask again. The same action
  // is handed over as the callback.
  restartCounts();
  GameServiceManager::ShowAdBreakInter(this, restartCounts);
  return true;
}

}  // namespace quandrel
