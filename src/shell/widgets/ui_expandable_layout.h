#pragma once

#include "engine/ui/button.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout.h"

namespace quandrel {

NAMED_ENUM(MovementDirection, Up, Down, Left, Right);

// A row or column of buttons that folds away behind an arrow. Its content has a layout group, a
// size fitter and a mask.
class UIExpandableLayout : public Component {
 public:
  // After elements have been shown or hidden.
  void UpdateRect() { StartTask(FitShownElements()); }
  void Expand() { SetExpanded(true); }
  void Collapse() { SetExpanded(false); }
  bool IsExpanded() const { return _isExpanded; }

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(UpdateRectOnceLaidOut()); }
  Routine UpdateRectOnceLaidOut();
  Routine FitShownElements();
  void SetExpanded(bool expanded);
  void PointArrow();
  float ContentLength(int elements) const;
  bool IsVertical() const { return _direction <= MovementDirection::Down; }
  Vec2 WithLength(Vec2 size, float length) const;

  FIELD(Ref<Object>, _arrow);  // drawn pointing up
  FIELD(Ref<Button>, _arrowButtonRect);
  FIELD(Ref<LayoutGroup>, _contentRect);
  FIELD(MovementDirection, _direction);  // where it grows to
  FIELD(int, _expandedMaxElement, 3);
  FIELD(int, _collapsedMinElement, 1);
  FIELD(float, _arrowBtnSize);
  FIELD(float, _overlapSize);
  FIELD(bool, _isExpanded, true);

  Ref<SizeFitter> _sizeFitter;
  float _elementSize = 0;
  Tween _resizing;
};

}  // namespace quandrel
