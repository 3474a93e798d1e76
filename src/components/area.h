#pragma once

#include "components/task_system.h"

namespace quandrel {

// An invisible shape that things are dropped on or held over. Points are world positions.
class Area : public Component {
 public:
  bool ContainsPoint(Vec2 point) const;
  bool ContainsPointInSelfOrChildren(Vec2 point) const;
  virtual bool ContainsPointInSelf(Vec2 point) const = 0;

  virtual bool IntersectionWith(Ref<Area> other) const = 0;
  // With any of them. A compound area answers by its children alone.
  template <class Shape>
  bool IntersectionWith(const Refs<Shape>& areas) const {
    return std::ranges::any_of(areas, [this](Ref<Area> area) { return PartsIntersect(area); });
  }

  Routine WaitForContainsPoint(Ref<Node> pointTransform) const;

  // A compound area is the union of its own shape and its children's.
  bool ContainsChildrenArea() const { return _containsChildrenArea; }
  const Refs<Area>& ChildrenAreas() const { return _childrenAreas; }
  void TryRemoveChildArea(Ref<Area> area);

  // When this finishes, the event is raised and the area hides itself.
  OPTIONAL_FIELD(Ref<LevelAction>, InteractAction);
  FIELD(Event<>, OnInteractActionFinish);

 protected:
  void OnLoaded() override;
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  bool PartsIntersect(Ref<Area> other) const;

  OPTIONAL_FIELD(Refs<Area>, _childrenAreas);
  bool _containsChildrenArea = false;
};

// The circle that fits its object's width, unless a radius is given.
class CircleArea : public Area {
 public:
  // In world units.
  float Radius() const;
  Vec2 Center() const;

  bool ContainsPointInSelf(Vec2 point) const override;
  bool IntersectionWith(Ref<Area> other) const override;
  using Area::IntersectionWith;

 private:
  FIELD(std::optional<float>, _radius);
};

// The upright box round its object's rectangle. A bound that is given replaces that side: it is
// in canvas units from the object's position, whatever the object's scale.
class RectangleArea : public Area {
 public:
  // In world units.
  Rect Box() const;
  float LeftPoint() const { return Box().min.x; }
  float RightPoint() const { return Box().max.x; }
  float TopPoint() const { return Box().max.y; }
  float BottomPoint() const { return Box().min.y; }
  float LeftBound() const { return Position().x - LeftPoint(); }
  float RightBound() const { return RightPoint() - Position().x; }
  float TopBound() const { return TopPoint() - Position().y; }
  float BottomBound() const { return Position().y - BottomPoint(); }

  // In canvas units.
  void SetBoundTop(float top) { _topBound = top; }
  void SetBoundBottom(float bottom) { _bottomBound = bottom; }
  void SetBoundLeft(float left) { _leftBound = left; }
  void SetBoundRight(float right) { _rightBound = right; }
  void SetBound(float top, float bottom, float left, float right);

  bool ContainsPointInSelf(Vec2 point) const override;
  bool IntersectionWith(Ref<Area> other) const override;
  using Area::IntersectionWith;

 private:
  FIELD(std::optional<float>, _topBound);
  FIELD(std::optional<float>, _bottomBound);
  FIELD(std::optional<float>, _leftBound);
  FIELD(std::optional<float>, _rightBound);
};

}  // namespace quandrel
