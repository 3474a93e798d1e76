/*
 * Answers each finished step and each wrong tool with the thumb, and slides the tool panels in and
 * out. Both answers make the level non-interactive until the thumb calls back, and a wrong one
 * also takes a heart. OnCreate works out each panel's two places once, and the slides only move
 * between them.
 */
#include "levels/kit/makeover/makeover_level.h"

#include "platform/haptics.h"

namespace quandrel {

void MakeoverLevel::OnCreate() {
  for (const Ref<Object>& panel : _panels) {
    // An x anchor off the middle marks a side panel, which mirrors its x: waiting at {300, 40}, it
    // shows at {-300, 40}. Others mirror their y instead.
    const bool atSide = panel->Anchors().min.x != 0.5f;
    const Vec2 start = panel->AnchoredPosition();
    _slides.push_back({panel, start, start * (atSide ? Vec2{-1, 1} : Vec2{1, -1})});
  }
}

Routine MakeoverLevel::FinishStep() {
  LogFinishAction(GetStepName(), StepType::Key_Step);
  SoundManager::PlayCorrectItemSound();
  Haptics::Play(HapticPreset::Soft);
  SetInteractable(false);
  _handSign->ShowCorrect([this] { SetInteractable(true); });
  co_await Until([this] { return !_handSign->IsActiveSelf(); });
}

void MakeoverLevel::DropWrongTool() {
  if (_win || !HasHeartsLeft()) return;
  LogFinishAction(GetStepName(), StepType::Wrong_Step);
  SoundManager::PlayWrongItemSound();
  Haptics::Play(HapticPreset::Heavy);
  SetInteractable(false);
  // Hearts are counted when the thumb calls back, not now, so after the last one the level stays
  // non-interactive.
  _handSign->ShowWrong([this] { SetInteractable(HasHeartsLeft()); });

  _barHeart->LoseOne([this] {
    if (!HasHeartsLeft()) SetLose();
  });
}

void MakeoverLevel::ShowPanel() {
  for (const Panel& panel : _slides) PanelMove(panel, panel.showPos, Ease::OutQuad);
}

void MakeoverLevel::HidePanel() {
  for (const Panel& panel : _slides) {
    // A tool snatched from a leaving panel must not cost a heart.
    panel.object->SetBlocksHits(false);
    PanelMove(panel, panel.startPos, Ease::InQuad).OnComplete([panel] { panel.object->Hide(); });
  }
}

void MakeoverLevel::FadePanels(float seconds) {
  for (const Panel& panel : _slides) {
    panel.object->SetBlocksHits(false);
    Fade(panel.object, 0, seconds).SetUnscaled().OnComplete([panel] { panel.object->Hide(); });
  }
}

Tween MakeoverLevel::PanelMove(const Panel& panel, Vec2 to, Ease ease) {
  // Unscaled, so the panels still slide when game time is slowed or stopped.
  return MoveAnchored(panel.object, to, 1).SetEase(ease).SetUnscaled();
}

}  // namespace quandrel
