/*
 * Renders a picture to pixels and finds out where each of its dyes shows. The constructor flattens
 * it once with default colours and notes the dyes met on the way, and the order of _dyes then
 * fixes the order of the mask planes. Bake flattens it again with up to three dyes at a time in
 * pure red, green and blue, and compares the result with a rendering in which they are all black.
 * Render gives the default colours only, without masks.
 */
#include "bake/pictures/picture.h"

#include <fmt/core.h>

#include "bake/cache.h"
#include "bake/pictures/flatten.h"
#include "bake/pictures/raster.h"
#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

constexpr int kMaxSide = 4096;
constexpr size_t kMaxDyes = 255;
constexpr std::array kProbeColors{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}};
constexpr std::array kProbeChannels{&Pixel::r, &Pixel::g, &Pixel::b};

// Sides are even, so that half resolution covers the same box.
int EvenAbove(float pixels) { return 2 * static_cast<int>(std::ceil(pixels / 2 - 0.001f)); }

// In pixels; empty if nothing is drawn.
Rect InkOf(const Bitmap& bitmap) {
  // Starts inside out, so that the first pixel found sets both corners. A lone pixel at (3, 5)
  // gives the box from (3, 5) to (4, 6).
  Rect ink{{kMaxSide, kMaxSide}, {0, 0}};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
      if (bitmap.At(x, y).a > 0) ink = ink.Including(corner).Including(corner + Vec2{1, 1});
    }
  }
  return ink;
}

// Appends, as mask planes, how much brighter each channel is with its dye lit than without.
void AppendMasks(const Bitmap& lit, const Bitmap& unlit, size_t count,
                 std::vector<uint8_t>& masks) {
  masks.reserve(masks.size() + count * lit.pixels.size());
  for (size_t plane = 0; plane < count; ++plane) {
    const auto channel = kProbeChannels[plane];
    for (size_t i = 0; i < lit.pixels.size(); ++i) {
      // What is not dyed looks the same in both renderings and cancels out: 200 lit and 60 unlit
      // leave 140. Negative differences become 0.
      masks.push_back(std::max(0, lit.pixels[i].*channel - unlit.pixels[i].*channel));
    }
  }
}

}  // namespace

Picture::Picture(Library& library, const Sheet& sheet, const XmlElement& element)
    : _library(library), _sheet(sheet), _element(element) {
  _markup = Flatten(library, sheet, element, [this](const Dyes::Dye& dye) {
    // Returning nothing keeps the default colour, so this pass only collects, each dye once.
    if (std::ranges::count(_dyes, dye) == 0) _dyes.push_back(dye);
    return std::nullopt;
  });
  if (_dyes.size() > kMaxDyes) element.Fail("the picture has too many dyes");
}

std::string Picture::ProbeMarkup(size_t first) const {
  return Flatten(_library, _sheet, _element, [&](const Dyes::Dye& dye) {
    const size_t index = std::ranges::find(_dyes, dye) - _dyes.begin();
    // With `first` at 3, dyes 3, 4 and 5 are red, green and blue and the rest black. With `first`
    // at the number of dyes, all are black.
    return index >= first && index - first < kProbeColors.size() ? kProbeColors[index - first]
                                                                 : kBlack;
  });
}

Picture::Rendering Picture::RenderBase(float zoom) const try {
  const float density = NumberOf(_element, "data-density").value_or(1) * zoom;
  if (density <= 0) _element.Fail("data-density must be above zero");
  const auto render = [&](const Rect& box) {
    const Vec2 pixels = box.Size() * density;
    if (std::max(pixels.x, pixels.y) > kMaxSide) {
      _element.Fail(fmt::format("the picture is over {} pixels across", kMaxSide));
    }
    return Rasterize(_markup, box, EvenAbove(pixels.x), EvenAbove(pixels.y));
  };
  // A picture with a box keeps it, empty margins included. Without one, it is drawn with room to
  // spare and then cut down to its ink.
  if (const auto box = BoxOf(_element)) return {*box, render(*box)};

  const Rect loose = LooseBounds(_markup);
  // The corner lies on a whole pixel, so cutting does not shift the art. If the bounds run from
  // 10.4 to 30.4 at density 1, the drawing covers 8 to 34.
  const Vec2 corner{std::floor(loose.min.x * density) - 2, std::floor(loose.min.y * density) - 2};
  const Vec2 size =
      Vec2(EvenAbove(loose.Width() * density + 6), EvenAbove(loose.Height() * density + 6));
  const Bitmap bitmap = render({corner / density, (corner + size) / density});
  Rect ink = InkOf(bitmap);
  if (ink.Empty()) _element.Fail("the picture is empty: draw something or give it a data-box");
  const Vec2 even = Vec2(EvenAbove(ink.Width()), EvenAbove(ink.Height()));
  // Rounding up to an even side may pass the edge, so the box moves back: ink from 19 to 26 in a
  // bitmap 26 wide becomes 18 to 26.
  ink.min = {std::min(ink.min.x, bitmap.width - even.x),
             std::min(ink.min.y, bitmap.height - even.y)};
  return {{(corner + ink.min) / density, (corner + ink.min + even) / density},
          bitmap.Cropped(ink.min.x, ink.min.y, even.x, even.y)};
} catch (const ContentError&) {
  // This handler must stand first. A ContentError already has its place, while the one below gives
  // other errors the element's.
  throw;
} catch (const std::runtime_error& error) {
  _element.Fail(error.what());
}

