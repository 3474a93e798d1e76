/*
 * Keeps pictures, glyphs and changing textures on the GPU, each under a 64-bit key. A lookup
 * builds the key and hands Use a loader, which runs on a miss; for pictures and glyphs that is
 * Store, which picks a texture of their own or a spot on a shared page. BeginFrame has to come
 * before a frame's lookups, as it sets the page side and lets old entries go. The lookups add up
 * the page area in use, from which the next BeginFrame judges whether to start the pages again.
 */
#include "engine/gpu/texture_cache.h"

#include "engine/gpu/gl.h"
#include "engine/render/texture.h"
#include "engine/screen.h"

namespace quandrel {
namespace {

// A page takes software GL tens of milliseconds to make, so it is no larger than the screen needs.
constexpr int kSmallPageSide = 1440;
constexpr int kLargePageSide = 2048;
constexpr int kFramesKeptUnused = 120;

enum class Kind : uint64_t { White, Sprite, Glyph, Texture };
// The kind sits in the top four bits, so an identity has to fit in the lower 60 or it would run
// into another kind's keys.
uint64_t Key(Kind kind, uint64_t identity) { return static_cast<uint64_t>(kind) << 60 | identity; }

// With its edge pixels repeated all round, so that filtering does not reach its neighbours.
Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    // For a height of 4, y from 0 to 5 reads rows 0, 0, 1, 2, 3, 3.
    const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
    std::copy_n(row, bitmap.width, &padded.At(1, y));
    padded.At(0, y) = row[0];
    padded.At(padded.width - 1, y) = row[bitmap.width - 1];
  }
  return padded;
}

bool HasInkAtEdge(const Bitmap& bitmap) {
  constexpr int kFaint = 48;
  for (int x = 0; x < bitmap.width; ++x) {
    if (std::max(bitmap.At(x, 0).a, bitmap.At(x, bitmap.height - 1).a) > kFaint) return true;
  }
  for (int y = 0; y < bitmap.height; ++y) {
    if (std::max(bitmap.At(0, y).a, bitmap.At(bitmap.width - 1, y).a) > kFaint) return true;
  }
  return false;
}

// Level 1 is the half-resolution picture as it comes; level 3 halves that twice more. An empty
// result becomes one pixel, since the padding and the edge test both read row 0.
Bitmap PixelsAtLevel(const Sprite& sprite, int level) {
  Bitmap bitmap = sprite.Pixels(level == 0 ? Resolution::Full : Resolution::Half);
  for (int i = 1; i < level; ++i) bitmap = bitmap.Halved();
  return bitmap.Empty() ? Bitmap(1, 1) : std::move(bitmap);
}

}  // namespace

bool IsSmallScreen() { return Screen::PixelsPerCanvasUnit() <= 0.55f; }

TextureCache::~TextureCache() {
  // This also drops the entries on pages, so the loop below meets only textures that belong to a
  // single entry, and no page is deleted twice.
  ClearPages();
  for (const auto& [key, entry] : _entries) glDeleteTextures(1, &entry.region.texture);
}

void TextureCache::BeginFrame() {
  if (_pageSide == kSmallPageSide && !IsSmallScreen()) ClearPages();
  // Pages have no holes to reuse. Once they hold much that is no longer drawn, and what is drawn
  // would fit on fewer, they start again.
  const bool wouldFitOnFewer = _usedArea < (PageCount() - 1) * int64_t{PageArea()} * 2 / 3;
  // _usedArea still holds the frame before. With three pages, they start again if that frame drew
  // less than four thirds of a page and over one and a half times as much is stored.
  if (PageCount() > 1 && wouldFitOnFewer && _storedArea > _usedArea * 3 / 2) {
    // One is about to be needed again, and writing over it is cheaper than making another.
    const GLuint kept = _pages.back().texture;
    // Taken off the list first, so that ClearPages does not delete its texture. The entries on it
    // still go, as they do for the other pages.
    _pages.pop_back();
    ClearPages();
    _pages.push_back({kept, Skyline(_pageSide)});
  }
  if (_pages.empty()) _pageSide = IsSmallScreen() ? kSmallPageSide : kLargePageSide;
  _usedArea = 0;

  // The sweep runs every 30 frames, so a texture of its own goes 121 to 150 frames after its last
  // use. Entries on pages stay, as their texture is shared.
  if (++_frame % (kFramesKeptUnused / 4) != 0) return;
  std::erase_if(_entries, [this](const auto& item) {
    const Entry& entry = item.second;
    const bool stale = entry.pageArea == 0 && _frame - entry.lastFrame > kFramesKeptUnused;
    if (stale) glDeleteTextures(1, &entry.region.texture);
    return stale;
  });
}

void TextureCache::ClearPages() {
  // What was on them is written over, and in places where other pictures were.
  _rewritten.all = true;
  std::erase_if(_entries, [](const auto& item) { return item.second.pageArea > 0; });
  for (const Page& page : _pages) glDeleteTextures(1, &page.texture);
  _pages.clear();
  _storedArea = 0;
}

template <class Load>
TextureCache::Entry& TextureCache::Use(uint64_t key, Load load) {
  auto found = _entries.find(key);
  // An unordered_map leaves its elements in place as it grows, so regions handed out earlier in
  // the frame survive this insertion.
  if (found == _entries.end()) found = _entries.emplace(key, load()).first;
  Entry& entry = found->second;
  // Counts an entry once a frame, however often it is drawn. A new one has lastFrame -1, so it
  // counts too.
  if (entry.lastFrame != _frame) _usedArea += entry.pageArea;
  entry.lastFrame = _frame;
  return entry;
}

