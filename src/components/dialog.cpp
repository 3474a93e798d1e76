/*
 * Each line runs as one routine that waits, fades the bubble in, waits again and fades it out. One
 * routine handle and one tween are kept, so a newer call cuts off the older one.
 */
#include "components/dialog.h"

namespace quandrel {

REGISTER_COMPONENT(Dialog);

void Dialog::OnLoaded() {
  if (!canvasGroup) canvasGroup = GetObject();
  canvasGroup->SetAlpha(0);
}

void Dialog::ShowDialog(TextKey key, float delay, float duration) {
  _showRoutine.Stop();
  _showRoutine = StartRoutine(ShowFor(std::move(key), delay, duration));
}

void Dialog::HideDialog() {
  // Without this, a line still waiting out its delay would appear after the hide.
  _showRoutine.Stop();
  _HideDialog();
}

Routine Dialog::ShowFor(TextKey key, float delay, float duration) {
  co_await Seconds(delay);
  _ShowDialog(std::move(key));
  co_await Seconds(duration);
  _HideDialog();
}

void Dialog::_ShowDialog(TextKey key) {
  dialogText->SetLanguageId(std::move(key));
  FadeTo(1);
}

void Dialog::FadeTo(float alpha) {
  _fade.Kill();
  _fade = Fade(canvasGroup, alpha, 0.25f);
}

}  // namespace quandrel
