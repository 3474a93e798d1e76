/*
 * Slides one message panel in and out. Both Show methods go through SlideIn, which marks the toast
 * as shown and puts up the blocker and the panel before it sets the text. Close runs the way back
 * and tells the caller only once the panel has gone. The tweens are unscaled, so the toast moves
 * even while game time stands still.
 */
#include "shell/toast.h"

namespace quandrel {
namespace {

constexpr float kAwayY = 630;
constexpr float kShownY = -1080;
constexpr float kSlideSeconds = 0.5f;
constexpr float kButtonPopSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(Toast);

void Toast::OnCreate() {
  Singleton::OnCreate();
  _closeButton->onClick.Add(this, [this] { Close(); });
}

void Toast::ShowToastClose(const TextKey& localizeId, std::string_view alterText, Action callback) {
  if (!localizeId && alterText.empty()) {
    if (callback) callback();
    return;
  }
  _closeCallback = std::move(callback);
  SlideIn(localizeId, alterText).OnComplete([this] {
    ScaleTo(_closeButton, 1, kButtonPopSeconds).SetUnscaled();
  });
}

void Toast::ShowToastNoClose(const TextKey& localizeId, std::string_view alterText) {
  if (localizeId || !alterText.empty()) SlideIn(localizeId, alterText);
}

void Toast::Close() {
  _blockRaycast->Hide();
  SlideTo(kAwayY).OnComplete([this] {
    _activeAndShown = false;
    // Back to no size, so that the next toast can pop its button in again and one without a button
    // shows none.
    _closeButton->SetScale(0);
    _panelRect->Hide();
    // Taken out before it runs, so that a callback which opens another toast does not wipe the
    // callback of the new one.
    if (const Action callback = std::exchange(_closeCallback, nullptr)) callback();
  });
}

Tween Toast::SlideIn(const TextKey& localizeId, std::string_view alterText) {
  _activeAndShown = true;
  _blockRaycast->Show();
  _panelRect->Show();
  if (localizeId) {
    _contentLocalizeText->SetLanguageId(localizeId);
  } else {
    _contentLocalizeText->SetPlainText(alterText);
  }
  return SlideTo(kShownY);
}

Tween Toast::SlideTo(float y) {
  KillTweens(_panelRect);
  return MoveAnchoredY(_panelRect, y, kSlideSeconds).SetUnscaled();
}

}  // namespace quandrel
