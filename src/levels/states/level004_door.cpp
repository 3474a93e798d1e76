// The front door: zoomed into, mended with six tools in their order on two rails, where a wrong one
// costs a heart, then zoomed out of and painted.
#include "core/gameplay_manager.h"
#include "core/ui_extensions.h"
#include "engine/gpu/texture_cache.h"
#include "levels/kit/answer_mark.h"
#include "levels/states/level004.h"

namespace quandrel::level004 {

Routine Level004::FixTheDoor() {
  co_await ZoomIntoDoor();
  _bigDirtyDoor->Show();
  _smallRoomRect->Hide();
  _smallBrokenHole->Hide();
  _smallGluedHole->Show();
  // The rails take no touch until they are in: a tool half off the stage is no fair target.
  for (const Ref<Object>& rail : {_leftRail, _rightRail}) rail->SetBlocksHits(false);
  ShowPanel();
  co_await RealSeconds(1);
  for (const Ref<Object>& rail : {_leftRail, _rightRail}) rail->SetBlocksHits(true);

  _subState = DoorFixSubState::Pliers;
  _pliers->Init(_bigHole, _screws);
  Light(_pliers);
  co_await _pliers->Finished();
  co_await SwitchSubState(DoorFixSubState::Chainsaw);

  co_await Mend(_chainsaw, _chainsawHole, _bigHole, DoorFixSubState::Grind);
  co_await Mend(_grind, _grindHole, _chainsawHole, DoorFixSubState::Glue);
  co_await Mend(_glue, _glueHole, _grindHole, DoorFixSubState::SandPaper);
  co_await Mend(_sandpaper, _sandpaperHole, _glueHole, DoorFixSubState::PeepHole);

  _peepHole->Init(_peepHoleImg);
  Light(_peepHole);
  co_await _peepHole->Finished();
  Light(nullptr);
  LogFinishAction("peephole", StepType::Key_Step);
  _doorMended = true;
  UIExtensions::SetImageColorAlpha(_peepHoleImg, 1);
  HidePanel();
  // The rails and the hearts fade as they slide, never seen parked at the edges or behind the
  // title.
  for (const Ref<Object>& panel : {_leftRail, _rightRail, _heartBox}) {
    Fade(panel, 0, 0.5f).SetUnscaled();
  }
  co_await SwitchState(Level004State::DoorPaint);
}

// Over two seconds the room grows round the door until the door fills the space between the rails.
Routine Level004::ZoomIntoDoor() {
  // The room rushes by too fast to be worth loading again at more pixels, and they would take
  // megabytes: it keeps the sharpness it has.
  const Resolution sharpness = IsSmallScreen() ? Resolution::Half : Resolution::Full;
  _roomPicture->SetTexture(std::make_shared<Texture>(_roomPicture->GetSprite().Pixels(sharpness)));
  const float scale = DoorZoom(_railWidth, _doorWidth);
  co_await RoomTo(scale, -_holeInRoom * scale);
}

Routine Level004::RoomTo(float scale, Vec2 position) {
  const Tween zoom = Sequence().SetUnscaled().SetEase(Ease::InQuad);
  zoom.Append(ScaleTo(_smallRoomRect, scale, 2)).Join(MoveAnchored(_smallRoomRect, position, 2));
  co_await zoom;
}

Routine Level004::Mend(Ref<DragToEditTool> tool, Ref<RevealableImage> hole, Ref<Node> previousHole,
                       DoorFixSubState next) {
  hole->Show();
  tool->Init(hole);
  Light(tool);
  co_await tool->Finished();
  hole->RevealAll();
  previousHole->DestroyObject();  // its pixels take megabytes
  co_await SwitchSubState(next);
}

// The tool whose turn it is glows on its rail; the others do not.
void Level004::Light(Ref<MakeoverDraggable> tool) {
  for (const Ref<MakeoverDraggable>& each : DoorTools()) {
    each->Parent()->Find("glow")->SetActive(each == tool);
  }
}

std::vector<Ref<MakeoverDraggable>> Level004::DoorTools() const {
  return {_pliers, _chainsaw, _grind, _glue, _sandpaper, _peepHole};
}

// The door's tools are in the order of its steps.
Ref<MakeoverDraggable> Level004::DoorToolFor(DoorFixSubState step) const {
  const int index = static_cast<int>(step) - static_cast<int>(DoorFixSubState::Pliers);
  const auto tools = DoorTools();
  return index >= 0 && index < static_cast<int>(tools.size()) ? tools[index] : nullptr;
}

// The tool has gone home already: it shakes there under a cross.
void Level004::CrossOut(Ref<MakeoverDraggable> tool) {
  _wrongTool = tool;  // for her line, which names it
  if (HasResult() || !Hearts().AnyLeft()) return;
  _wrongCross->SetPosition(tool->Position());
  _crossPop.Kill();
  _crossPop = PopMark(*this, _wrongCross, 0.8f).SetUnscaled();
  ShakeRotation(tool, 0.5f, 25).SetUnscaled();
}

// Long enough to cover a double drop made in a hurry, short enough not to be noticed otherwise.
Routine Level004::PausePicks() {
  _picksPaused = true;
  co_await RealSeconds(1.6f);
  _picksPaused = false;
}

// One mistake left: that heart throbs until the level is decided.
void Level004::ThrobTheLastHeart() {
  if (_lastHeartBeat.IsActive()) return;
  _lastHeartBeat = ScaleTo(Hearts().NextToGo(), 1.3f, 0.35f)
                       .SetEase(Ease::InOutSine)
                       .SetLoops(-1, LoopType::Yoyo)
                       .SetUnscaled();
}

// The brush is armed at once; the bucket it stands in slides in once the room is back.
Routine Level004::PaintTheDoor() {
  _cleanDoor->Show();
  _paintBrush->Init(_cleanDoor);
  _bigDirtyDoor->DestroyObject();
  _smallRoomRect->Show();
  _paintBucketRect->Show();
  {
    const Tween zoom = Sequence().SetUnscaled().SetEase(Ease::OutQuad);
    zoom.Append(ScaleTo(_smallRoomRect, 1, 2)).Join(MoveAnchored(_smallRoomRect, {}, 2));
    co_await zoom;
  }
  _paintBucketRect->SetBlocksHits(false);
  MoveAnchored(_paintBucketRect, {-_bucketStart.x, _bucketStart.y}, 2)
      .SetEase(Ease::OutQuad)
      .SetUnscaled()
      .OnComplete([this] { _paintBucketRect->SetBlocksHits(true); });
  co_await _paintBrush->Finished();
  // The door is done: the knocks play off the clock, so a door painted at the last second wins.
  GameplayManager::Instance()->StopCountdown();
  _cleanDoor->RevealAll();
  _smallDirtyDoor->Hide();
  _paintBucketRect->SetBlocksHits(false);
  MoveAnchored(_paintBucketRect, _bucketStart, 2).SetEase(Ease::InQuad).SetUnscaled();
  Fade(_paintBucketRect, 0, 0.8f).SetUnscaled();
  co_await SwitchState(Level004State::Hall);
}

}  // namespace quandrel::level004
