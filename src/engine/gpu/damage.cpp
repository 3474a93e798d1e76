#include "engine/gpu/damage.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace quandrel {
namespace {

// Each rectangle is another pass over the draw list; past this, the closest two become one. A pass
// over a few batches costs less than drawing the space between figures that idle far apart.
constexpr size_t kMostRects = 12;
// Past this share of the frame, one pass over all of it is cheaper than several over parts. A
// rasteriser in software pays for pixels far more than for passes, so the share is high: a band of
// scenery and a figure that step together are drawn as two, not as the whole frame.
constexpr float kShareForWhole = 0.85f;
// How far to look for where two lists agree again after shapes have come or gone.
constexpr size_t kLookAhead = 48;
// A layer holds what comes after most of the change: what changes in it is at most this share of
// the frame.
constexpr float kMostChangeInLayer = 0.05f;

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Width() * rect.Height(); }

Rect Union(const Rect& a, const Rect& b) { return a.Including(b.min).Including(b.max); }

bool Touch(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Two rectangles that touch are drawn as one where that covers no more than drawing both, the
// pixels where they overlap twice. A band that crosses a figure, as a road's markings pass under a
// wheel, stays apart from it: as one they would draw all the band's height along its length.
bool WorthJoining(const Rect& a, const Rect& b) {
  return Touch(a, b) && Area(Union(a, b)) <= Area(a) + Area(b);
}

// Takes out the two rectangles whose union covers least besides them, and gives that union.
Rect TakeClosestPair(std::vector<Rect>& rects) {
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
  return joined;
}

}  // namespace

void AddRect(std::vector<Rect>& rects, Rect rect) {
  if (rect.Empty()) return;
  for (size_t k = 0; k < rects.size();) {
    if (WorthJoining(rects[k], rect)) {
      rect = Union(rect, rects[k]);
      rects.erase(rects.begin() + static_cast<ptrdiff_t>(k));
      k = 0;
    } else {
      ++k;
    }
  }
  rects.push_back(rect);
  // The union may now touch another.
  while (rects.size() > kMostRects) AddRect(rects, TakeClosestPair(rects));
}

namespace {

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

// Whether the triangle looks as it was drawn, but for a move or a change of colour of less than a
// step.
bool HardlyMoved(const std::array<const Vertex*, 3>& next,
                 const std::array<const Vertex*, 3>& shown) {
  const auto small = [](Vec2 move) {
    return std::abs(move.x) < kLeastShownMove && std::abs(move.y) < kLeastShownMove;
  };
  const auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) < kLeastShownShade; };
  // Most shapes that fail, fail here: a scrolling band's or a walking figure's.
  for (size_t k = 0; k < 3; ++k) {
    if (!small(next[k]->position - shown[k]->position)) return false;
  }
  for (size_t k = 0; k < 3; ++k) {
    const Pixel a = next[k]->color, b = shown[k]->color;
    // No alpha at all is light that adds.
    if (!near(a.r, b.r) || !near(a.g, b.g) || !near(a.b, b.b) || !near(a.a, b.a) ||
        (a.a == 0) != (b.a == 0))
      return false;
    const Vec2 moved = next[k]->position - shown[k]->position;
    const std::optional<Vec2> slid = PixelsFor(next[k]->uv - shown[k]->uv, shown);
    if (!slid || !small(moved - *slid)) return false;
  }
  return true;
}

class Differ {
 public:
  Differ(DrawList& next, const DrawList& shown, const Rewritten& rewritten)
      : _next(next), _shown(shown), _rewritten(rewritten), _frame{{}, next.size} {}

