/*
 * Poses baked rigs on the CPU and hands the photos to PreviewBitmaps as one page. Both public
 * methods find the rig, dress a Skeleton in `wear`, bring it to a moment of an animation with
 * PlayUntil and let a Camera shoot it. The Camera paints the figure's pieces in their order, each
 * over the ones before, with colours premultiplied by alpha. Rig space has y up and bitmaps have y
 * down; PixelsToBox is where the two meet.
 */
#include "bake/pictures/rig_preview.h"

#include <fmt/format.h>

#include <map>

#include "bake/pictures/preview.h"
#include "engine/base/text.h"
#include "engine/skeleton/rig_library.h"
#include "engine/skeleton/skeleton.h"

namespace quandrel::bake {
namespace {

// Turns the kNone of a failed search into an error, so that callers can use the result as an index
// straight away.
template <class Part>
int Require(const std::vector<Part>& parts, std::string_view name, std::string_view kind) {
  const int index = IndexOf(parts, name);
  if (index == Rig::kNone) throw std::runtime_error(fmt::format("there is no {} '{}'", kind, name));
  return index;
}

RigAsset RequireRig(const std::string& name) {
  if (RigAsset rig = FindRig(name)) return rig;
  throw std::runtime_error(fmt::format("there is no rig '{}'", name));
}

// A word that parses as a dye is taken as one; any other must be the name of a skin, or Require
// throws. In "woman top=#c33" the first word is a skin and the second a dye.
Skeleton Dressed(const RigAsset& rig, std::string_view wear, const std::vector<int>& outerSkins) {
  std::vector<int> skins;
  Dyes dyes;
  for (std::string_view word : Words(wear)) {
    if (const auto dye = Dyes::Parse(word)) {
      dyes = dyes.Merged(*dye);
    } else {
      skins.push_back(Require(rig->skins, word, "skin"));
    }
  }
  Skeleton figure(rig);
  figure.Wear(skins, dyes, outerSkins);
  return figure;
}

// `seconds` counts from the start of the animation, not from the previous call: the animation is
// set anew each time and then advanced by the whole amount.
void PlayUntil(Skeleton& figure, const Rig::Animation& animation, float seconds) {
  figure.Track(0).Set({&animation});
  figure.Advance(seconds, [] { return true; });
  figure.SkipCrossFade();
}

Color ColorAt(const Bitmap& bitmap, int x, int y) {
  // Outside the bitmap all is clear, so Sample can ask for neighbours beyond the edge, and edges
  // fade out softly instead of repeating their last pixel.
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return kClear;
  const Pixel pixel = bitmap.At(x, y);
  return Color(pixel.r, pixel.g, pixel.b, pixel.a) * (1 / 255.f);
}

Color Sample(const Bitmap& bitmap, Vec2 point) {
  // Pixel centres lie at halves, hence the shift. For point.x = 2.75, x is 2 and `across` is 0.25,
  // which takes three quarters of pixel 2 and one quarter of pixel 3. Floor, unlike a cast, also
  // rounds down left of the bitmap.
  const int x = std::floor(point.x - 0.5f), y = std::floor(point.y - 0.5f);
  const float across = point.x - 0.5f - x, down = point.y - 0.5f - y;
  return Lerp(Lerp(ColorAt(bitmap, x, y), ColorAt(bitmap, x + 1, y), across),
              Lerp(ColorAt(bitmap, x, y + 1), ColorAt(bitmap, x + 1, y + 1), across), down);
}

// From the pixels of a bitmap, top row first, to the box that it fills.
Affine PixelsToBox(const Bitmap& bitmap, const Rect& box) {
  // Row 0 lies at the top of the box, and the negative scale leads down from there: with 200 rows
  // in a box 100 high, each row goes 0.5 lower.
  return Affine::From({box.min.x, box.max.y}, 0,
                      {box.Width() / bitmap.width, -box.Height() / bitmap.height});
}

// Draws figures without a graphics card.
class Camera {
 public:
  explicit Camera(float zoom) : _zoom(zoom) {}

