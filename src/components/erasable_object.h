#pragma once

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace quandrel {

// An image that a finger or a tool rubs away. Radii are in the picture's pixels, which are about
// a canvas unit each.
class ErasableObject : public Component {
 public:
  // Erases a disc round a world point, joined to the stroke's last point if there is one.
  // Returns how many pixels that newly erased.
  int Erase(Vec2 position, int radius);
  // The share of clear pixels, with those that were clear to begin with. Updated once a frame.
  float clearRate() const { return _clearRate; }
  bool IsErasedCompletely(float threshold) const { return _clearRate >= threshold; }
  bool initialized() const { return _texture != nullptr; }

  void FadeOutAndDisable(float duration);
  // Brings the whole picture back.
  void Reset();

  FIELD(bool, eraseByHand);
  FIELD(int, mouseEraserRadius, 10);
  FIELD(Color, transparentColor, 1, 1, 1, 0);
  OPTIONAL_FIELD(Ref<Image>, image);  // its own when left out

 protected:
  void OnLoaded() override;
  void OnStart() override { Reset(); }

 private:
  void Tick() override;
  // Pixels are counted from the bottom left. Nothing for a point that is off the picture.
  std::optional<Vec2> PixelAt(Vec2 position) const;
  int ClearLine(Vec2 from, Vec2 to, int radius);
  int ClearDisc(Vec2 center, int radius);

  std::shared_ptr<Texture> _texture;
  std::vector<bool> _deletedPixels;
  std::optional<Vec2> _lastPosition;
  int _clearPixels = 0;
  float _clearRate = 0;
};

}  // namespace quandrel
