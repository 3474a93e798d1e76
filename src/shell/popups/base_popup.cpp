/*
 * Opens and closes popups with a scale and a fade that run together, calls the popup's actions
 * around them, and keeps a stack that gives each popup its drawing order. Show puts the popup on
 * the stack at once, while Close stops clicks at once but leaves hiding and the release of the
 * stack to the end of the fade. The tweens ignore the time scale, so popups still move while the
 * game is paused.
 */
#include "shell/popups/base_popup.h"

#include "core/sound/sound_manager.h"
#include "services/game_service_manager.h"
#include "shell/mrec_anchor.h"

namespace quandrel {

REGISTER_COMPONENT(BasePopup);

void BasePopup::Show() {
  _closing = false;
  SetActive(true);
  SetSortingOrder(PopupSortingOrder::CalculatingSortingOrder(this));
  if (container) {
    container->SetBlocksHits(true);
    container->SetScale(0);
  }
  ScaleContainer(1, Ease::OutBack);
  if (_openSound) SoundManager::PlaySfx(_openSound);
  if (openAction) openAction();
  FadeIn(openCompleteAction);
}

void BasePopup::Close() {
  if (!IsOpen()) return;
  _closing = true;
  if (closeAction) closeAction();
  if (container) container->SetBlocksHits(false);
  ScaleContainer(0, Ease::InBack);
  if (_closeSound) SoundManager::PlaySfx(_closeSound);
  FadeOut([this] { CloseAction(); });
}

void BasePopup::CloseAction() {
  _scaling.Kill();
  _fading.Kill();
  // The place is given up before the last callback, so a popup opened from there can take the same
  // order again.
  PopupSortingOrder::ReleaseStack(this);
  Hide();
  if (closeCompleteAction) closeCompleteAction();
}

void BasePopup::FadeIn(Action complete) {
  SetAlpha(0);
  FadeTo(1, Ease::OutBack, std::move(complete));
}

void BasePopup::FadeOut(Action complete) { FadeTo(0, Ease::InBack, std::move(complete)); }

// A fade replaces the last, callback and all, so a popup that is closed while it opens does not go
// on to show its advert.
void BasePopup::FadeTo(float alpha, Ease ease, Action complete) {
  _fading.Kill();
  // Starting from the present alpha lets a popup that is closed halfway through opening fade out
  // without a jump. The back easings run past their ends, hence the clamp.
  _fading =
      TweenValue(Alpha(), alpha, kDuration, [this](float value) { SetAlpha(Clamp01(value)); });
  _fading.SetEase(ease).SetUnscaled();
  if (complete) _fading.OnComplete(std::move(complete));
}

void BasePopup::ScaleContainer(float to, Ease ease) {
  _scaling.Kill();
  if (container) _scaling = ScaleTo(container, to, kDuration).SetEase(ease).SetUnscaled();
}

void BasePopup::ShowMrec() {
  if (GameServiceManager::IsCheat() || GameServiceManager::IsReviewMode()) return;
  ShowMrecAt(*_mrecAd);
}

bool BasePopup::RemoteSwitch(std::string_view key) {
  return GameServiceManager::RemoteConfigValue().Get(key).BoolValue();
}

// Takes over three of the popup's actions, replacing any set before, so it belongs ahead of Show.
// The advert waits for the end of the fade, and goes as soon as closing begins.
void BasePopup::ShowAdvertWhileOpen() {
  openAction = [this] { UseNoAdLayoutIf(GameServiceManager::IsCheat()); };
  openCompleteAction = [this] { ShowMrec(); };
  closeAction = GameServiceManager::HideMrec;
}

void BasePopup::UseNoAdLayoutIf(bool noAdvert) {
  if (!noAdvert) return;
  _panel->SetLocalPosition(_noAdPos->LocalPosition());
  // That of a popup underneath would cover this one's buttons.
  GameServiceManager::HideMrec();
}

void BasePopup::OnClick(Ref<Button> button, Action handler) {
  button->onClick.Add(this, std::move(handler));
}

void BasePopup::CloseOnClick(Ref<Button> button) {
  OnClick(button, [this] { Close(); });
  TakeAsWayOut(button);
}

Ref<Button> BasePopup::WayOut() const {
  for (const Ref<Button>& button : _waysOut) {
    // A way out may be hidden or disabled for now, so the first one that can be clicked at this
    // moment is given.
    if (button && button->IsActiveInHierarchy() && button->IsInteractable()) return button;
  }
  return nullptr;
}

void BasePopup::RevealAfter(float seconds, Ref<Node> hidden) {
  After(seconds, [hidden] { hidden->Show(); }).SetUnscaled();
}

Refs<BasePopup>& PopupSortingOrder::Stack() {
  static Refs<BasePopup> stack;
  // References that have become null are dropped on each access, so callers count and compare only
  // what is left.
  std::erase(stack, nullptr);
  return stack;
}

int PopupSortingOrder::CalculatingSortingOrder(Ref<BasePopup> popup) {
  constexpr int kStep = 10;
  Stack().push_back(popup);
  // The popup is already counted here: the first gets 10 and a second above it 20.
  return static_cast<int>(Stack().size()) * kStep;
}

bool PopupSortingOrder::AnyShown() {
  return std::ranges::any_of(Stack(), [](auto popup) { return popup && popup->IsActiveSelf(); });
}

Ref<BasePopup> PopupSortingOrder::Topmost() {
  const Refs<BasePopup>& stack = Stack();
  // The search runs from the back, where the latest popup lies, and passes over those no longer
  // open.
  const auto open = std::ranges::find_if(
      stack.rbegin(), stack.rend(), [](const Ref<BasePopup>& popup) { return popup->IsOpen(); });
  return open == stack.rend() ? nullptr : *open;
}

void PopupSortingOrder::ReleaseStack(Ref<BasePopup> popup) {
  if (!Stack().empty() && Stack().back() == popup) Stack().pop_back();
}

}  // namespace quandrel