  Damage Run(std::optional<size_t> layerStart) {
    _triangles = TrianglesOf(_next);
    _shownTriangles = TrianglesOf(_shown);
    const std::vector<Triangle>&next = _triangles, &shown = _shownTriangles;
    _shownLayer = layerStart;
    size_t i = 0, j = 0;
    while (i < next.size() && j < shown.size()) {
      Cross(i, j);
      if (Matches(next[i], shown[j])) {
        Pair(i++, j++);
        continue;
      }
      if (StartsRun(i)) EndRun();
      _spoiled = true;
      size_t added = 0, removed = 0;
      const bool moved = SameSlotOfAGraphic(i, j);
      for (size_t k = 1; !moved && k <= kLookAhead && !added && !removed; ++k) {
        if (i + k < next.size() && Matches(next[i + k], shown[j])) added = k;
        if (!added && j + k < shown.size() && Matches(next[i], shown[j + k])) removed = k;
      }
      if (!added && !removed) added = removed = 1;
      for (; added > 0; --added, ++i) DamageNext(i);
      for (; removed > 0; --removed, ++j) DamageShown(i, j);
    }
    Cross(i, j);
    if (i < next.size() || j < shown.size()) _spoiled = true;
    EndRun();
    for (; i < next.size(); ++i) DamageNext(i);
    for (; j < shown.size(); ++j) DamageShown(i, j);
    CheckPaired();

    Damage damage;
    if (_layerStart) {
      damage = {Whole(_under), Whole(_layer), _layerStart};
    } else {
      for (const Rect& rect : _layer) AddRect(_under, rect);
      damage.under = Whole(_under);
      damage.proposedStart = ProposedLayer();
    }
    damage.proposedEnd = ProposedBackdrop();
    damage.changed = std::move(_changed);
    return damage;
  }

 private:
  bool Rewrote(uint32_t texture) const {
    return texture != 0 && (_rewritten.all || std::ranges::find(_rewritten.textures, texture) !=
                                                  _rewritten.textures.end());
  }

  // Whether both are the same shape of one graphic that drew as many as before: then none came or
  // went there, and there is no need to look ahead for where the lists agree again.
  bool SameSlotOfAGraphic(size_t i, size_t j) const {
    const std::optional<Slot> next = SlotOf(_next, _triangles.size(), i),
                              shown = SlotOf(_shown, _shownTriangles.size(), j);
    return next && shown && next->owner == shown->owner && next->index == shown->index &&
           next->count == shown->count;
  }

  struct Slot {
    const Graphic* owner;
    size_t index, count;  // of the graphic's shapes
  };

  static std::optional<Slot> SlotOf(const DrawList& list, size_t triangles, size_t triangle) {
    const auto after = std::ranges::upper_bound(list.graphics, triangle);
    const auto graphic = static_cast<size_t>(after - list.graphics.begin());
    if (graphic == 0 || graphic > list.owners.size()) return std::nullopt;
    const size_t start = *(after - 1), end = after == list.graphics.end() ? triangles : *after;
    return Slot{list.owners[graphic - 1], triangle - start, end - start};
  }

  bool Matches(const Triangle& next, const Triangle& shown) {
    if (!SameBatch(*next.batch, *shown.batch)) return false;
    return HardlyMoved(VerticesOf(_next, next), VerticesOf(_shown, shown));
  }

  static std::array<const Vertex*, 3> VerticesOf(const DrawList& list, const Triangle& triangle) {
    const uint32_t* index = &list.indices[triangle.firstIndex];
    return {&list.vertices[index[0]], &list.vertices[index[1]], &list.vertices[index[2]]};
  }

  // Shapes that hardly moved are drawn where they were only if all that changed around them in the
  // list did: the pieces of a picture, such as the cells of a nine-slice, abut, and if some kept
  // their places while others moved, the picture would crack. Whole pictures that one graphic
  // places, such as a figure's bones or a cloud's particles, overlap rather than abut: each keeps
  // its place on its own, so that a figure's breath draws only the bone that moved a pixel.
  void Pair(size_t i, size_t j) {
    const auto next = VerticesOf(_next, _triangles[i]),
               shown = VerticesOf(_shown, _shownTriangles[j]);
    const bool same = *next[0] == *shown[0] && *next[1] == *shown[1] && *next[2] == *shown[2];
    if (same || StartsRun(i)) EndRun();
    _last = i;
    if (same) {
      _paired.emplace_back(i, j);
    } else {
      _run.push_back({i, j, _layerStart.has_value()});
    }
  }