  CaptionedBitmap Shoot(Skeleton& figure, const Rect& view, std::string name, std::string details) {
    // A tiny or empty view still gives a photo of at least one pixel each way, so PixelsToBox does
    // not divide by zero.
    Bitmap photo(std::max(1.f, view.Width() * _zoom), std::max(1.f, view.Height() * _zoom));
    const Affine toPhoto = PixelsToBox(photo, view).Inverse();
    for (const Skeleton::Piece& piece : figure.Pieces()) {
      // Pixels are kept by sprite id and fetched once for all shots. The id is enough as a key
      // because the zoom, and so the resolution, is fixed for the life of the Camera.
      Bitmap& pixels = _pixels[piece.sprite.Id()];
      if (pixels.Empty())
        pixels = piece.sprite.Pixels(_zoom > 0.6f ? Resolution::Full : Resolution::Half);
      // Read from right to left: from the sprite's pixels to the piece's box, by the piece's
      // transform into the figure, and from there to the photo.
      Paint(photo, pixels, toPhoto * piece.transform * PixelsToBox(pixels, piece.Box()),
            piece.color);
    }
    // This is where the rig's zero point falls in the view: with x from -50 to 150 it is 0.25.
    const Vec2 origin{InverseLerp(view.min.x, view.max.x, 0),
                      InverseLerp(view.min.y, view.max.y, 0)};
    return {std::move(photo), std::move(name), std::move(details), origin};
  }

 private:
  static void Paint(Bitmap& photo, const Bitmap& pixels, const Affine& placement, Color tint) {
    if (!placement.Invertible()) return;
    // Walks the photo's pixels and looks each one up in the sprite, so that a turned or enlarged
    // piece leaves no holes.
    const Affine toPixels = placement.Inverse();
    const Rect area = placement.Bounds({{}, Vec2(pixels.width, pixels.height)})
                          .Intersection({{}, Vec2(photo.width, photo.height)});
    for (int y = area.min.y; y < area.max.y; ++y) {
      for (int x = area.min.x; x < area.max.x; ++x) {
        const Color over =
            Sample(pixels, toPixels * Vec2(x + 0.5f, y + 0.5f)) * tint.WithAlpha(1) * tint.a;
        const Color sum = (over + ColorAt(photo, x, y) * (1 - over.a)) * 255;
        const auto byte = [](float value) -> uint8_t {
          return std::clamp(value + 0.5f, 0.f, 255.f);
        };
        photo.At(x, y) = {byte(sum.r), byte(sum.g), byte(sum.b), byte(sum.a)};
      }
    }
  }

  float _zoom;
  std::map<int, Bitmap> _pixels;
};

}  // namespace

Bitmap RigPreview::Skins(const std::vector<std::string>& only) const {
  const RigAsset data = RequireRig(rig);
  const int idle = IndexOf(data->animations, "idle");
  Camera camera(zoom);
  std::vector<CaptionedBitmap> cells;
  for (int i = 0; i < std::ssize(data->skins); ++i) {
    const Rig::Skin& skin = data->skins[i];
    const auto starts = [&](const std::string& start) { return skin.name.starts_with(start); };
    // Skins marked as `part` are left out even if `only` names them.
    if (skin.part || (!only.empty() && std::ranges::none_of(only, starts))) continue;
    Skeleton figure = Dressed(data, wear, {i});
    if (idle != Rig::kNone) PlayUntil(figure, data->animations[idle], 0);
    cells.push_back(camera.Shoot(figure, figure.Bounds(), skin.name, ""));
  }
  return PreviewBitmaps(std::move(cells));
}

Bitmap RigPreview::Animations(std::vector<std::string> names, int frames) const {
  const RigAsset data = RequireRig(rig);
  if (names.empty()) {
    for (const Rig::Animation& animation : data->animations) {
      // An animation that shares its name with a skin is left out of the default list, but can
      // still be asked for by name.
      const bool isPose = IndexOf(data->skins, animation.name) != Rig::kNone;
      if (!isPose) names.push_back(animation.name);
    }
  }
  Skeleton figure = Dressed(data, wear, {});
  Camera camera(zoom);
  std::vector<CaptionedBitmap> cells;
  for (const std::string& name : names) {
    const auto& animation = data->animations[Require(data->animations, name, "animation")];
    // Takes the middle of equal slices: 4 frames of a 2 second animation fall at 0.25, 0.75, 1.25
    // and 1.75.
    const auto timeOf = [&](int frame) { return animation.length * (frame + 0.5f) / frames; };
    Rect view;
    // A first pass gathers the bounds of all frames, so that the whole strip shares one view and
    // the figure does not jump or change size between frames.
    for (int frame = 0; frame < frames; ++frame) {
      PlayUntil(figure, animation, timeOf(frame));
      view = view.Including(figure.Bounds().min).Including(figure.Bounds().max);
    }
    for (int frame = 0; frame < frames; ++frame) {
      PlayUntil(figure, animation, timeOf(frame));
      cells.push_back(camera.Shoot(figure, view, name, fmt::format("{:.2f} s", timeOf(frame))));
    }
  }
  return PreviewBitmaps(std::move(cells));
}

}  // namespace quandrel::bake
