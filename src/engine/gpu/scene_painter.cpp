/*
 * Turns the graphics of a scene into quads and meshes in a draw list. Paint sets the transform,
 * tint, clip, mask and effects of one graphic, then has it draw itself by calling back into
 * DrawSprite, DrawPart, DrawMesh and DrawGlyph. Those read that state, drop what falls outside the
 * clip, choose a resolution from the size in pixels, and pass the texture region to the batcher.
 * They therefore depend on Paint having set the state for the current graphic.
 */
#include "engine/gpu/scene_painter.h"

#include "engine/render/mask.h"
#include "engine/screen.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/text/text_layout.h"

namespace quandrel {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr float kLargestGlyphPixels = 320;

// Clips are put on whole pixels here because glScissor takes integers: an edge at 10.7 becomes 11,
// where plain conversion would cut it to 10.
Rect Rounded(const Rect& rect) {
  return {{std::round(rect.min.x), std::round(rect.min.y)},
          {std::round(rect.max.x), std::round(rect.max.y)}};
}

float LargestScale(const Affine& transform) {
  return std::max(transform.xAxis.Length(), transform.yAxis.Length());
}

// Takes the more stretched direction, so that neither is short of pixels. A picture 100 units wide
// in a rectangle 200 wide, under an axis of length 1.5, gives 3. Flipped rectangles count by their
// absolute size.
float PixelsPerPictureUnit(const Sprite& sprite, const Affine& toPixels, const Rect& rect) {
  if (!sprite) return 1;
  return std::max(toPixels.xAxis.Length() * std::abs(rect.Width()) / sprite.Size().x,
                  toPixels.yAxis.Length() * std::abs(rect.Height()) / sprite.Size().y);
}

// The smallest level that is hardly enlarged. A small screen puts up with more, so that a picture
// that swells for a moment does not load four times the pixels.
int LevelFor(const Sprite& sprite, float pixelsPerUnit) {
  const float pixelsPerTexel =
      pixelsPerUnit * sprite.Size().x / sprite.PixelWidth(Resolution::Full);
  if (pixelsPerTexel > (IsSmallScreen() ? 0.72f : 0.55f)) return 0;
  int level = 1;
  // The limit halves with each level: 0.3 pixels per texel stays at level 1, 0.2 goes to level 2
  // and 0.1 to level 3, as far as the smallest level allows.
  for (float limit = 0.26f; pixelsPerTexel < limit && level < TextureCache::kSmallestLevel;
       limit /= 2)
    ++level;
  return level;
}

// Text at rest is made at its very size. While it grows or shrinks it shares a few sizes.
float RasterSize(float restingPixels, float shownPixels) {
  // Steps are half octaves, a factor of about 1.41. The 0.3 lets text grow by some 11% before it
  // needs the next step: at a ratio of 1.1 the result is 0 and the resting size serves, at 1.2 it
  // is 1. Shrinking stops at -4, a quarter of the resting size.
  const float halfOctaves = std::ceil(2 * std::log2(shownPixels / restingPixels) - 0.3f);
  const float size = restingPixels * std::exp2(std::max(halfOctaves, -4.f) / 2);
  return std::clamp(std::round(size * 4) / 4, 2.f, kLargestGlyphPixels);
}

}  // namespace

ScenePainter::ScenePainter(TextureCache& textures, DrawList& list, Vec2 frameSize,
                           const Affine& worldToPixels)
    : _textures(textures),
      _batcher(list, frameSize),
      _frame{{}, frameSize},
      _worldToPixels(worldToPixels) {}

void ScenePainter::Paint(const DrawItem& item) {
  const Graphic& graphic = *item.graphic;
  _toPixels = _worldToPixels * graphic.LocalToWorld();
  _tint = graphic.PaintTint();
  _tint.a *= item.alpha;
  _clip = item.clip ? Rounded(_worldToPixels.Bounds(*item.clip)).Intersection(_frame) : _frame;
  // A transform that flattens the graphic shows nothing and has no inverse, which EffectsOf may
  // need.
  if (_tint.a <= 0 || graphic.dissolve >= 1 || !_toPixels.Invertible()) return;
  if (_clip.Empty() || (item.clip && item.clip->Empty())) return;

  // The stencil is worked out once for a run of items under the same mask. The returns above leave
  // both the stencil and `_mask` alone, so the two stay in step.
  if (item.mask != _mask) _batcher.stencil = item.mask ? StencilOf(*item.mask) : Stencil{};
  _mask = item.mask;
  _batcher.clip = _clip;
  _batcher.effects = EffectsOf(graphic);
  _batcher.additive = graphic.additive;
  _batcher.BeginGraphic(&graphic);
  const bool fades = _tint.a < 1 && !graphic.additive;
  // Additive graphics and those at full alpha draw directly; the cast is tried only for the rest.
  const auto* figure = fades ? dynamic_cast<const SkeletonGraphic*>(&graphic) : nullptr;
  Guarded([&] { figure ? PaintAsOne(*figure) : graphic.Draw(*this); });
}

