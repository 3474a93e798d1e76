/*
 * Plays bursts of icons that spread from a start point and fly to a target. Play takes an idle
 * pile from the pool, launches its icons one after another and hides the pile when the burst time
 * is up, which makes it idle again. Bursts that overlap each get a pile of their own.
 */
#include "shell/currency/currency_effect.h"

#include "engine/base/random.h"
#include "engine/content/template.h"
#include "shell/widgets/flourishes.h"

namespace quandrel {
namespace {

constexpr float kIconInterval = 0.05f;
// Icon i is finished at 0.05 * i + 1.75 seconds, so index 15 ends exactly at 2.5; a larger pile
// would be hidden before its last icons are done.
constexpr float kBurstSeconds = 2.5f;

}  // namespace

REGISTER_COMPONENT(CurrencyEffect);

void CurrencyEffect::OnCreate() {
  // Read before any burst, because Launch moves the icons away from these places.
  for (const Ref<Object>& icon : _pileOfCurrency->Children())
    _initialPos.push_back(icon->LocalPosition());
  _pileOfCurrency->Hide();
  _fxPool = {_pileOfCurrency};
}

Ref<Object> CurrencyEffect::TakePile() {
  const auto idle = std::ranges::find_if(_fxPool, [](auto& pile) { return !pile->IsActiveSelf(); });
  const Ref<Object> pile =
      idle != _fxPool.end() ? *idle : _fxPool.emplace_back(Clone(_pileOfCurrency, this));
  pile->Show();
  return pile;
}

void CurrencyEffect::Play(Ref<Node> target, Ref<Node> currencyTargetIcon, Action callback,
                          Action startCollect) {
  const Ref<Object> pile = TakePile();
  pile->SetPosition(_startPos);
  for (size_t i = 0; i < _initialPos.size(); ++i) {
    const Tween flight = Launch(pile->Children()[i], i, target->Position());
    if (i == 0 && startCollect) flight.OnComplete(startCollect);
  }
  if (currencyTargetIcon) {
    ScaleTo(currencyTargetIcon, 1.1f, 0.1f)
        .SetLoops(10, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetDelay(1.5f);
  }
  // The callback runs while the pile is still active, so a burst started from it takes another
  // pile.
  After(kBurstSeconds, [pile, callback] {
    if (callback) callback();
    pile->Hide();
  }).SetUnscaled();
}

Tween CurrencyEffect::Launch(Ref<Object> icon, size_t index, Vec2 target) {
  const float delay = kIconInterval * static_cast<float>(index);
  if (const Ref<Sway> sway = icon->GetInChildren<Sway>()) sway->offset = Random::Float(0, 1.5f);
  icon->SetLocalPosition({});
  icon->SetScale(0);
  MoveLocal(icon, _initialPos[index], 0.3f).SetDelay(delay).SetEase(Ease::OutBack);
  ScaleTo(icon, 1, 0.3f).SetDelay(delay).SetEase(Ease::OutBack);
  Rotate(icon, 0, 0.5f).SetDelay(delay + 0.7f).SetEase(Ease::Linear);
  ScaleTo(icon, 0, 0.05f).SetDelay(delay + 1.7f).SetEase(Ease::OutBack);
  return Move(icon, target, 0.8f).SetDelay(delay + 0.7f).SetEase(Ease::InBack);
}

}  // namespace quandrel
