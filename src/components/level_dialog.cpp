#include "components/level_dialog.h"

namespace quandrel {

REGISTER_COMPONENT(LevelDialog);

void LevelDialog::OnLoaded() {
  if (!canvasGroup) canvasGroup = GetObject();
  canvasGroup->SetAlpha(0);
}

void LevelDialog::ShowDialog(std::string_view message, float duration) {
  messageText->SetText(message);
  FadeTo(1);
  _hideLater = After(duration, [this] { HideDialog(); });
}

void LevelDialog::ShowUntilReplaced(std::string_view message) {
  messageText->SetText(message);
  FadeTo(1);
}

void LevelDialog::HideDialog() { FadeTo(0); }

void LevelDialog::FadeTo(float alpha) {
  _hideLater.Kill();
  _fadeTween.Kill();
  _fadeTween = Fade(canvasGroup, alpha, 0.5f);
}

}  // namespace quandrel
