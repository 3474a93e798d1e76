/*
 * Draws a picture, a texture or plain colour in an object's rectangle, whole, in part, tiled,
 * swept or in nine slices, and lets the picture set the object's size. On loading, the dyes are
 * applied and the sides that content left free are worked out. FollowPicture remembers the size it
 * gave, so that SetSprite can tell whether the picture still decides it. Draw first finds the
 * picture's rectangle and the filled part of it, then picks one way of painting; sliced, tiled and
 * partly filled pictures all go through DrawCropped, which trims them to that part.
 */
#include "engine/render/image.h"

#include <array>

#include "engine/assets/dye_names.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace quandrel {
namespace {

constexpr int kMostTiles = 4096;

// Draws as much of a part as lies inside `shown`.
void DrawCropped(Painter& painter, const Surface& surface, const Rect& rect, const Rect& uv,
                 const Rect& shown, float zoom) {
  const Rect cropped = rect.Intersection(shown);
  if (cropped.Empty()) return;
  // Trims the texture by the same share as the rectangle, so that the picture is cut off rather
  // than squeezed: if the right half is cropped away, uv ends halfway too.
  const auto uvAt = [&](Vec2 point) {
    return uv.At({InverseLerp(rect.min.x, rect.max.x, point.x),
                  InverseLerp(rect.min.y, rect.max.y, point.y)});
  };
  painter.DrawPart(surface, cropped, {uvAt(cropped.min), uvAt(cropped.max)}, zoom);
}

// Where a ray from the middle of the unit square leaves it.
Vec2 OnUnitSquare(float degrees) {
  const Vec2 ray = Vec2{1, 0}.Rotated(degrees);
  // Dividing by twice the longer component puts that one on an edge: 0 degrees gives (1, 0.5) and
  // 45 degrees the corner (1, 1).
  return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::OnLoaded() {
  if (tileScale <= 0 || sliceScale <= 0) throw FieldError("a scale must be more than 0");
  if (!_art) return;
  DyeNames taken;
  taken.AddThoseOf(_art);
  taken.Require(_dye);
  _art = _art.Dyed(_dye);
  if (_fromOrigin) SetPivot(_art.Origin());

  const Vec2 native = _art.Size(), given = SizeDelta(), stretch = Anchors().Size();
  // A side is free if content gave it no size and the anchors do not stretch it.
  const bool freeWidth = given.x == 0 && stretch.x == 0;
  const bool freeHeight = given.y == 0 && stretch.y == 0;
  const bool keepsAspect = !tiled && _art.Slice() == SliceBorders{} && stretch == Vec2{};
  if (freeWidth && freeHeight) {
    FollowPicture(1);
  } else if (keepsAspect && (freeWidth || freeHeight)) {
    // The side that is given sets the scale for both: a 200 by 100 picture given a width of 50 is
    // scaled by 0.25 and becomes 50 by 25.
    FollowPicture(freeHeight ? given.x / native.x : given.y / native.y);
  } else {
    // Tiled, sliced or stretched pictures do not keep their aspect, so a free side takes its
    // natural length and the other stays as given.
    const Vec2 natural = native * (tiled ? tileScale : sliceScale);
    SetSizeDelta({freeWidth ? natural.x : given.x, freeHeight ? natural.y : given.y});
  }
}

void Image::FollowPicture(float scale) {
  SetSize(_art.Size() * scale);
  _pictureScale = scale;
  // Read back after SetSize, as SetSprite compares it with SizeDelta, which need not equal the
  // size itself.
  _sizeFromPicture = SizeDelta();
}

void Image::SetSprite(const Sprite& sprite) {
  World::Current().NoteChange();
  _art = sprite.Dyed(_dye);
  if (!_art) return;
  if (_fromOrigin) SetPivot(_art.Origin());
  // If the size has been changed since the picture last set it, the new picture is fitted into the
  // size as it stands.
  if (SizeDelta() == _sizeFromPicture && Anchors().Size() == Vec2{}) FollowPicture(_pictureScale);
}

void Image::SetDyes(const Dyes& dyes) {
  _dye = _dye.Merged(dyes);
  _art = _art.Dyed(_dye);
}

void Image::SetNativeSize() {
  if (_art) FollowPicture(1);
}

Texture& Image::MakeEditable() {
  _texture = std::make_shared<Texture>(_art.Pixels());
  return *_texture;
}

Rect Image::PictureRect() const {
  const Rect rect = LocalRect();
  const Vec2 native = _art.Size();
  if (!preserveAspect || !_art) return rect;
  // The tighter side decides: 200 by 100 in a square of 100 is scaled by 0.5 to 100 by 50.
  const Vec2 size = native * std::min(rect.Width() / native.x, rect.Height() / native.y);
  // Laid out round the pivot, which is the local origin, so the pivot also decides where the spare
  // room goes. In the middle it is shared evenly; at the left edge it is all on the right.
  return {-size * Pivot(), size - size * Pivot()};
}

SliceBorders Image::DrawnBorders() const {
  const SliceBorders slice = _art.Slice();
  if (slice == SliceBorders{} || _texture || tiled || preserveAspect) return {};
  // Borders that do not fit shrink together, so that round corners stay round.
  const Vec2 size = Size();
  // One scale serves both directions. Borders of 30 and 30 in a width of 30 are halved to 15 each,
  // and the top and bottom borders are halved with them.
  float scale = sliceScale;
  if (slice.left + slice.right > 0) scale = std::min(scale, size.x / (slice.left + slice.right));
  if (slice.top + slice.bottom > 0) scale = std::min(scale, size.y / (slice.top + slice.bottom));
  return {slice.left * scale, slice.top * scale, slice.right * scale, slice.bottom * scale};
}

void Image::Draw(Painter& painter) const {
  const Rect rect = PictureRect();
  if (rect.Empty() || fillAmount <= 0) return;
  const Rect shown = FilledPart(rect);
  // The order of these cases matters. A partial sweep comes first and stretches the picture over
  // the fan, whether it is tiled or sliced or not. A full sweep is drawn like any unfilled
  // picture.
  if (fillAmount < 1 && (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise)) {
    DrawSweep(painter, rect);
  } else if (!_art && !_texture) {
    painter.DrawSprite({}, shown);
  } else if (tiled || textureOffset != Vec2{}) {
    DrawTiles(painter, rect, shown);
  } else if (DrawnBorders() != SliceBorders{}) {
    DrawSliced(painter, rect, shown);
  } else if (fillAmount < 1) {
    DrawCropped(painter, GetSurface(), rect, {{0, 0}, {1, 1}}, shown, Zoom(rect.Size()));
  } else {
    painter.DrawSprite(GetSurface(), rect);
  }
}

float Image::Zoom(Vec2 drawnSize) const {
  return _art ? std::max(drawnSize.x / _art.Size().x, drawnSize.y / _art.Size().y) : 1;
}

Rect Image::FilledPart(const Rect& rect) const {
  if (fillAmount >= 1) return rect;
  switch (fill) {
    case ImageFill::Left: return {rect.min, rect.At({fillAmount, 1})};
    // At 0.25 this keeps x from 0.75 to 1 of the rectangle.
    case ImageFill::Right: return {rect.At({1 - fillAmount, 0}), rect.max};
    case ImageFill::Bottom: return {rect.min, rect.At({1, fillAmount})};
    case ImageFill::Top: return {rect.At({0, 1 - fillAmount}), rect.max};
    default: return rect;
  }
}

void Image::DrawSliced(Painter& painter, const Rect& rect, const Rect& shown) const {
  const SliceBorders drawn = DrawnBorders(), slice = _art.Slice();
  const Vec2 native = _art.Size();
  // Four points along the diagonal hold the cuts of both axes: cell takes x by column and y by
  // row, with row 0 at the bottom. The uv cuts use the borders' unscaled size, so a border of 20
  // in a picture 100 wide ends at 0.2 however wide it is drawn.
  const std::array<Vec2, 4> cuts{rect.min, rect.min + Vec2{drawn.left, drawn.bottom},
                                 rect.max - Vec2{drawn.right, drawn.top}, rect.max};
  const std::array<Vec2, 4> uvCuts{Vec2{0, 0}, Vec2{slice.left / native.x, slice.bottom / native.y},
                                   Vec2{1 - slice.right / native.x, 1 - slice.top / native.y},
                                   Vec2{1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      DrawCropped(painter, _art, cell(cuts), cell(uvCuts), shown, sliceScale);
    }
  }
}

void Image::DrawTiles(Painter& painter, const Rect& rect, const Rect& shown) const {
  const Vec2 tile = tiled && _art ? _art.Size() * tileScale : rect.Size();
  // Keeps only the fraction, from 0 up to 1, for negative offsets too: -0.25 becomes 0.75.
  const Vec2 phase{textureOffset.x - std::floor(textureOffset.x),
                   textureOffset.y - std::floor(textureOffset.y)};
  // The phase shifts the first tile out past the edge, so it adds to the number needed. A width of
  // 100 with tiles of 40 and a phase of 0.5 takes 3 columns, from -20 to 100.
  const float columns = std::ceil(rect.Width() / tile.x + phase.x);
  const float rows = std::ceil(rect.Height() / tile.y + phase.y);
  // Too many tiles are replaced by one stretched picture. Put as a negation, the test also catches
  // NaN, and a tile of no size gives an infinite count that ends up here.
  if (!(columns * rows <= kMostTiles)) return painter.DrawSprite(GetSurface(), rect);

  const auto corner = [&](float x, float y) { return rect.min + (Vec2{x, y} - phase) * tile; };
  for (float y = 0; y < rows; ++y) {
    for (float x = 0; x < columns; ++x) {
      DrawCropped(painter, GetSurface(), {corner(x, y), corner(x + 1, y + 1)}, {{0, 0}, {1, 1}},
                  shown, Zoom(tile));
    }
  }
}

// A fan from the middle to where the sweep starts, each corner that it passes, and where it ends.
void Image::DrawSweep(Painter& painter, const Rect& rect) const {
  // At most a middle, a start, four corners and an end: 7 vertices and 5 triangles. Fewer vertices
  // use the front of the list.
  static constexpr uint16_t kFan[]{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
  const float sweep = 360 * fillAmount;
  // The angles below only ever grow, so a clockwise fill begins at its far end and runs back to
  // fillStart.
  const float first = fill == ImageFill::Clockwise ? fillStart - sweep : fillStart;

  std::array<MeshVertex, 7> vertices;
  size_t count = 0;
  const auto add = [&](Vec2 uv) { vertices[count++] = {rect.At(uv), uv}; };
  add({0.5f, 0.5f});
  add(OnUnitSquare(first));
  // The first corner at or after the start; corners lie at 45 degrees and every 90 from there. A
  // clockwise half from 90 runs from -90 to 90 and passes the corners at -45 and 45, which makes 5
  // vertices and 3 triangles.
  const float firstCorner = 45 + 90 * std::ceil((first - 45) / 90);
  for (int i = 0; i < 4 && firstCorner + 90 * i < first + sweep; ++i)
    add(OnUnitSquare(firstCorner + 90 * i));
  add(OnUnitSquare(first + sweep));
  painter.DrawMesh(GetSurface(), std::span(vertices).first(count),
                   std::span(kFan).first(3 * (count - 2)));
}

}  // namespace quandrel
