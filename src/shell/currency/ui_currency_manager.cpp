/*
 * Changes stored currency gradually, so that displays can follow it. A claim first shows the
 * reward panel, then counts the amount up and runs its callback; spending goes straight to Count
 * with a negative change.
 */
#include "shell/currency/ui_currency_manager.h"

#include "core/game_data_manager.h"
#include "engine/base/math.h"

namespace quandrel {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kShowSeconds = 2;
constexpr float kCountSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIReward);
REGISTER_COMPONENT(UICurrencyManager);

void UICurrencyManager::ClaimSingleCurrency(Currency currency, int value, Action callback) {
  // For any other currency nothing happens, and the callback does not run either.
  if (currency == Currency::Hint) StartTask(Claim(value, std::move(callback)));
}

void UICurrencyManager::SpendCurrency(Currency currency, int value) {
  Count(currency, -value, kCountSeconds);
}

Routine UICurrencyManager::Claim(int value, Action callback) {
  const Ref<UIReward> reward = _listRewards.at(0);
  _container->Show();
  reward->AmountTxt->SetText(std::to_string(value));
  reward->RewardIcon->SetNativeSize();
  reward->Show();
  ScaleTo(_rewardContainer, 1, kPopSeconds).SetEase(Ease::OutBack);

  co_await RealSeconds(kShowSeconds);
  _container->Hide();
  // Back to zero, so that the next claim can pop up from nothing.
  _rewardContainer->SetScale(0);
  reward->Hide();
  co_await Count(Currency::Hint, value, value < 2 ? 0 : kCountSeconds);
  if (callback) callback();
}

// By steps, not towards a total, so that nothing earned or spent meanwhile is lost.
Tween UICurrencyManager::Count(Currency currency, int change, float seconds) {
  // Adds only the whole units not yet counted: with a change of 5, reaching 2.7 adds 2 and
  // reaching 3.4 then adds 1. The cast cuts towards zero, so spending works alike.
  const auto countTo = [currency, counted = 0](float reached) mutable {
    const int step = static_cast<int>(reached) - counted;
    if (step == 0) return;
    counted += step;
    GameDataManager& data = *GameDataManager::Instance();
    data.UpdateUserCurrency(currency, AddClamped(data.GetUserCurrency(currency), step));
  };
  return TweenValue(0, static_cast<float>(change), seconds, countTo).SetUnscaled();
}

}  // namespace quandrel
