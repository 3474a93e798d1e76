/*
 * Turns quads and meshes into the vertices, indices and batches of one draw list. Each shape first
 * goes through AddIndices, which extends the last batch or starts another, and only then adds its
 * vertices, because indices are offset by the number of vertices already there. The public clip,
 * stencil, effects and additive are read as each shape is added, so they must be set beforehand.
 */
#include "engine/gpu/batcher.h"

namespace quandrel {
namespace {

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr uint16_t kQuad[]{0, 1, 2, 0, 2, 3};
// Vertices 0 to 3 are the inner corners and 4 to 7 the outer: two triangles fill the middle, and
// two more run along each side.
constexpr uint16_t kQuadWithFringe[]{0, 1, 2, 0, 2, 3, 4, 5, 1, 4, 1, 0, 5, 6, 2,
                                     5, 2, 1, 6, 7, 3, 6, 3, 2, 7, 4, 0, 7, 0, 3};
// Of the frame: a smaller opaque shape is not worth a draw call of its own.
constexpr float kLeastShareUnblended = 0.25f;

float Area(const Rect& rect) { return rect.Width() * rect.Height(); }
bool Holds(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

// True for quarter turns and mirror images as well, since their edges also run along the pixel
// grid.
bool IsUpright(const Affine& transform) {
  constexpr float kSlight = 1e-4f;
  return std::abs(transform.xAxis.y) + std::abs(transform.yAxis.x) < kSlight ||
         std::abs(transform.xAxis.x) + std::abs(transform.yAxis.y) < kSlight;
}

}  // namespace

Batcher::Batcher(DrawList& list, Vec2 frameSize) : _list(list) {
  list.Clear();
  list.size = frameSize;
}

// The colour comes out multiplied by its alpha: white at 0.5 packs to 128 in all four channels.
// Additive colours get an alpha of 0, so they add light and cover nothing.
Pixel Batcher::Pack(Color color) const {
  const float alpha = Clamp01(color.a);
  const auto byte = [alpha](float v) {
    return static_cast<uint8_t>(Clamp01(v) * alpha * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

void Batcher::AddQuad(const Region& region, const Affine& toPixels, const Rect& rect,
                      const Rect& uv, Color color, bool smooth) {
  const Pixel packed = Pack(color);
  if (packed == Pixel{}) return;
  const bool upright = IsUpright(toPixels);
  if (smooth && region.inkAtEdge && !upright)
    return AddSmoothQuad(region, toPixels, rect, uv, packed);

  const Rect bounds = toPixels.Bounds(rect), frame{{}, _list.size};
  const Rect shown = bounds.Intersection(clip);
  // The alpha of 255 also rules out additive colours. On a frame of 1920 by 1080, more than 518400
  // pixels must show.
  const bool opaque = region.opaque && !_inGroup && packed.a == 255 && stencil.texture == 0 &&
                      effects.dissolve == 0 && Area(shown) > Area(frame) * kLeastShareUnblended;
  // A quarter of a pixel inside the frame on each side. Pixel centres lie half a pixel in, so a
  // quad that reaches this far covers them all, and whatever was added before it is hidden and can
  // be dropped.
  const Rect pixelCenters = Rect::Around(frame.Center(), frame.Size() - Vec2{0.5f, 0.5f});
  if (opaque && upright && Holds(shown, pixelCenters)) {
    _list.Clear();
    _list.covered = true;
  }
  AddIndices(region.texture, opaque, bounds, kQuad);
  for (const Vec2 corner : kCorners)
    _list.vertices.push_back({toPixels * rect.At(corner), region.uv.At(uv.At(corner)), packed});
}

void Batcher::AddSmoothQuad(const Region& region, const Affine& toPixels, const Rect& rect,
                            const Rect& uv, Pixel color) {
  // Half a pixel as a share of the quad: 0.005 for a side of 100 pixels. The floor of 1 caps the
  // share at 0.5, where the inner corners meet in the middle, and avoids dividing by zero.
  const Vec2 halfPixel{0.5f / std::max(toPixels.xAxis.Length() * std::abs(rect.Width()), 1.f),
                       0.5f / std::max(toPixels.yAxis.Length() * std::abs(rect.Height()), 1.f)};
  const Rect inner{halfPixel, Vec2{1, 1} - halfPixel}, outer{-halfPixel, Vec2{1, 1} + halfPixel};
  AddIndices(region.texture, false, toPixels.Bounds(rect), kQuadWithFringe);
  for (const Vec2 corner : kCorners) {
    const Vec2 at = inner.At(corner);
    _list.vertices.push_back({toPixels * rect.At(at), region.uv.At(uv.At(at)), color});
  }
  // The outer corners get no colour, so the edge fades out towards them. Their texture coordinates
  // stop at the quad's own corners, so as not to reach past its part of the texture.
  for (const Vec2 corner : kCorners)
    _list.vertices.push_back({toPixels * rect.At(outer.At(corner)), region.uv.At(uv.At(corner))});
}

void Batcher::AddMesh(const Region& region, const Affine& toPixels,
                      std::span<const MeshVertex> vertices, std::span<const uint16_t> indices,
                      Color tint) {
  // The mesh is not measured. The whole frame stands in for its bounds, so under a different clip
  // it joins a batch only if neither clip cuts the frame.
  AddIndices(region.texture, false, {{}, _list.size}, indices);
  for (const MeshVertex& vertex : vertices) {
    const Vec2 uv = region.uv.At({Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)});
    _list.vertices.push_back({toPixels * vertex.position, uv, Pack(vertex.color * tint)});
  }
}

// Groups do not nest, as one flag marks them. EndGroup draws its quad over the clip as it then
// stands, so the narrowed clip must be in place again by that time.
void Batcher::BeginGroup(const Rect& bounds) {
  clip = clip.Intersection(bounds);
  _inGroup = true;
}

void Batcher::EndGroup(float alpha) {
  _inGroup = false;
  // Nothing was drawn aside, so there is nothing to put on the frame.
  if (_list.batches.empty() || !_list.batches.back().aside) return;
  _list.batches.push_back({.texture = Batch::kDrawnAside,
                           .clip = clip,
                           .firstIndex = static_cast<uint32_t>(_list.indices.size()),
                           .indexCount = std::size(kQuad)});
  for (const uint16_t index : kQuad) _list.indices.push_back(_list.vertices.size() + index);
  for (const Vec2 corner : kCorners) {
    const Vec2 point = clip.At(corner);
    // The shapes drawn aside keep their places in the frame, so a point at x 960 of 1920 reads the
    // texture at 0.5.
    _list.vertices.push_back(
        {point, {point.x / _list.size.x, point.y / _list.size.y}, Pack(kWhite.WithAlpha(alpha))});
  }
}

bool Batcher::Fits(const Batch& batch, uint32_t texture, bool opaque, const Rect& bounds) const {
  return batch.texture == texture && batch.opaque == opaque && batch.aside == _inGroup &&
         (batch.clip == clip || Holds(batch.clip.Intersection(clip), bounds)) &&
         batch.effects == effects && batch.stencil == stencil;
}

void Batcher::AddIndices(uint32_t texture, bool opaque, const Rect& bounds,
                         std::span<const uint16_t> indices) {
  // Only the last batch is tried, as joining an earlier one would change the drawing order.
  if (_list.batches.empty() || !Fits(_list.batches.back(), texture, opaque, bounds)) {
    const auto firstIndex = static_cast<uint32_t>(_list.indices.size());
    _list.batches.push_back({texture, opaque, clip, stencil, effects, _inGroup, firstIndex});
  }
  _list.batches.back().indexCount += indices.size();
  for (const uint16_t index : indices) _list.indices.push_back(_list.vertices.size() + index);
}

}  // namespace quandrel
