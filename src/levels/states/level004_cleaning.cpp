// The clean-up: one tool at a time comes in on the holder, and goes once its job is done.
#include "engine/screen.h"
#include "levels/states/level004.h"

namespace quandrel::level004 {

Routine Level004::CleanUp() {
  StartRoutine(ShowTheDragOnce(_featherDuster));
  co_await Clean(_featherDuster, _erasableWeb);
  co_await SwitchState(Level004State::WaterSpray);
  co_await WashTheGlass();
  co_await Clean(_mop, _erasableDirt);
  // The room stays in view until the floor is bare: the litter is seen to go, never found gone.
  const RoutineHandle sweep = StartRoutine(SweepAwayTheLitter());
  co_await SwitchState(Level004State::DoorFix);
  co_await sweep;
}

// The mop takes the mud; the banana, the socks and the paper go with one sweep of their own,
// slow enough to be watched.
Routine Level004::SweepAwayTheLitter() {
  constexpr float kSweep = 1.2f;
  Play(_sweepSound);
  const Tween sweep = Sequence().SetUnscaled();
  sweep
      .Append(MoveAnchored(_litter, _litter->AnchoredPosition() + Vec2{360, -40}, kSweep)
                  .SetEase(Ease::InOutQuad))
      .Insert(kSweep / 2, Fade(_litter, 0, kSweep / 2));
  co_await sweep;
  _litter->DestroyObject();
}

// A rubbed-out mess is destroyed, as its pixels take megabytes.
Routine Level004::Clean(Ref<DragToEditTool> tool, Ref<EditableImage> mess) {
  tool->Init(mess);
  _draggableObject->Bring(tool);
  co_await tool->Finished();
  mess->DestroyObject();
  _draggableObject->TakeAway();
}

// Wet, foam, scrub: then the glass is clean.
Routine Level004::WashTheGlass() {
  _revealableWet->Show();
  _sprayFaucet->Init(_revealableWet);
  _draggableObject->Bring(_sprayFaucet);
  co_await _sprayFaucet->Finished();
  _revealableWet->RevealAll();
  _draggableObject->TakeAway();
  co_await SwitchState(Level004State::FoamSpray);

  LayFoamFor(_foamSprayManager, 39);
  _glassCleaner->Init(_foamSprayManager);
  _draggableObject->Bring(_glassCleaner);
  co_await _glassCleaner->Finished();
  _draggableObject->TakeAway();
  co_await SwitchState(Level004State::FoamBrush);

  LayFoamFor(_brushManager, 80);
  _glassBrush->Init(_brushManager, _foamSprayManager);
  _draggableObject->Bring(_glassBrush);
  co_await _glassBrush->Finished();
  _draggableObject->TakeAway();
  for (const Ref<Node>& gone :
       {Ref<Node>(_foamSprayManager), Ref<Node>(_brushManager), Ref<Node>(_revealableWet)}) {
    Fade(gone, 0, 0.6f).SetUnscaled().OnComplete([gone] { gone->DestroyObject(); });
  }
  _cleanGlass->SetAlpha(0);
  _cleanGlass->Show();
  Fade(_cleanGlass, 1, 0.6f).SetUnscaled();
  co_await SwitchState(Level004State::DirtClean);
}

// Once the first tool is in its slot, a hand shows it being dragged out, until it is.
Routine Level004::ShowTheDragOnce(Ref<MakeoverDraggable> tool) {
  co_await RealSeconds(1);
  const Vec2 home = tool->Position();
  _dragTip->Show();
  co_await Until([tool, home] { return tool->Position() != home || !tool->correctTool; });
  _dragTip->Hide();
}

// The stage is always the same portrait shape, so this is the same on every screen.
void Level004::LayFoamFor(Ref<FoamManager> manager, int amount) {
  manager->maxAmount = AmountForAspect(amount, kStageSize.x / kStageSize.y);
}

}  // namespace quandrel::level004
