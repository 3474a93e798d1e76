#pragma once

#include <vector>

#include "engine/assets/sprite.h"

// A frame as the GPU is given it. Positions are pixels from the bottom left.
namespace quandrel {

class Graphic;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Pixel color;  // with no alpha, it adds light

  bool operator==(const Vertex&) const = default;
};

// The picture through which a Mask shows things, stretched over `size` or drawn in nine slices.
struct Stencil {
  uint32_t texture = 0;  // 0 for no mask
  Rect uv;
  Affine fromPixels;  // to the picture's bottom left corner, in canvas units
  Vec2 size;
  Rect middle;    // the slice that stretches
  Rect middleUv;  // the same, as fractions of the picture
  bool soft = false;
  bool inverted = false;

  bool operator==(const Stencil&) const = default;
};

struct Effects {
  float greyscale = 0;
  Color flash = kClear;  // its alpha is the amount
  float dissolve = 0;
  Affine noiseFromPixels;  // so that what has dissolved moves with the object

  bool operator==(const Effects&) const = default;
};

// One draw call.
struct Batch {
  // The texture of the batch that puts on the frame what those before it have drawn aside.
  static constexpr uint32_t kDrawnAside = UINT32_MAX;

  uint32_t texture = 0;
  bool opaque = false;
  Rect clip;
  Stencil stencil;
  Effects effects;
  bool aside = false;  // drawn on a clear sheet of the frame's size
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;

  bool operator==(const Batch&) const = default;
};

struct DrawList {
  Vec2 size;
  bool covered = false;  // the first batch fills the frame, which then needs no clearing
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<uint32_t> graphics;      // the first triangle of each graphic's shapes
  std::vector<const Graphic*> owners;  // and that graphic, for telling what changed
  // The first triangle of each whole picture that a graphic places on its own, such as a bone's:
  // it may keep its place while others of the same graphic move.
  std::vector<uint32_t> pieces;

  void Clear() {
    covered = false;
    vertices.clear();
    indices.clear();
    batches.clear();
    graphics.clear();
    owners.clear();
    pieces.clear();
  }
  bool operator==(const DrawList&) const = default;
};

}  // namespace quandrel