  // Whether the triangle starts another batch, graphic or piece than the last one met: what
  // changed before it then spoils nothing from it on.
  bool StartsRun(size_t i) const {
    return _last && (_triangles[*_last].batch != _triangles[i].batch ||
                     std::ranges::binary_search(_next.graphics, i) ||
                     std::ranges::binary_search(_next.pieces, i));
  }

  void EndRun() {
    for (const RunPair& pair : _run) {
      if (!_spoiled) {
        Settle(_triangles[pair.next], _shownTriangles[pair.shown]);
        _paired.emplace_back(pair.next, pair.shown);
        continue;
      }
      std::vector<Rect>& rects = pair.inLayer ? _layer : _under;
      AddRect(rects, Bounds(_next, _triangles[pair.next]));
      AddRect(rects, Bounds(_shown, _shownTriangles[pair.shown]));
      _changed.emplace_back(pair.next, Area(Bounds(_next, _triangles[pair.next])));
      _firstChange = std::min(_firstChange, pair.next);
    }
    _run.clear();
    _spoiled = false;
  }

  // A pair that shares a corner with another may have had it moved again by that one's settling.
  // Drawn where the frame is drawn again, it would no longer meet what is left of it around.
  void CheckPaired() {
    for (const auto& [i, j] : _paired) {
      const auto next = VerticesOf(_next, _triangles[i]),
                 shown = VerticesOf(_shown, _shownTriangles[j]);
      if (*next[0] == *shown[0] && *next[1] == *shown[1] && *next[2] == *shown[2]) continue;
      _firstChange = std::min(_firstChange, i);
      AddRect(_layerStart && i >= *_layerStart ? _layer : _under, Bounds(_next, _triangles[i]));
      AddRect(_layerStart && i >= *_layerStart ? _layer : _under,
              Bounds(_shown, _shownTriangles[j]));
    }
  }

  // What is drawn again where nothing else changes must be drawn exactly as before.
  void Settle(const Triangle& next, const Triangle& shown) {
    for (size_t k = 0; k < 3; ++k) {
      _next.vertices[_next.indices[next.firstIndex + k]] =
          _shown.vertices[_shown.indices[shown.firstIndex + k]];
    }
  }

  std::vector<Rect> Whole(std::vector<Rect>& rects) const {
    float area = 0;
    for (const Rect& rect : rects) area += Area(rect);
    if (area > Area(_frame) * kShareForWhole) return {_frame};
    return std::move(rects);
  }

  // The layer may start at any triangle but one amid shapes drawn aside, or that puts them on the
  // frame.
  std::optional<size_t> LayerAt(size_t index) const {
    if (index == 0 || index >= _triangles.size()) return {};
    const Batch& batch = *_triangles[index].batch;
    if (batch.aside || batch.texture == Batch::kDrawnAside) return {};
    if (_triangles[index].firstIndex == batch.firstIndex && _triangles[index - 1].batch->aside)
      return {};
    return index;
  }

  // After the last changed triangle such that what changed after it is small.
  std::optional<size_t> ProposedLayer() const {
    float after = 0;
    for (auto changed = _changed.rbegin(); changed != _changed.rend(); ++changed) {
      if (after + changed->second > Area(_frame) * kMostChangeInLayer)
        return LayerAt(changed->first + 1);
      after += changed->second;
    }
    return {};
  }

  // Before the first triangle that changed, or the group drawn aside that holds it.
  std::optional<size_t> ProposedBackdrop() const {
    if (_firstChange == SIZE_MAX) return {};
    for (size_t end = std::min(_firstChange, _triangles.size()); end > 0; --end) {
      if (LayerAt(end)) return end;
    }
    return {};
  }

