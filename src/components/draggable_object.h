#pragma once

#include "components/area.h"
#include "engine/input/pointer.h"

namespace quandrel {

// Follows the pointer while it is held, over all else, and can go back when it is let go.
//
// The return starts one frame after the release. So in the frame of the release, and only then,
// a returning object is at the drop with neither IsDragging nor IsReturnPosition.
class DraggableObject : public Component, public DragHandler {
 public:
  bool IsDragging() const { return _isDragging; }
  bool IsReturnPosition() const { return _returnOriginalPositionTween.IsActive(); }
  // For one frame from the start of any drag, even one that is refused.
  bool Touched() const { return _touched.IsRaised(); }
  void SetTouched(bool touched) { touched ? _touched.Raise() : _touched.Clear(); }

  bool Interactable() const { return _interactable; }
  // Either way a return stops where it is. While false the object neither follows nor returns.
  void SetInteractable(bool newInteractable);
  // False lets go without judging the drop or raising OnStopDrag.
  void SetDragging(bool isDragging);
  // As soon as the object is active.
  OPERATION(ReturnToStart);
  // The local position at which the last drag began.
  Vec2 StartPosition() const { return _originalLocalPosition; }
  void SetStartPosition(Vec2 localPosition) { _originalLocalPosition = localPosition; }

  // Until it is held over the area; until it is in the area, held or not.
  Routine WaitForDragInto(Ref<Area> area);
  Routine WaitForDragDropInto(Ref<Area> area) { return area->WaitForContainsPoint(this); }

  void OnBeginDrag(const PointerEvent& event = {}) override;
  // Call it to force the drop of a held object.
  void OnEndDrag(const PointerEvent& event = {}) override;
  // One step toward the pointer.
  void _OnDrag();

  FIELD(Event<>, OnStartDrag);
  FIELD(Event<>, OnStopDrag);
  FIELD(Event<>, OnDragUpdate);
  FIELD(Event<>, OnReturnToStartPos);

  // A drop finishes the first of these whose area it is in.
  OPTIONAL_FIELD(Refs<LevelAction>, InteractAction);

  FIELD(bool, changeLayerWhenDrag, true);
  FIELD(bool, revertLayerWhenStopDrag, true);
  FIELD(SortingLayer, sortingLayerWhenDrag, SortingLayer::Drag);
  FIELD(int, sortingOrderWhenDrag, 400);

 protected:
  // An override calls this.
  void OnLoaded() override;

  FIELD(Vec2, _mouseOffset, 0, 0.25f);  // world units from the pointer
  FIELD(bool, _alwaysInBound, true);
  // The first action finishes when the object is dropped outside the area that it began in.
  FIELD(bool, _reverseInteract);
  FIELD(bool, _returnToStartPosition);
  FIELD(bool, _returnImmediately);
  FIELD(float, _returnSpeed, 1000);  // canvas units a second

 private:
  void Tick() override;

  void Lift();
  void PutDown();
  void RememberStartArea();
  void JudgeDrop();
  void ScheduleReturn();
  Routine Return();
  Routine ReturnOnceActive();

  FIELD(bool, _interactable, true);

  bool _isDragging = false;
  FrameFlag _touched;
  Vec2 _originalLocalPosition;
  std::optional<Sorting> _sortingBeforeLift;
  Ref<Area> _containInArea;
  RoutineHandle _returnRoutine;
  Tween _returnOriginalPositionTween;
};

}  // namespace quandrel
