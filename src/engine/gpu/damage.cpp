#include "engine/gpu/damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace quandrel {
namespace {

// Each rectangle is another pass over the draw list; past this, the closest two become one.
constexpr size_t kMostRects = 4;
// Past this share of the frame, one pass over all of it is cheaper than several over parts.
constexpr float kShareForWhole = 0.6f;
// How far to look for where two lists agree again after shapes have come or gone.
constexpr size_t kLookAhead = 48;

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Width() * rect.Height(); }

Rect Union(const Rect& a, const Rect& b) { return a.Including(b.min).Including(b.max); }

bool Touch(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

void AddRect(std::vector<Rect>& rects, Rect rect) {
  if (rect.Empty()) return;
  for (size_t k = 0; k < rects.size();) {
    if (Touch(rects[k], rect)) {
      rect = Union(rect, rects[k]);
      rects.erase(rects.begin() + static_cast<ptrdiff_t>(k));
      k = 0;
    } else {
      ++k;
    }
  }
  rects.push_back(rect);
  while (rects.size() > kMostRects) {
    size_t first = 0, second = 1;
    float leastGrowth = INFINITY;
    for (size_t a = 0; a < rects.size(); ++a) {
      for (size_t b = a + 1; b < rects.size(); ++b) {
        const float growth = Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]);
        if (growth < leastGrowth) std::tie(leastGrowth, first, second) = std::tie(growth, a, b);
      }
    }
    const Rect joined = Union(rects[first], rects[second]);
    rects.erase(rects.begin() + static_cast<ptrdiff_t>(second));
    rects.erase(rects.begin() + static_cast<ptrdiff_t>(first));
    AddRect(rects, joined);  // it may now touch another
  }
}

struct Triangle {
  const Batch* batch;
  size_t firstIndex;
};

std::vector<Triangle> TrianglesOf(const DrawList& list) {
  std::vector<Triangle> triangles;
  triangles.reserve(list.indices.size() / 3);
  for (const Batch& batch : list.batches) {
    for (uint32_t k = 0; k + 2 < batch.indexCount; k += 3)
      triangles.push_back({&batch, batch.firstIndex + size_t{k}});
  }
  return triangles;
}

bool SameState(const Batch& a, const Batch& b) {
  return a.texture == b.texture && a.opaque == b.opaque && a.clip == b.clip &&
         a.stencil == b.stencil && a.effects == b.effects && a.aside == b.aside;
}

// Where the picture at a vertex shows, given a change of texture coordinates there: through the
// shown triangle's mapping from texture coordinates to pixels. Empty if that has no inverse.
std::optional<Vec2> PixelsFor(Vec2 uvChange, const std::array<const Vertex*, 3>& shown) {
  if (uvChange == Vec2{}) return Vec2{};
  const Vec2 e1 = shown[1]->position - shown[0]->position,
             e2 = shown[2]->position - shown[0]->position;
  const Vec2 f1 = shown[1]->uv - shown[0]->uv, f2 = shown[2]->uv - shown[0]->uv;
  const float determinant = Cross(f1, f2);
  if (std::abs(determinant) < 1e-14f) return std::nullopt;
  const float a = Cross(uvChange, f2) / determinant, b = Cross(f1, uvChange) / determinant;
  return e1 * a + e2 * b;
}

// Whether the triangle looks as it was drawn, but for a move of less than a step.
bool HardlyMoved(const std::array<const Vertex*, 3>& next,
                 const std::array<const Vertex*, 3>& shown) {
  const auto small = [](Vec2 move) {
    return std::abs(move.x) < kLeastShownMove && std::abs(move.y) < kLeastShownMove;
  };
  for (size_t k = 0; k < 3; ++k) {
    if (next[k]->color != shown[k]->color) return false;
    const Vec2 moved = next[k]->position - shown[k]->position;
    const std::optional<Vec2> slid = PixelsFor(next[k]->uv - shown[k]->uv, shown);
    if (!slid || !small(moved) || !small(moved - *slid)) return false;
  }
  return true;
}

