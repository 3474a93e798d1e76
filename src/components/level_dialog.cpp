#include "components/level_dialog.h"

namespace quandrel {
namespace {

constexpr float kFadeSeconds = 0.5f;
// A second: a bubble is large, and a fade that steps this often looks as smooth as one that draws
// every frame.
constexpr float kFadeSteps = 20;

}  // namespace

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
  _fadeTween = Fade(canvasGroup, alpha, kFadeSeconds).SetSteps(kFadeSteps);
}

}  // namespace quandrel