  // Where the walk through the shown list reaches the layer, it is at the layer's start in the next
  // list, so that nothing in one is paired with something in the other.
  void Cross(size_t i, size_t j) {
    if (_crossed || !_shownLayer || j < *_shownLayer) return;
    _crossed = true;
    _layerStart = LayerAt(i);
  }

  void DamageNext(size_t index) {
    _last = index;
    _firstChange = std::min(_firstChange, index);
    const Rect rect = Bounds(_next, _triangles[index]);
    AddRect(_layerStart ? _layer : _under, rect);
    _changed.emplace_back(index, Area(rect));
  }

  void DamageShown(size_t i, size_t j) {
    Cross(i, j);
    _firstChange = std::min(_firstChange, i);
    AddRect(_layerStart ? _layer : _under, Bounds(_shown, _shownTriangles[j]));
  }

  Rect Bounds(const DrawList& list, const Triangle& triangle) const {
    const Vec2 first = list.vertices[list.indices[triangle.firstIndex]].position;
    Rect bounds{first, first};
    for (size_t k = 1; k < 3; ++k)
      bounds = bounds.Including(list.vertices[list.indices[triangle.firstIndex + k]].position);
    // Whole pixels, and one more all round for the rounding of whoever rasterises it.
    bounds = {{std::floor(bounds.min.x) - 1, std::floor(bounds.min.y) - 1},
              {std::ceil(bounds.max.x) + 1, std::ceil(bounds.max.y) + 1}};
    return bounds.Intersection(triangle.batch->clip).Intersection(_frame);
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
  std::vector<Rect> _under;
  std::vector<Rect> _layer;
  std::vector<Triangle> _triangles;   // of the next list
  std::optional<size_t> _shownLayer;  // its first triangle in the shown list
  std::vector<Triangle> _shownTriangles;
  std::vector<std::pair<size_t, size_t>> _paired;
  struct RunPair {
    size_t next;
    size_t shown;
    bool inLayer;
  };
  std::vector<RunPair> _run;    // pairs that hardly moved, since the last that did not move at all
  bool _spoiled = false;        // something in the run changed more
  std::optional<size_t> _last;  // the triangle of the next list last met
  size_t _firstChange = SIZE_MAX;  // in the next list
  bool _crossed = false;
  std::optional<size_t> _layerStart;               // in the next list, once it is found
  std::vector<std::pair<size_t, float>> _changed;  // triangles of the next list, and their areas
};

}  // namespace

void CoverMap::Read(Vec2 size) {
  const int width = size.x, height = size.y;
  std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  _columns = (width + kTile - 1) / kTile;
  _rows = (height + kTile - 1) / kTile;
  _covered.assign(static_cast<size_t>(_columns) * _rows, true);
  _blank.assign(_covered.size(), true);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t alpha = pixels[static_cast<size_t>(y) * width + x].a;
      const size_t tile = static_cast<size_t>(y / kTile) * _columns + x / kTile;
      if (alpha != 255) _covered[tile] = false;
      if (alpha != 0) _blank[tile] = false;
    }
  }
}

void CoverMap::Uncover(std::span<const Rect> rects) {
  for (const Rect& rect : rects) {
    for (int row = std::max(0, int(rect.min.y) / kTile);
         row < std::min(_rows, int(std::ceil(rect.max.y / kTile))); ++row) {
      for (int column = std::max(0, int(rect.min.x) / kTile);
           column < std::min(_columns, int(std::ceil(rect.max.x / kTile))); ++column) {
        _covered[static_cast<size_t>(row) * _columns + column] = false;
        _blank[static_cast<size_t>(row) * _columns + column] = false;
      }
    }
  }
}

