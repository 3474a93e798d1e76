/*
 * Reads ranges and stop lists from content, and blends a value between the two stops around a
 * given progress.
 */
#include "engine/particles/particle_values.h"

#include "engine/content/field.h"

namespace quandrel {

float OverLife::At(float progress) const {
  if (stops.empty()) return 1;
  // Stops 0 1 1 0 at progress 0.5 give place 1.5, halfway between the second and third; at 1 both
  // indices are the last.
  const float place = Clamp01(progress) * (stops.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - before);
}

void ReadValue(const FieldSource& source, Between& value) {
  Vec2 ends;
  ReadValue(source, ends);
  value = {ends.x, ends.y};
}

void ReadValue(const FieldSource& source, OverLife& value) { ReadValue(source, value.stops); }

}  // namespace quandrel
