#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace quandrel {

class Component;
class Object;

// From back to front. Drag is for what the player holds; System for adverts and prompts.
NAMED_ENUM(SortingLayer, Background, Default, Drag, Interface, Popup, Overlay, System);

// Objects are drawn by layer, then by order, then as the scene lists them. What an object leaves
// unset it takes from its parent.
struct Sorting {
  std::optional<SortingLayer> layer;
  std::optional<int> order;

  bool operator==(const Sorting&) const = default;
};

// A scene object or a component on one. Either way these operations act on the object, so
// `poster->Hide()` reads the same whatever `poster` is.
class Node : public Tracked {
 public:
  Object& GetObject() const { return *_object; }
  const std::string& Name() const;
  void SetName(std::string name);
  // The names from the scene down, for messages: "level/room/door".
  std::string Path() const;
  const std::string& Tag() const;
  void SetTag(std::string tag);

  // An object is shown, and its components run, only while it and all above it are active.
  bool IsActiveSelf() const;
  bool IsActiveInHierarchy() const;
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  // At the end of the frame, with everything on and under the object.
  void DestroyObject();

  // A paused object, and all under it, is drawn but gets no time: no ticks, routines or tweens.
  bool IsPaused() const;
  void SetPaused(bool paused);

  // Hierarchy. SetParent keeps the pose in the world; SetParentKeepingLocal the local values.
  Ref<Object> Parent() const;
  void SetParent(Ref<Node> parent);
  void SetParentKeepingLocal(Ref<Node> parent);
  const Refs<Object>& Children() const;
  bool IsSelfOrUnder(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  Ref<Object> AddChild(std::string name);
  // The least deep object of that name under this one, or none. "a/b" is b under a.
  Ref<Object> Find(std::string_view path) const;

  // Components, or none. The searches include this object and inactive ones, in scene order.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  Ref<T> GetInChildren() const;
  template <class T>
  Refs<T> GetAllInChildren() const;
  template <class T>
  Ref<T> Add();

  // The pivot in world units; the angle in degrees anticlockwise.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  // The object's scale times those above it: 1 when none of them is scaled.
  Vec2 TotalScale() const;
  const Affine& LocalToWorld() const;
  Vec2 WorldToLocal(Vec2 point) const;
  Rect WorldBounds() const;

  // The pivot in the parent's canvas units, from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  float LocalRotation() const;
  void SetLocalRotation(float degrees);
  Vec2 Scale() const;
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }

  // The rectangle. Anchors are fractions of the parent's rectangle; where they differ, the object
  // stretches with its parent and SizeDelta is what it adds.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 Size() const;
  void SetSize(Vec2 size);
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);
  Vec2 Pivot() const;
  void SetPivot(Vec2 pivot);
  Rect Anchors() const;
  void SetAnchors(Rect anchors);
  Rect LocalRect() const;

  // The object and all under it as a group: its opacity, whether it takes hits, where it is drawn.
  float Alpha() const;
  void SetAlpha(float alpha);
  bool BlocksHits() const;
  void SetBlocksHits(bool blocks);
  Sorting GetSorting() const;
  void SetSorting(Sorting sorting);
  void SetSortingOrder(int order);

 private:
  friend class Object;

  Object* _object = nullptr;
};

}  // namespace quandrel
