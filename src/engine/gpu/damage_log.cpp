/*
 * Adds up the pixels drawn and the changed area of each graphic over periods of at least a second,
 * then logs them. Add gathers one frame's figures and calls Tell once the period has run out, and
 * Tell clears the sums for the next. Unless the environment variable was set at construction, Add
 * returns before counting.
 */
#include "engine/gpu/damage_log.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/graphic.h"

namespace quandrel {
namespace {

constexpr size_t kMostNamed = 5;

// Needs `graphics` in ascending order, with `owners` matching it entry by entry. With starts 0, 4
// and 10, triangle 4 finds the 10 and steps back to the second owner.
const Graphic* OwnerOf(const DrawList& list, size_t triangle) {
  const auto after = std::ranges::upper_bound(list.graphics, triangle);
  if (after == list.graphics.begin()) return nullptr;
  return list.owners[static_cast<size_t>(after - list.graphics.begin()) - 1];
}

}  // namespace

DamageLog::DamageLog()
    : _on(std::getenv("QUANDREL_DEBUG") != nullptr), _since(std::chrono::steady_clock::now()) {}

void DamageLog::Add(const DrawList& next, const Damage& damage, std::span<const Rect> drawn) {
  if (!_on) return;
  ++_frames;
  ++_frame;
  for (const Rect& rect : drawn) _pixels += rect.Width() * rect.Height();
  for (const auto& [triangle, area] : damage.changed) {
    const Graphic* owner = OwnerOf(next, triangle);
    Change& change = _byGraphic[owner];
    if (change.name.empty()) change.name = owner ? owner->Path() : "(what covers the frame)";
    change.pixels += area;
    // Counts a graphic once a frame however many of its triangles changed; `_frame` is at least 1
    // here, so the initial -1 never matches.
    if (change.lastFrame != _frame) ++change.frames;
    change.lastFrame = _frame;
  }
  if (std::chrono::steady_clock::now() - _since >= std::chrono::seconds(1)) Tell();
}

void DamageLog::Tell() {
  std::vector<std::tuple<double, std::string, int>> most;
  for (const auto& [owner, change] : _byGraphic)
    most.emplace_back(change.pixels, change.name, change.frames);
  std::ranges::sort(most, std::greater{});
  std::string names;
  for (size_t k = 0; k < std::min(most.size(), kMostNamed); ++k)
    names += fmt::format("{}{} {:.0f}k in {} frames", k ? ", " : "", std::get<1>(most[k]),
                         std::get<0>(most[k]) / 1000, std::get<2>(most[k]));
  LogDebug("drawn {} frames in a second, {:.0f}k pixels; changed most: {}", _frames, _pixels / 1000,
           names);
  _since = std::chrono::steady_clock::now();
  _frames = 0;
  _pixels = 0;
  _byGraphic.clear();
}

}  // namespace quandrel