std::vector<Rect> CoverMap::Uncovered(std::span<const Rect> rects) const {
  return Unmarked(rects, _covered);
}

std::vector<Rect> CoverMap::Inked(Vec2 size) const {
  const Rect whole{{}, size};
  if (_blank.empty()) return {whole};
  return Unmarked({&whole, 1}, _blank);
}

std::vector<Rect> CoverMap::Unmarked(std::span<const Rect> rects,
                                     const std::vector<bool>& marks) const {
  constexpr size_t kMost = 16;
  std::vector<Rect> parts;
  for (const Rect& rect : rects) {
    // Runs of uncovered tiles in each row, joined with the same run in the row below.
    std::vector<Rect> open;
    for (int row = std::max(0, int(rect.min.y) / kTile);
         row < std::min(_rows, int(std::ceil(rect.max.y / kTile))); ++row) {
      std::vector<Rect> runs;
      for (int column = std::max(0, int(rect.min.x) / kTile);
           column < std::min(_columns, int(std::ceil(rect.max.x / kTile))); ++column) {
        if (marks[static_cast<size_t>(row) * _columns + column]) continue;
        const Rect tile{Vec2(column, row) * kTile, Vec2(column + 1, row + 1) * kTile};
        if (!runs.empty() && runs.back().max.x == tile.min.x) {
          runs.back().max.x = tile.max.x;
        } else {
          runs.push_back(tile);
        }
      }
      std::vector<Rect> next;
      for (Rect run : runs) {
        const auto above = std::ranges::find_if(open, [&](const Rect& part) {
          return part.min.x == run.min.x && part.max.x == run.max.x;
        });
        if (above != open.end()) {
          run.min.y = above->min.y;
          open.erase(above);
        }
        next.push_back(run);
      }
      for (const Rect& finished : open) parts.push_back(finished.Intersection(rect));
      open = std::move(next);
    }
    for (const Rect& finished : open) parts.push_back(finished.Intersection(rect));
  }
  while (parts.size() > kMost) parts.push_back(TakeClosestPair(parts));
  return parts;
}

size_t StartBatchAt(DrawList& list, size_t triangle) {
  const auto index = static_cast<uint32_t>(triangle * 3);
  for (size_t b = 0; b < list.batches.size(); ++b) {
    Batch& batch = list.batches[b];
    if (batch.firstIndex == index) return b;
    if (index < batch.firstIndex || index >= batch.firstIndex + batch.indexCount) continue;
    Batch rest = batch;
    rest.firstIndex = index;
    rest.indexCount = batch.firstIndex + batch.indexCount - index;
    batch.indexCount = index - batch.firstIndex;
    list.batches.insert(list.batches.begin() + static_cast<ptrdiff_t>(b) + 1, rest);
    return b + 1;
  }
  return list.batches.size();
}

float PixelsCovered(const DrawList& list, size_t first, size_t end, std::span<const Rect> parts) {
  float covered = 0;
  for (size_t triangle = first; triangle < std::min(end, list.indices.size() / 3); ++triangle) {
    const uint32_t* index = &list.indices[triangle * 3];
    Rect bounds{list.vertices[index[0]].position, list.vertices[index[0]].position};
    for (size_t k = 1; k < 3; ++k) bounds = bounds.Including(list.vertices[index[k]].position);
    for (const Rect& part : parts) covered += Area(bounds.Intersection(part)) / 2;
  }
  return covered;
}

std::vector<Rect> Damage::All() const {
  std::vector<Rect> all = under;
  for (const Rect& rect : layer) AddRect(all, rect);
  return all;
}

Damage FindDamage(DrawList& next, const DrawList& shown, const Rewritten& rewritten,
                  std::optional<size_t> layerStart) {
  if (next.size != shown.size || next.covered != shown.covered) return {.under = {{{}, next.size}}};
  return Differ(next, shown, rewritten).Run(layerStart);
}

}  // namespace quandrel
