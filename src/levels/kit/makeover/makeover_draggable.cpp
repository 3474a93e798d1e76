/*
 * Lets one finger at a time carry one tool, then sends the tool home or leaves the release to a
 * subclass. A drag begins by claiming the shared `_inHand`, and later moves and the release count
 * only while that claim and the finger still match. LetGo gives up the claim and ends the sound,
 * vibration and effects, but moves nothing; GoHome does the moving.
 */
#include "levels/kit/makeover/makeover_draggable.h"

#include "components/player_object.h"
#include "engine/screen.h"
#include "platform/haptics.h"

namespace quandrel {

void MakeoverDraggable::OnLoaded() {
  MakePlayerObject(*this);
  startPos = AnchoredPosition();
  _homeSorting = GetSorting();
}

void MakeoverDraggable::OnBeginDrag(const PointerEvent& event) {
  _level = GetInParents<LevelHandlerBase>();
  // A refused pick never claims `_inHand`, so the rest of its gesture fails IsHeldBy and cannot
  // cost a heart.
  if (_inHand || !_level->IsInteractable()) return;
  _inHand = this;
  _finger = event.finger;

  SoundManager::PlayPickItemSound();
  if (_hasContinuousVibration) {
    Haptics::PlayLoop(HapticPreset::Medium);
  } else {
    Haptics::Play(HapticPreset::Selection);
  }
  SetSorting({SortingLayer::Drag, 0});
  Visual()->Show();
  Visual()->SetPosition(Screen::ToWorld(event.position) + _offset);
  Visual()->SetLocalRotation(rotateAngle);

  if (_sfx) _heldSound = SoundManager::PlaySfx(_sfx, true);
  if (_skeletalAnimator) _skeletalAnimator->PlayActionAnim();
  if (_heldEffect) _heldEffect->Play();
}

void MakeoverDraggable::OnDrag(const PointerEvent& event) {
  if (!IsHeldBy(event)) return;
  Visual()->SetPosition(Screen::ToWorld(event.position) + _offset);
  if (correctTool) OnCarry();
}

void MakeoverDraggable::OnEndDrag(const PointerEvent& event) {
  if (!IsHeldBy(event)) return;
  LetGo();
  if (correctTool) {
    OnRelease();
  } else {
    GoHome();
    droppedWrong.Raise();
    _level->DropWrongTool();
  }
}

void MakeoverDraggable::LetGo() {
  // Deactivating a tool also comes through here, so one that is not in hand must not end another's
  // hold or vibration.
  if (_inHand != Ref<MakeoverDraggable>(this)) return;
  _inHand = nullptr;
  if (_hasContinuousVibration) Haptics::Stop();
  _heldSound.Stop();
  if (_skeletalAnimator) _skeletalAnimator->PlayIdleAnim(false);
  if (_heldEffect) _heldEffect->Stop();
}

void MakeoverDraggable::GoHome() {
  SetAnchoredPosition(startPos);
  SetLocalRotation(0);
  SetSorting(_homeSorting);
  if (makeupTool) {
    makeupTool->Hide();
    makeupTool->SetAnchoredPosition({});
  }
}

Tween MakeoverDraggable::MoveTipTo(Vec2 point, float seconds) {
  // The tool's target is the point plus the tool's offset from its tip: with the tool at x 5, the
  // tip at 3 and the point at 10, the tool goes to 12.
  return Move(this, point + Position() - Eraser->Position(), seconds);
}

bool MakeoverDraggable::IsHeldBy(const PointerEvent& event) const {
  return _inHand && &*_inHand == this && event.finger == _finger;
}

Ref<Node> MakeoverDraggable::Visual() {
  if (makeupTool) return makeupTool;
  return this;
}

}  // namespace quandrel
