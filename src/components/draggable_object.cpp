/*
 * Moves an object after the pointer, judges where it is dropped and may send it home. OnBeginDrag
 * only sets the state; the movement comes from Tick, which takes one step a frame while
 * _isDragging holds. Each release goes through SetDragging(false), which schedules Return for the
 * next frame, but only OnEndDrag judges the drop first. The sorting saved by Lift stays until
 * PutDown uses it up, so it can outlast several drags.
 */
#include "components/draggable_object.h"

#include "components/dynamic_sorting_order_graphic.h"
#include "components/interact_bounder.h"
#include "components/player_object.h"
#include "components/touchable_object.h"
#include "core/gameplay_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace quandrel {
namespace {

// At 60 frames a second a step covers 15 / 60, a quarter of the gap. From 1/15 of a second upward
// the clamp makes the step the whole gap, so a slow frame can't overshoot.
constexpr float kFollowRate = 15;  // gaps to the pointer closed in a second

// Both of these also serve outside the level scene, as in the workshop.
Refs<Area> AreasOf(const LevelAction& action) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  // This is a copy, so the filtering below leaves the manager's own list whole.
  Refs<Area> areas = game ? game->ListAreas : Engine::Canvas().GetAllInChildren<Area>();
  std::erase_if(areas, [&](Ref<Area> area) {
    return !area || !area->InteractAction || !area->InteractAction->Matches(action);
  });
  return areas;
}

Ref<InteractBounder> BounderOf(const Node& node) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  return game ? game->InteractBounder() : node.GetInParents<InteractBounder>();
}

}  // namespace

REGISTER_COMPONENT(DraggableObject);
REGISTER_COMPONENT(DynamicSortingOrderGraphic);

void DraggableObject::OnLoaded() {
  // Return divides by this speed.
  if (_returnSpeed <= 0) throw FieldError("returnSpeed must be more than 0");
  MakePlayerObject(*this);
  _originalLocalPosition = LocalPosition();
}

void DraggableObject::SetInteractable(bool newInteractable) {
  _interactable = newInteractable;
  if (!_interactable && revertLayerWhenStopDrag) PutDown();
  _returnOriginalPositionTween.Kill();
}

void DraggableObject::SetDragging(bool isDragging) {
  _isDragging = isDragging;
  if (!isDragging) ScheduleReturn();
}

Routine DraggableObject::WaitForDragInto(Ref<Area> area) {
  const Ref<DraggableObject> self = this;
  co_await Until([&] { return self->IsDragging() && area->ContainsPoint(Position()); });
}

void DraggableObject::OnBeginDrag(const PointerEvent&) {
  _touched.Raise();
  if (_reverseInteract) RememberStartArea();
  // Refusing a grab during the return keeps a point halfway home from being stored as the new
  // start position.
  if (_isDragging || IsReturnPosition() || !_interactable) return;
  if (changeLayerWhenDrag) Lift();
  _originalLocalPosition = LocalPosition();
  _isDragging = true;
  OnStartDrag.Raise();
}

void DraggableObject::Tick() {
  if (!_isDragging) return HeldStill();
  // It missed its release, having been hidden at the time, and would trail the pointer for good.
  if (_interactable && !Input::PointerHeld()) return SetDragging(false);
  _OnDrag();
}

void DraggableObject::_OnDrag() {
  if (!_interactable) return;
  _returnOriginalPositionTween.Kill();
  if (const Ref<TouchableObject> touchable = Get<TouchableObject>()) touchable->ResetState();

  Vec2 target = Lerp(Position(), Input::PointerWorldPosition() + _mouseOffset,
                     Clamp01(kFollowRate * Time::Delta()));
  // The target is clamped after the step, so the pointer may leave the field while the object
  // slides along its edge.
  if (const Ref<InteractBounder> bounder = BounderOf(*this); bounder && _alwaysInBound)
    target = bounder->GetClosestPositionInBound(target);
  SetPosition(target);
  OnDragUpdate.Raise();
}

void DraggableObject::OnEndDrag(const PointerEvent&) {
  if (!_isDragging) return;
  // The drop is judged while IsDragging is still true, and listeners to OnStopDrag then find it
  // false.
  JudgeDrop();
  SetDragging(false);
  OnStopDrag.Raise();
}

void DraggableObject::Lift() {
  const Sorting lifted{sortingLayerWhenDrag, sortingOrderWhenDrag};
  // An object picked up again before it was put down already has the lifted sorting. Saving that
  // would lose the real one.
  if (GetSorting() != lifted) _sortingBeforeLift = GetSorting();
  SetSorting(lifted);
}

// Only undoes a lift: an order that the template or the level gave the object stays.
void DraggableObject::PutDown() {
  if (const auto before = std::exchange(_sortingBeforeLift, std::nullopt)) SetSorting(*before);
}

void DraggableObject::RememberStartArea() {
  if (InteractAction.empty()) return;
  for (const Ref<Area>& area : AreasOf(*InteractAction.front())) {
    if (!area->ContainsPoint(Position())) continue;
    _containInArea = area;
    return;
  }
}

void DraggableObject::JudgeDrop() {
  if (_reverseInteract) {
    if (_containInArea && _containInArea->IsActiveSelf() &&
        !_containInArea->ContainsPoint(Position()))
      InteractAction.front()->Finish();
    return;
  }
  for (const Ref<LevelAction>& action : InteractAction) {
    const Refs<Area> areas = AreasOf(*action);
    // Only the first matching area counts for an action. If it is inactive or elsewhere, the next
    // action gets its turn.
    if (areas.empty() || !areas[0]->IsActiveSelf() || !areas[0]->ContainsPoint(Position()))
      continue;
    if (action->HaveRequirement()) {
      // A failed requirement doesn't end the search, so a later action can still take the same
      // drop.
      if (!action->Requirement->Passed()) continue;
      LogDebug("requirement pass");
    }
    action->Finish();
    return;
  }
}

void DraggableObject::ScheduleReturn() {
  if (!IsActiveInHierarchy()) return;
  _returnOriginalPositionTween.Kill();
  _returnRoutine.Stop();
  _returnRoutine = StartRoutine(Return());
}

Routine DraggableObject::Return() {
  co_await StartOfNextFrame();
  // The object may have been grabbed again or switched off during the frame that was waited.
  if (!_interactable || _isDragging) co_return;
  if (!_returnToStartPosition) {
    if (revertLayerWhenStopDrag) PutDown();
    co_return;
  }
  const auto arrive = [this] {
    // Cleared first, so that IsReturnPosition is already false for listeners to
    // OnReturnToStartPos.
    _returnOriginalPositionTween = {};
    PutDown();
    OnReturnToStartPos.Raise();
  };
  if (_returnImmediately) {
    SetLocalPosition(_originalLocalPosition);
    arrive();
  } else {
    // The duration follows the distance: 500 units at a speed of 1000 take half a second.
    const float seconds = Distance(LocalPosition(), _originalLocalPosition) / _returnSpeed;
    _returnOriginalPositionTween =
        MoveLocal(this, _originalLocalPosition, seconds).OnComplete(arrive);
  }
}

// ScheduleReturn does nothing for a hidden object, so this waits in a task until the object is
// active.
void DraggableObject::ReturnToStart() { StartTask(ReturnOnceActive()); }

Routine DraggableObject::ReturnOnceActive() {
  co_await Until([this] { return IsActiveInHierarchy(); });
  ScheduleReturn();
}

}  // namespace quandrel
