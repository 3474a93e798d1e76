/*
 * Keeps an advert's texts and picture in step with its source, and counts a rewarded advert down.
 * Activation starts both routines; the first asks the source four times a second and touches the
 * parts only when the answer has changed. The countdown ends by showing `_advertRewarded`, whose
 * active state is the proof of the reward.
 */
#include "platform/local/advert_view.h"

#include "engine/render/image.h"
#include "engine/render/label.h"

namespace quandrel {
namespace {

constexpr float kLanguageCheckSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(AdvertView);

void AdvertView::Promote(Source source) {
  _source = std::move(source);
  Redraw();
}

void AdvertView::OnActivate() {
  StartRoutine(KeepPromotionCurrent());
  if (_advertRewarded) StartRoutine(CountDownToReward());
}

Routine AdvertView::KeepPromotionCurrent() {
  while (true) {
    if (_source) Redraw();
    co_await RealSeconds(kLanguageCheckSeconds);
  }
}

void AdvertView::Redraw() {
  Promotion promotion = _source();
  if (promotion == _shown) return;
  _shown = std::move(promotion);
  if (_advertHeadline) _advertHeadline->SetText(_shown.headline);
  _advertLine->SetText(_shown.line);
  _advertCall->SetText(_shown.callToAction);
  _advertPicture->SetSprite(_shown.picture);
  _advertPicture->SetActive(static_cast<bool>(_shown.picture));
  _advertMascot->SetActive(!_shown.picture);
}

Routine AdvertView::CountDownToReward() {
  // With 3 seconds to wait and 2.4 left, the label reads 3 and the bar stands at 0.2.
  for (float left = _rewardSeconds; left > 0; left -= Time::UnscaledDelta()) {
    _secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    _rewardProgress->fillAmount = 1 - left / _rewardSeconds;
    co_await NextFrame();
  }
  _advertWaiting->Hide();
  _advertRewarded->Show();
  PunchScale(_advertRewarded, {0.12f, 0.12f}, 0.4f, 6);
}

}  // namespace quandrel