// Faded piece by piece, a figure would show its joints and the back of its hair through itself.
void ScenePainter::PaintAsOne(const SkeletonGraphic& figure) {
  const Rect bounds = _toPixels.Bounds(figure.PoseBounds());
  // The pieces are drawn at full alpha and the group is faded once. At 0.5, two overlapping pieces
  // faded singly would cover 0.75 where they meet; together they cover 0.5 throughout.
  const float alpha = std::exchange(_tint.a, 1);
  // Rounding moves an edge by at most half a pixel, so the extra pixel on each side keeps the
  // figure's rim inside.
  _batcher.BeginGroup(Rounded({bounds.min - Vec2{1, 1}, bounds.max + Vec2{1, 1}}));
  figure.Draw(*this);
  _batcher.EndGroup(alpha);
}

Effects ScenePainter::EffectsOf(const Graphic& graphic) const {
  Effects effects{.greyscale = Clamp01(graphic.greyscale), .dissolve = Clamp01(graphic.dissolve)};
  if (graphic.flash > 0) effects.flash = graphic.flashColor.WithAlpha(Clamp01(graphic.flash));
  // Maps pixels back to the graphic's own units, so that the dissolve pattern moves and turns with
  // it.
  if (graphic.dissolve > 0) effects.noiseFromPixels = _toPixels.Inverse();
  return effects;
}

Stencil ScenePainter::StencilOf(const Mask& mask) {
  const Image& shape = *mask.Shape();
  const Sprite& sprite = shape.GetSprite();
  const Rect rect = shape.PictureRect();
  // Moves the origin to the rectangle's lower corner, so that the inverse gives points from zero
  // to its size. For a rectangle from (-50, -20) to (50, 20), the far corner becomes (100, 40).
  const Affine toPixels = _worldToPixels * shape.LocalToWorld() * Affine::From(rect.min);
  Stencil stencil{.fromPixels = toPixels.Inverse(),
                  .size = rect.Size(),
                  .middle = {{}, rect.Size()},
                  .middleUv = kWhole,
                  .soft = mask.soft,
                  .inverted = mask.inverted};
  float pixelsPerUnit = PixelsPerPictureUnit(sprite, toPixels, rect);
  // The middle is measured as drawn, its uv as in the picture. With a slice of 20 in a picture 80
  // wide, drawn 10 wide, the shape's first 10 units show the picture's first quarter.
  if (const SliceBorders drawn = shape.DrawnBorders(); drawn != SliceBorders{}) {
    const SliceBorders slice = sprite.Slice();
    const Vec2 native = sprite.Size();
    stencil.middle = {{drawn.left, drawn.bottom}, rect.Size() - Vec2{drawn.right, drawn.top}};
    stencil.middleUv = {{slice.left / native.x, slice.bottom / native.y},
                        {1 - slice.right / native.x, 1 - slice.top / native.y}};
    // Borders keep the slice scale however far the middle is stretched, so the resolution follows
    // them and not the whole rectangle.
    pixelsPerUnit = LargestScale(toPixels) * shape.sliceScale;
  }
  const Region& region = RegionOf(shape.GetSurface(), pixelsPerUnit);
  stencil.texture = region.texture;
  stencil.uv = region.uv;
  return stencil;
}

// Cuts against the item's own clip, not the current one, so a second call replaces the first and
// can't reach beyond the item's clip. A turned rectangle clips to its upright bounds.
void ScenePainter::ClipTo(const Rect& rect) {
  _batcher.clip = Rounded(_toPixels.Bounds(rect)).Intersection(_clip);
}

bool ScenePainter::IsVisible(const Affine& toPixels, const Rect& rect) const {
  const Rect shown = toPixels.Bounds(rect).Intersection(_batcher.clip);
  return shown.Width() > 0 && shown.Height() > 0;
}

