#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/gpu/draw_list.h"

namespace quandrel {

// Textures whose pixels have changed since the last frame was drawn.
struct Rewritten {
  std::vector<uint32_t> textures;
  bool all = false;
};

// A vertex that has moved less than this, in pixels, since it was drawn is drawn where it was.
inline constexpr float kLeastShownMove = 1.0f;
// A vertex whose colour has changed by less than this, in steps of 255 on every channel, is drawn
// in the colour that it was: a slow fade or glow draws about once for each step of this.
inline constexpr int kLeastShownShade = 3;

// Rectangles of pixels, from the bottom left, that drawing `next` where `shown` was drawn would
// change. A frame may keep a layer: what is drawn from one triangle on, drawn aside over nothing,
// or what is drawn before it, as a backdrop.
struct Damage {
  std::vector<Rect> under;  // by what is drawn before the layer's start, or by all if there is none
  std::vector<Rect> layer;  // by what is drawn from it on
  std::optional<size_t> layerStart;  // its first triangle in `next`; none if it is no longer there
  // Where a layer would start that held all that did not change but for small parts, if one would.
  std::optional<size_t> proposedStart;
  // Where a backdrop would end that held all that is drawn under the first change, if one would.
  std::optional<size_t> proposedEnd;
  std::vector<std::pair<size_t, float>> changed;  // triangles of `next`, and their areas

  bool Empty() const { return under.empty() && layer.empty(); }
  std::vector<Rect> All() const;
};

// None if `next` would look the same, the whole frame if their sizes differ. Vertices of `next`
// that have hardly moved take back their shown positions, so that slow motion draws nothing until
// it amounts to a visible step. `layerStart` is the first triangle of the layer in `shown`.
Damage FindDamage(DrawList& next, const DrawList& shown, const Rewritten& rewritten,
                  std::optional<size_t> layerStart = std::nullopt);

// Adds a rectangle to a few, joining it with those that it touches where one covers no more than
// both. Those left apart may overlap.
void AddRect(std::vector<Rect>& rects, Rect rect);

// Which tiles of the frame a layer covers wholly, so that what changes under them does not show.
class CoverMap {
 public:
  // From the alpha of the framebuffer that is bound, which holds the layer.
  void Read(Vec2 size);
  // Where the layer is drawn again, it may no longer cover, and may hold what it did not.
  void Uncover(std::span<const Rect> rects);
  // The parts of the rectangles that are not covered, in few rectangles.
  std::vector<Rect> Uncovered(std::span<const Rect> rects) const;
  // Where the layer holds anything, in few rectangles: over the rest it shows nothing, and
  // laying it over the frame there would cost a software rasteriser as much as anywhere.
  std::vector<Rect> Inked(Vec2 size) const;

 private:
  static constexpr int kTile = 32;

  // The parts of the rectangles whose tiles are not marked, in few rectangles.
  std::vector<Rect> Unmarked(std::span<const Rect> rects, const std::vector<bool>& marks) const;

  int _columns = 0;
  int _rows = 0;
  std::vector<bool> _covered;
  std::vector<bool> _blank;
};

// About how many pixels the triangles from `first` to before `end` cover inside the rectangles,
// counting each time that one covers another: what drawing them there costs a software rasteriser.
float PixelsCovered(const DrawList& list, size_t first, size_t end, std::span<const Rect> parts);

// Splits the batch that holds the triangle, so that one starts there. Gives that one's index.
size_t StartBatchAt(DrawList& list, size_t triangle);

}  // namespace quandrel