const Region& TextureCache::White() {
  return Use(Key(Kind::White, 0), [this] { return Store({1, 1, {255, 255, 255, 255}}); }).region;
}

const Region& TextureCache::OfSprite(const Sprite& sprite, int level) {
  const uint64_t key = Key(Kind::Sprite, static_cast<uint64_t>(sprite.Id()) << 8 | level);
  return Use(key, [&] { return Store(PixelsAtLevel(sprite, level)); }).region;
}

const Region& TextureCache::OfGlyph(char32_t character, FontWeight weight, float pixelSize,
                                    float spread) {
  // Sizes 12.2 and 12.3 both round to 49 quarters and share an entry, drawn at whichever was asked
  // for first. The spread is rounded before drawing as well.
  const auto quarters = [](float pixels) { return static_cast<uint64_t>(pixels * 4 + 0.5f); };
  // A character needs at most 21 bits, which keeps it clear of the weight at bit 22; the weight
  // has two bits before the spread begins.
  const uint64_t key = Key(Kind::Glyph, quarters(pixelSize) << 40 | quarters(spread) << 24 |
                                            static_cast<uint64_t>(weight) << 22 | character);
  const auto load = [&] {
    const GlyphImage glyph = Font::Rasterize(character, weight, pixelSize, quarters(spread) / 4.f);
    Entry entry = Store(glyph.bitmap);
    entry.region.box = {Vec2(glyph.left, glyph.top - glyph.bitmap.height),
                        Vec2(glyph.left + glyph.bitmap.width, glyph.top)};
    return entry;
  };
  return Use(key, load).region;
}

const Region& TextureCache::OfTexture(const Texture& texture) {
  // The pixels may change later, so they are not measured: the region counts as see-through with
  // ink at its edge.
  Entry& entry = Use(Key(Kind::Texture, texture.Id()), [] {
    return Entry{{.texture = gl::NewTexture(), .uv = {{0, 1}, {1, 0}}, .inkAtEdge = true}};
  });
  if (entry.version != texture.Version()) {
    const Bitmap& bitmap = texture.Pixels();
    const auto [first, end] = texture.ChangedRows(entry.version);
    // If every row changed, the picture is sent whole, with its size; otherwise just the changed
    // rows are written into the texture.
    if (end - first == bitmap.height) {
      gl::SetPixels(entry.region.texture, bitmap.width, bitmap.height, bitmap.pixels.data());
    } else if (first < end) {
      gl::SetRows(entry.region.texture, bitmap, first, end);
    }
    entry.version = texture.Version();
    _rewritten.textures.push_back(entry.region.texture);
  }
  return entry.region;
}

TextureCache::Entry TextureCache::Store(const Bitmap& bitmap) {
  const bool opaque = std::ranges::all_of(bitmap.pixels, [](Pixel p) { return p.a == 255; });
  // On a 2048 page the limit is 262144 pixels if opaque and 699050 if not, so an opaque 600 by 600
  // picture stands alone and a see-through one shares. The 2 is for the padding.
  const bool alone = bitmap.width * bitmap.height > PageArea() / (opaque ? 16 : 6) ||
                     std::max(bitmap.width, bitmap.height) + 2 > _pageSide;
  Entry entry = alone ? StoreAlone(bitmap) : StoreOnPage(bitmap);
  entry.region.opaque = opaque;
  entry.region.inkAtEdge = HasInkAtEdge(bitmap);
  return entry;
}

TextureCache::Entry TextureCache::StoreAlone(const Bitmap& bitmap) {
  // It may have the name of one that was let go.
  const GLuint texture = gl::NewTexture();
  _rewritten.textures.push_back(texture);
  gl::SetPixels(texture, bitmap.width, bitmap.height, bitmap.pixels.data());
  return {{.texture = texture, .uv = {{0, 1}, {1, 0}}}};
}

TextureCache::Entry TextureCache::StoreOnPage(const Bitmap& bitmap) {
  const Bitmap padded = Padded(bitmap);
  std::optional<Skyline::Spot> spot;
  GLuint texture = 0;
  // Ends at a new page at the latest: Store lets through only what fits an empty one with its
  // padding.
  for (size_t i = 0; !spot; ++i) {
    if (i == _pages.size()) {
      _pages.push_back({gl::NewTexture(), Skyline(_pageSide)});
      _rewritten.textures.push_back(_pages.back().texture);
      gl::SetPixels(_pages.back().texture, _pageSide, _pageSide, nullptr);
    }
    spot = _pages[i].skyline.Place(padded.width, padded.height);
    texture = _pages[i].texture;
  }
  gl::SetPart(texture, spot->x, spot->y, padded);

  const int area = padded.width * padded.height;
  _storedArea += area;
  // Leaves the padding out: 10 by 20 pixels placed at 0, 0 run from 1, 21 at the bottom left to
  // 11, 1 at the top right, as rows count downwards.
  const Vec2 bottomLeft(spot->x + 1, spot->y + 1 + bitmap.height);
  const Vec2 topRight(spot->x + 1 + bitmap.width, spot->y + 1);
  return {{.texture = texture, .uv = {bottomLeft / _pageSide, topRight / _pageSide}}, area};
}

}  // namespace quandrel
