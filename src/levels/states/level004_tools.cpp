#include "levels/states/level004_tools.h"

#include "core/ui_extensions.h"
#include "levels/kit/kit.h"

namespace quandrel::level004 {

REGISTER_COMPONENT(Level004_Holder);
REGISTER_COMPONENT(Level004_GlassBrush);
REGISTER_COMPONENT(Level004_Pliers);

void Level004_Holder::OnCreate() {
  _startPos = AnchoredPosition();
  _showPos = {-_startPos.x, _startPos.y};
}

Tween Level004_Holder::Bring(Ref<MakeoverDraggable> tool) {
  for (const Ref<MakeoverDraggable>& each : _tools) each->SetActive(each == tool);
  Show();
  // Half in, it would be a target half off the stage.
  SetBlocksHits(false);
  Fade(this, 1, 0.4f).SetUnscaled();
  return MoveAnchored(this, _showPos, 1).SetEase(Ease::OutQuad).SetUnscaled().OnComplete([this] {
    SetBlocksHits(true);
  });
}

// It fades as it goes, so that on a screen wider than the stage it is not seen waiting at the edge.
Tween Level004_Holder::TakeAway() {
  SetBlocksHits(false);
  Fade(this, 0, 0.6f).SetUnscaled();
  return MoveAnchored(this, _startPos, 1).SetEase(Ease::InQuad).SetUnscaled();
}

void Level004_GlassBrush::Init(Ref<FoamManager> shines, Ref<FoamManager> foam) {
  correctTool = true;
  _shines = shines;
  _foam = foam;
}

void Level004_GlassBrush::OnCarry() {
  _shines->SpawnFoam(Eraser->Position());
  _foam->WipeAround(Eraser->Position(), _wipeRadius);
}

void Level004_Pliers::Init(Ref<Node> targetRect, Refs<Object> screws) {
  correctTool = true;
  _targetRect = targetRect;
  _screws = std::move(screws);
}

void Level004_Pliers::OnRelease() {
  if (!UIExtensions::IsOverlaps(this, _targetRect)) return GoHome();
  StartRoutine(PullScrews());
}

// About four and a half seconds, with the level covered: no other tool can be let go meanwhile.
Routine Level004_Pliers::PullScrews() {
  _level->SetInteractable(false);
  co_await RealSeconds(0.1f);
  for (const Ref<Object>& screw : _screws) {
    co_await MoveTipTo(screw->Position(), 0.5f).SetUnscaled();
    co_await Grip();
    const Vec2 from = screw->Position() - Eraser->Position();
    const Tween drop =
        MoveAnchoredY(this, AnchoredPosition().y - 300, 1)
            .SetEase(Ease::InQuad)
            .SetUnscaled()
            .OnUpdate([this, screw, from] { screw->SetPosition(Eraser->Position() + from); });
    co_await drop;
    screw->Hide();
  }
  co_await MoveAnchored(this, startPos, 0.5f).SetUnscaled();
  GoHome();
  _level->SetInteractable(true);
  correctTool = false;
}

// A squeeze and a twist.
Routine Level004_Pliers::Grip() {
  Play(_gripSound);
  for (const float degrees : {-20.f, -10.f, -20.f}) {
    co_await RotateLocal(this, degrees, 0.1f).SetUnscaled();
  }
  co_await RotateLocal(this, 0, 0.2f).SetUnscaled();
}

}  // namespace quandrel::level004
