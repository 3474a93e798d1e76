#pragma once

#include <memory>

#include "engine/render/graphic.h"
#include "engine/render/painter.h"

namespace quandrel {

// Where a filled image starts; the last two sweep round its middle from fillStart.
NAMED_ENUM(ImageFill, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

// A picture in the object's rectangle or, with no picture, plain colour. Unless content gives both
// a width and a height, the picture decides the size.
class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return _art; }
  // Keeps the dyes. If the old picture decided the size, the new one does, at the same scale.
  void SetSprite(const Sprite& sprite);
  void SetDyes(const Dyes& dyes);
  void SetNativeSize();

  // Shown in place of the picture while it is set.
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  // Shows a copy of the picture, a pixel to a canvas unit or so, whose pixels can be changed.
  Texture& MakeEditable();

  Surface GetSurface() const { return _texture ? Surface(*_texture) : Surface(_art); }
  // The part of the object's rectangle that the picture is stretched over.
  Rect PictureRect() const;
  // The borders that do not stretch, as drawn; all zero unless it is drawn in nine slices.
  SliceBorders DrawnBorders() const;

  void Draw(Painter& painter) const override;

  FIELD(bool, preserveAspect);
  FIELD(float, sliceScale, 1);  // of a nine-slice picture's borders

  FIELD(ImageFill, fill);
  FIELD(float, fillAmount, 1);
  FIELD(float, fillStart, 90);  // degrees anticlockwise from the right

  FIELD(bool, tiled);
  FIELD(float, tileScale, 1);
  // In whole pictures, which wrap round: as x grows the picture moves left, as y grows, down.
  FIELD(Vec2, textureOffset);

 protected:
  void OnLoaded() override;

 private:
  void FollowPicture(float scale);
  void DrawSliced(Painter& painter, const Rect& rect, const Rect& shown) const;
  void DrawTiles(Painter& painter, const Rect& rect, const Rect& shown) const;
  void DrawSweep(Painter& painter, const Rect& rect) const;
  Rect FilledPart(const Rect& rect) const;
  float Zoom(Vec2 drawnSize) const;

  OPTIONAL_FIELD(Sprite, _art);
  FIELD(Dyes, _dye);
  FIELD(bool, _fromOrigin);  // the picture's origin is the pivot

  std::shared_ptr<Texture> _texture;
  Vec2 _sizeFromPicture;  // the size that the picture last gave the object
  float _pictureScale = 1;
};

}  // namespace quandrel