class Differ {
 public:
  Differ(DrawList& next, const DrawList& shown, const Rewritten& rewritten)
      : _next(next), _shown(shown), _rewritten(rewritten), _frame{{}, next.size} {}

  std::vector<Rect> Run() {
    const std::vector<Triangle> next = TrianglesOf(_next), shown = TrianglesOf(_shown);
    size_t i = 0, j = 0;
    while (i < next.size() && j < shown.size()) {
      if (Matches(next[i], shown[j])) {
        Settle(next[i++], shown[j++]);
        continue;
      }
      size_t added = 0, removed = 0;
      for (size_t k = 1; k <= kLookAhead && !added && !removed; ++k) {
        if (i + k < next.size() && Matches(next[i + k], shown[j])) added = k;
        if (!added && j + k < shown.size() && Matches(next[i], shown[j + k])) removed = k;
      }
      if (!added && !removed) added = removed = 1;
      for (; added > 0; --added) Damage(_next, next[i++]);
      for (; removed > 0; --removed) Damage(_shown, shown[j++]);
    }
    for (; i < next.size(); ++i) Damage(_next, next[i]);
    for (; j < shown.size(); ++j) Damage(_shown, shown[j]);

    float area = 0;
    for (const Rect& rect : _rects) area += Area(rect);
    if (area > Area(_frame) * kShareForWhole) return {_frame};
    return std::move(_rects);
  }

 private:
  bool Rewrote(uint32_t texture) const {
    return texture != 0 && (_rewritten.all || std::ranges::find(_rewritten.textures, texture) !=
                                                  _rewritten.textures.end());
  }

  bool Matches(const Triangle& next, const Triangle& shown) {
    if (!SameBatch(*next.batch, *shown.batch)) return false;
    return HardlyMoved(VerticesOf(_next, next), VerticesOf(_shown, shown));
  }

  static std::array<const Vertex*, 3> VerticesOf(const DrawList& list, const Triangle& triangle) {
    const uint32_t* index = &list.indices[triangle.firstIndex];
    return {&list.vertices[index[0]], &list.vertices[index[1]], &list.vertices[index[2]]};
  }

  // What is drawn again where nothing else changes must be drawn exactly as before.
  void Settle(const Triangle& next, const Triangle& shown) {
    for (size_t k = 0; k < 3; ++k) {
      _next.vertices[_next.indices[next.firstIndex + k]] =
          _shown.vertices[_shown.indices[shown.firstIndex + k]];
    }
  }

  void Damage(const DrawList& list, const Triangle& triangle) {
    const Vec2 first = list.vertices[list.indices[triangle.firstIndex]].position;
    Rect bounds{first, first};
    for (size_t k = 1; k < 3; ++k)
      bounds = bounds.Including(list.vertices[list.indices[triangle.firstIndex + k]].position);
    // Whole pixels, and one more all round for the rounding of whoever rasterises it.
    bounds = {{std::floor(bounds.min.x) - 1, std::floor(bounds.min.y) - 1},
              {std::ceil(bounds.max.x) + 1, std::ceil(bounds.max.y) + 1}};
    AddRect(_rects, bounds.Intersection(triangle.batch->clip).Intersection(_frame));
  }

  // Neighbouring triangles mostly share their batches.
  bool SameBatch(const Batch& next, const Batch& shown) {
    if (&next != _lastPair.first || &shown != _lastPair.second) {
      _lastPair = {&next, &shown};
      _lastSame =
          SameState(next, shown) && !Rewrote(next.texture) && !Rewrote(next.stencil.texture);
    }
    return _lastSame;
  }

  DrawList& _next;
  const DrawList& _shown;
  std::pair<const Batch*, const Batch*> _lastPair{};
  bool _lastSame = false;
  const Rewritten& _rewritten;
  Rect _frame;
  std::vector<Rect> _rects;
};

}  // namespace

std::vector<Rect> FindDamage(DrawList& next, const DrawList& shown, const Rewritten& rewritten) {
  if (next.size != shown.size || next.covered != shown.covered) return {{{}, next.size}};
  return Differ(next, shown, rewritten).Run();
}

}  // namespace quandrel
