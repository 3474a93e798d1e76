#pragma once

#include "engine/input/hit_test.h"
#include "engine/render/image.h"

// A mask hides part of what is under its object, and keeps the pointer off that part. An object
// with a `layer` of its own escapes the masks above it; one with only an `order` does not.
namespace quandrel {

// Shows its object, and all under it, only inside the upright box round a rectangle.
class RectMask : public Component, public HitFilter {
 public:
  Rect ShownWorldRect() const { return clipTo ? clipTo->WorldBounds() : WorldBounds(); }
  bool LetsThrough(Vec2 worldPoint) const override;
  Drawing DrawingRole() const final { return Drawing::RectMask; }

  // Whose rectangle, if not the object's own.
  OPTIONAL_FIELD(Ref<Object>, clipTo);
};

// Shows what is under its object only where the object's Image is opaque. Of several such masks
// above an object the nearest applies in full, and the others by their boxes.
class Mask : public Component, public HitFilter {
 public:
  Ref<Image> Shape() const { return Get<Image>(); }
  // By the picture's rectangle, as a graphic takes hits whether it is transparent or not.
  bool LetsThrough(Vec2 worldPoint) const override;
  Drawing DrawingRole() const final { return Drawing::Mask; }

  FIELD(bool, soft);      // fades with the picture's opacity, rather than cutting at one half
  FIELD(bool, inverted);  // cuts a hole
  FIELD(bool, showShape);

 protected:
  void OnLoaded() override;
};

}  // namespace quandrel
