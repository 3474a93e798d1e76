#pragma once

#include <unordered_map>
#include <utility>

#include "engine/assets/sprite.h"
#include "engine/gpu/damage.h"
#include "engine/gpu/skyline.h"
#include "engine/text/font.h"

namespace quandrel {

class Texture;

// Where a picture is on the GPU.
struct Region {
  uint32_t texture = 0;
  Rect uv;   // from the picture's bottom left to its top right
  Rect box;  // of a glyph: in pixels from the pen
  bool opaque = false;
  bool inkAtEdge = false;  // so that its edge is a hard one, unless it is smoothed
};

// Whether half-resolution pictures are sharp on it.
bool IsSmallScreen();

// Loads what is drawn as it is first asked for, and lets it go when it no longer is. Pictures and
// glyphs share a few pages, so that most of a frame is one draw call; large ones stand alone.
class TextureCache {
 public:
  // Each level has half the pixels each way of the one before.
  static constexpr int kSmallestLevel = 3;

  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;

  // Regions are good until the next call of this.
  void BeginFrame();
  const Region& OfSprite(const Sprite& sprite, int level);
  const Region& OfGlyph(char32_t character, FontWeight weight, float pixelSize, float spread);
  const Region& OfTexture(const Texture& texture);
  const Region& White();

  // The textures whose pixels may have changed where they were drawn, since this was last asked.
  Rewritten TakeRewritten() { return std::exchange(_rewritten, {}); }
  int PageCount() const { return static_cast<int>(_pages.size()); }

 private:
  struct Entry {
    Region region;
    int pageArea = 0;  // 0 if it has a texture of its own
    uint32_t version = 0;
    int64_t lastFrame = -1;
  };

  struct Page {
    uint32_t texture;
    Skyline skyline;
  };

  template <class Load>
  Entry& Use(uint64_t key, Load load);
  Entry Store(const Bitmap& bitmap);
  Entry StoreAlone(const Bitmap& bitmap);
  Entry StoreOnPage(const Bitmap& bitmap);
  void ClearPages();
  int PageArea() const { return _pageSide * _pageSide; }

  std::unordered_map<uint64_t, Entry> _entries;
  std::vector<Page> _pages;
  int _pageSide = 0;
  int64_t _frame = 0;
  int64_t _storedArea = 0;
  int64_t _usedArea = 0;  // in this frame
  Rewritten _rewritten;
};

}  // namespace quandrel
