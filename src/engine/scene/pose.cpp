// Where an object is: its rectangle, its local transform and its place in the world.
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/screen.h"

namespace quandrel {
namespace {

// Under a mirror, turning one way shows as turning the other.
float TurnSign(const Node& parent) {
  // Only a single mirrored axis reverses turning: a scale of (-1, 1) gives -1, while (-1, -1)
  // amounts to a half turn and gives 1.
  const Vec2 scale = parent.TotalScale();
  return scale.x * scale.y < 0 ? -1 : 1;
}

}  // namespace

Vec2 Object::AnchorPoint() const {
  return _parent ? _parent->LocalRect().At(_anchors.At(_pivot)) : Vec2{};
}

Vec2 Object::AnchorSpan() const {
  // Anchors that coincide add nothing, so the parent's size is not asked for. Anchors from 0.25 to
  // 0.75 under a parent 200 wide add 100.
  return _parent && _anchors.min != _anchors.max ? _parent->Size() * _anchors.Size() : Vec2{};
}

void Object::Moved() {
  InvalidatePose();
  World::Current().NoteChange();
}

void Object::InvalidatePose() {
  // LocalToWorld makes the parent's pose valid before the child's, so nothing under an invalid
  // object is valid and the walk can stop here.
  if (!_poseValid) return;
  _poseValid = false;
  for (const Ref<Object>& child : _children) child->InvalidatePose();
}

const Affine& Node::LocalToWorld() const {
  static const Affine canvasToWorld = Affine::From({}, 0, CanvasToWorld({1, 1}));
  Object& object = *_object;
  if (!object._poseValid) {
    const Affine& above = object._parent ? object._parent->LocalToWorld() : canvasToWorld;
    object._localToWorld = above * Affine::From(LocalPosition(), object._rotation, object._scale);
    object._poseValid = true;
  }
  return object._localToWorld;
}

Vec2 Node::WorldToLocal(Vec2 point) const { return LocalToWorld().Inverse() * point; }
Rect Node::WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }
Vec2 Node::Position() const { return LocalToWorld().origin; }

void Node::SetPosition(Vec2 position) {
  // A flattened parent has no point there; the object stays, and is whole when the parent grows.
  if (Parent()->LocalToWorld().Invertible()) SetLocalPosition(Parent()->WorldToLocal(position));
}

float Node::Rotation() const {
  const Object* parent = _object->_parent;
  // Under a parent mirrored on one axis and turned by 30, a local 10 shows as 20. SetRotation
  // reverses this: (20 - 30) * -1 = 10.
  return parent ? parent->Rotation() + TurnSign(*parent) * LocalRotation() : LocalRotation();
}

void Node::SetRotation(float degrees) {
  SetLocalRotation((degrees - Parent()->Rotation()) * TurnSign(*Parent()));
}

Vec2 Node::TotalScale() const {
  return _object->_parent ? _object->_parent->TotalScale() * Scale() : Scale();
}

void Node::SetParent(Ref<Node> parent) {
  // These are derived from the parent, so they are read while the old one is still in place.
  const Vec2 position = Position(), size = Size(), scale = TotalScale();
  const float rotation = Rotation();
  SetParentKeepingLocal(parent);
  const Vec2 above = parent->TotalScale();
  // Dividing by the new parent's scale keeps the total: 2 under a parent of 4 becomes 0.5. An axis
  // flattened to 0 can't be divided by, so the local scale stays.
  SetScale(
      {above.x == 0 ? Scale().x : scale.x / above.x, above.y == 0 ? Scale().y : scale.y / above.y});
  SetRotation(rotation);
  SetSize(size);
  SetPosition(position);
}

Vec2 Node::LocalPosition() const { return _object->AnchorPoint() + _object->_anchoredPosition; }
void Node::SetLocalPosition(Vec2 position) {
  SetAnchoredPosition(position - _object->AnchorPoint());
}
Vec2 Node::Size() const { return _object->AnchorSpan() + _object->_sizeDelta; }
void Node::SetSize(Vec2 size) { SetSizeDelta(size - _object->AnchorSpan()); }

Rect Node::LocalRect() const {
  // Local space has its origin at the pivot: a size of (100, 40) with pivot (0.5, 0) spans (-50,
  // 0) to (50, 40).
  const Vec2 size = Size(), min = -size * _object->_pivot;
  return {min, min + size};
}

float Node::LocalRotation() const { return _object->_rotation; }
Vec2 Node::Scale() const { return _object->_scale; }
Vec2 Node::AnchoredPosition() const { return _object->_anchoredPosition; }
Vec2 Node::SizeDelta() const { return _object->_sizeDelta; }
Vec2 Node::Pivot() const { return _object->_pivot; }
Rect Node::Anchors() const { return _object->_anchors; }

// As in the setters below, an equal value returns early, so that it neither invalidates poses nor
// counts as a change.
void Node::SetLocalRotation(float degrees) {
  if (_object->_rotation == degrees) return;
  _object->_rotation = degrees;
  _object->Moved();
}

void Node::SetScale(Vec2 scale) {
  if (_object->_scale == scale) return;
  _object->_scale = scale;
  _object->Moved();
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (_object->_anchoredPosition == position) return;
  _object->_anchoredPosition = position;
  _object->Moved();
}

void Node::SetSizeDelta(Vec2 delta) {
  if (_object->_sizeDelta == delta) return;
  _object->_sizeDelta = delta;
  _object->Moved();
}

void Node::SetPivot(Vec2 pivot) {
  if (_object->_pivot == pivot) return;
  _object->_pivot = pivot;
  _object->Moved();
}

// The size delta is kept, so the size changes: a delta of 100 is 100 wide at a point, but 300
// across the whole of a parent 200 wide.
void Node::SetAnchors(Rect anchors) {
  if (_object->_anchors == anchors) return;
  _object->_anchors = anchors;
  _object->Moved();
}

}  // namespace quandrel
