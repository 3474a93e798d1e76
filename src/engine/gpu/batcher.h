#pragma once

#include <array>

#include "engine/gpu/draw_list.h"
#include "engine/gpu/texture_cache.h"
#include "engine/render/painter.h"

namespace quandrel {

// Adds shapes, in pixels, to a draw list, in as few batches as their order allows.
class Batcher {
 public:
  Batcher(DrawList& list, Vec2 frameSize);

  // `uv` is a part of the region. `smooth` fades the edges of a turned quad over one pixel.
  void AddQuad(const Region& region, const Affine& toPixels, const Rect& rect, const Rect& uv,
               Color color, bool smooth);
  void AddMesh(const Region& region, const Affine& toPixels, std::span<const MeshVertex> vertices,
               std::span<const uint16_t> indices, Color tint);

  // The shapes that follow are another graphic's.
  void BeginGraphic(const Graphic* owner) {
    _list.graphics.push_back(static_cast<uint32_t>(_list.indices.size() / 3));
    _list.owners.push_back(owner);
  }

  // The shapes that follow are a picture of their own, which need not keep its place together with
  // those before it.
  void BeginPiece() { _list.pieces.push_back(static_cast<uint32_t>(_list.indices.size() / 3)); }

  // The shapes between these two, cut to `bounds`, are drawn aside and then faded as one.
  void BeginGroup(const Rect& bounds);
  void EndGroup(float alpha);

  // For the shapes that follow.
  Rect clip;
  Stencil stencil;
  Effects effects;
  bool additive = false;

 private:
  void AddSmoothQuad(const Region& region, const Affine& toPixels, const Rect& rect, const Rect& uv,
                     Pixel color);
  // The indices count from the first of the vertices that are added next.
  void AddIndices(uint32_t texture, bool opaque, const Rect& bounds,
                  std::span<const uint16_t> indices);
  bool Fits(const Batch& batch, uint32_t texture, bool opaque, const Rect& bounds) const;
  Pixel Pack(Color color) const;

  DrawList& _list;
  bool _inGroup = false;
};

}  // namespace quandrel
