// Pictures that a tool's tip rubs out or paints in.
#pragma once

#include <optional>
#include <span>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace quandrel {

// Goes on an Image. Once it has a tip, it stamps a round brush wherever that goes, held or not.
// A tip outside the picture brushes the nearest edge, so leave a clear margin a brush wide.
class EditableImage : public Component {
 public:
  void Init(Ref<Node> eraserRect);
  bool IsDone() const { return _totalPixelCount > 0 && ModifiedRatio() >= DoneRatio(); }
  // Reaches 1 when it is done.
  float Progress() const { return IsDone() ? 1 : ModifiedRatio() / DoneRatio(); }
  // Of all the picture's pixels, the clear ones included, unless `inkOnly` is set.
  float ModifiedRatio() const;

 protected:
  void OnLoaded() override;
  // What is on show: a copy of the picture, made when first needed and as sharp as the screen.
  Texture& GetTexture();

 private:
  struct Texel {
    int x = 0;
    int y = 0;
  };

  virtual void InitializeTexture(Bitmap& /*pixels*/) {}
  // Brushes a run of pixels that starts at that index, and tells how many it changed.
  virtual int ModifyRun(std::span<Pixel> run, size_t index) = 0;
  virtual float DoneRatio() const = 0;

  void LateTick() override;
  Texel GetTexturePosition(Vec2 localPoint) const;
  void ModifyLine(Vec2 from, Vec2 to);
  void ModifyCircle(Texel center);

  FIELD(int, _brushSize, 80);  // the radius, in the picture's pixels at full resolution
  // Counts only the pixels that are not clear to begin with, so that thin art such as a cobweb
  // reaches its share when what shows of it has been worked.
  FIELD(bool, inkOnly, false);

  Ref<Image> _sourceImg;
  Ref<Node> _eraserRect;
  std::optional<Vec2> _lastPos;
  int _radius = 0;  // in the copy's pixels
  int _totalPixelCount = 0;
  int _modifiedPixelCount = 0;
};

// Starts as drawn; the brush clears it.
class ErasableImage : public EditableImage {
  int ModifyRun(std::span<Pixel> run, size_t index) override;
  float DoneRatio() const override { return _clearedRatio; }

  FIELD(float, _clearedRatio, 0.12f);
};

// Starts clear; the brush paints the picture in.
class RevealableImage : public EditableImage {
 public:
  void RevealAll();

 private:
  void OnCreate() override { GetTexture(); }
  void InitializeTexture(Bitmap& pixels) override;
  int ModifyRun(std::span<Pixel> run, size_t index) override;
  float DoneRatio() const override { return _revealedRatio; }

  FIELD(float, _revealedRatio, 0.65f);

  std::vector<Pixel> _hiddenColors;
};

}  // namespace quandrel