PictureInfo Picture::Describe(const Rendering& rendering) const {
  // The size is in picture units, width and height in pixels. The origin tells where (0, 0) lies,
  // as a share from the left and from the bottom: a box from (-50, -20) to (50, 80) gives (0.5,
  // 0.8).
  const Rect& box = rendering.box;
  PictureInfo info{.name = _element.Require("id"),
                   .size = box.Size(),
                   .origin = {-box.min.x / box.Width(), box.max.y / box.Height()},
                   .width = rendering.bitmap.width,
                   .height = rendering.bitmap.height,
                   .dyes = _dyes};
  if (const auto n = NumbersOf(_element, "data-slice", 4); !n.empty()) {
    // Opposite insets may meet but not overlap: in a box 100 wide, 50 and 50 fit, 60 and 50 do
    // not.
    if (std::ranges::min(n) < 0 || n[0] + n[2] > box.Width() || n[1] + n[3] > box.Height()) {
      _element.Fail(fmt::format("data-slice does not fit in {} x {}", box.Width(), box.Height()));
    }
    info.slice = {n[0], n[1], n[2], n[3]};
  }
  return info;
}

std::pair<PictureInfo, Bitmap> Picture::Render(float zoom) const {
  const Rendering rendering = RenderBase(zoom);
  return {Describe(rendering), rendering.bitmap};
}

std::string Picture::Bake() const {
  std::vector<std::string> probes;
  for (size_t first = 0; first < _dyes.size(); first += kProbeColors.size()) {
    probes.push_back(ProbeMarkup(first));
  }
  // Whatever can change the result has to be in the key.
  Hash key = Hash().Add(kPictureRecipe).Add(_library.Tools().pictures).Add(_markup);
  // Flattening drops these attributes, so the markup would not show a change in them.
  for (const char* name : {"id", "data-box", "data-slice", "data-density"})
    key.Add(_element.Get(name));
  // Two dyes with the same default colour look alike in _markup. The probes tell them apart.
  for (const std::string& probe : probes) key.Add(probe);
  for (const Dyes::Dye& dye : _dyes) key.Add(dye.name).Add(ToHex(dye.color));

  return Cached(key, [&] {
    const Rendering base = RenderBase(1);
    const auto render = [&](const std::string& markup) {
      // The same box and pixel size as the base, so that masks and base line up pixel for pixel.
      return Rasterize(markup, base.box, base.bitmap.width, base.bitmap.height);
    };
    PictureLayers full{base.bitmap}, half{base.bitmap.Halved()};
    const Bitmap unlit = probes.empty() ? Bitmap() : render(ProbeMarkup(_dyes.size()));
    const Bitmap halfUnlit = unlit.Halved();
    size_t left = _dyes.size();
    for (const std::string& probe : probes) {
      const Bitmap lit = render(probe);
      // The last probe may hold fewer dyes: seven are split into 3, 3 and 1.
      const size_t count = std::min(left, kProbeColors.size());
      AppendMasks(lit, unlit, count, full.masks);
      AppendMasks(lit.Halved(), halfUnlit, count, half.masks);
      left -= count;
    }
    return EncodeAtlas(Describe(base), full, half);
  });
}

std::unique_ptr<Sheet> MakeIconSheet(const std::string& name, SourceLine where) {
  const auto parts = Split(name, '@');
  const auto size = parts.size() == 1 ? Icon::kDefaultSize : ParseFloat(parts[1]);
  if (parts.size() > 2 || !size) throw ContentError(where, "write an icon as icon:name@size");
  // Puts the icon's centre at (0, 0). At size 80 the corner is at -40, and the height follows from
  // the width.
  const std::string corner = std::to_string(-*size / 2);
  const XmlElement use{.tag = "use",
                       .attributes = {{"href", std::string(parts[0]), where},
                                      {"x", corner, where},
                                      {"y", corner, where},
                                      {"width", std::to_string(*size), where}},
                       .where = where};
  const XmlElement picture{
      .tag = "g", .attributes = {{"id", name, where}}, .children = {use}, .where = where};
  return std::make_unique<Sheet>(name, XmlElement{.tag = "svg", .children = {picture}});
}

}  // namespace quandrel::bake