// A texture takes precedence over a sprite. With neither, the white region lets the tint show as a
// plain colour.
const Region& ScenePainter::RegionOf(const Surface& surface, float pixelsPerUnit) {
  if (surface.texture) return _textures.OfTexture(*surface.texture);
  if (!surface.sprite) return _textures.White();
  return _textures.OfSprite(surface.sprite, LevelFor(surface.sprite, pixelsPerUnit));
}

void ScenePainter::DrawSprite(const Surface& surface, const Rect& rect, const Affine& placement,
                              Color tint) {
  const Affine toPixels = _toPixels * placement;
  if (tint.a <= 0 || !IsVisible(toPixels, rect)) return;
  // Fetched only after the visibility test, so that pictures out of sight ask nothing of the
  // cache.
  const Region& region = RegionOf(surface, PixelsPerPictureUnit(surface.sprite, toPixels, rect));
  _batcher.BeginPiece();
  _batcher.AddQuad(region, toPixels, rect, kWhole, tint * _tint, true);
}

void ScenePainter::DrawPart(const Surface& surface, const Rect& rect, const Rect& uv, float zoom) {
  if (!IsVisible(_toPixels, rect)) return;
  // The rectangle shows only the part within `uv`, so its size alone can't tell the picture's
  // scale; the caller supplies it as `zoom`.
  const Region& region = RegionOf(surface, LargestScale(_toPixels) * zoom);
  _batcher.AddQuad(region, _toPixels, rect, uv, _tint, false);
}

void ScenePainter::DrawMesh(const Surface& surface, std::span<const MeshVertex> vertices,
                            std::span<const uint16_t> indices) {
  if (indices.empty()) return;
  // Checked before any index is followed. Passing it also proves that there is a first vertex for
  // the bounds below.
  if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size())
    throw std::out_of_range("a mesh's indices do not make triangles of its vertices");

  Rect bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) bounds = bounds.Including(vertex.position);
  if (!IsVisible(_toPixels, bounds)) return;

  float area = 0, uvArea = 0;
  for (size_t i = 0; surface.sprite && i < indices.size(); i += 3) {
    const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                     &c = vertices[indices[i + 2]];
    area += std::abs(Cross(b.position - a.position, c.position - a.position));
    uvArea += std::abs(Cross(b.uv - a.uv, c.uv - a.uv));
  }
  const Vec2 native = surface.sprite.Size();
  // Both sums hold doubled triangle areas, so the factor cancels. A whole 100 by 50 picture spread
  // over 200 by 100 gives 40000 / (2 * 5000) = 4, hence a zoom of 2. Without a sprite, or with no
  // uv area, it is 1.
  const float zoom = uvArea > 0 ? std::sqrt(area / (uvArea * native.x * native.y)) : 1;
  const Region& region = RegionOf(surface, LargestScale(_toPixels) * zoom);
  _batcher.AddMesh(region, _toPixels, vertices, indices, _tint);
}

void ScenePainter::DrawGlyph(const GlyphQuad& glyph, float spread, Vec2 offset, Color color) {
  Affine toPixels =
      _toPixels *
      Affine::From(glyph.position + offset, glyph.rotation, {glyph.scale, glyph.scale}) *
      Affine::From({-glyph.width / 2, 0});
  // The glyph's real box is known only once it is fetched, so a generous one of three times its
  // size stands in.
  if (!IsVisible(toPixels, Rect::Around({}, Vec2{3, 3} * glyph.size))) return;

  const float shownPixels = glyph.size * LargestScale(toPixels);
  const float rasterPixels = RasterSize(glyph.size * Screen::PixelsPerCanvasUnit(), shownPixels);
  // A glyph of size 40 made at 80 pixels has 0.5 units per texel, so a spread of 3 units becomes 6
  // texels, held to at most half the raster size.
  const float unitsPerTexel = glyph.size / rasterPixels;
  const Region& region = _textures.OfGlyph(glyph.character, glyph.weight, rasterPixels,
                                           std::min(spread / unitsPerTexel, rasterPixels / 2));
  // From here on the transform takes texels, the measure of the region's box.
  toPixels = toPixels * Affine::From({}, 0, {unitsPerTexel, unitsPerTexel});
  // Level text at its own size is crisp when its baseline lies between two rows of pixels.
  if (toPixels.xAxis.y == 0 && std::abs(shownPixels - rasterPixels) < 0.15f)
    toPixels.origin.y = std::round(toPixels.origin.y);
  color.a *= glyph.alpha;
  _batcher.AddQuad(region, toPixels, region.box, kWhole, color * _tint, false);
}

}  // namespace quandrel
