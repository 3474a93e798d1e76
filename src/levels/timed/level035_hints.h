// What the boat's hints may name: a hint waits until what it needs is on the scene.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace quandrel::level035 {

inline std::vector<std::string> AllHintKeys() {
  return {"lv35_hint_ticket_sky", "lv35_hint_drag_shark",    "lv35_hint_ticket_woman",
          "lv35_hint_ticket_man", "lv35_hint_ticket_turtle", "lv35_hint_boat_cabin",
          "lv35_hint_boat_sail",  "lv35_hint_rocket",        "lv35_hint_drag_turtle",
          "lv35_hint_hero",       "lv35_hint_heroine"};
}

// The hints still to do that can be acted on now: the shark bites only once both passengers are
// in the sea, a swimmer needs the sky's clouds and to be in the sea, and the turtle's ticket needs
// the turtle in front of the boat.
inline std::vector<std::string> OpenHints(std::vector<std::string> keys) {
  const auto has = [&keys](const char* key) { return std::ranges::find(keys, key) != keys.end(); };
  const auto drop = [&keys](const char* key) { std::erase(keys, key); };
  if (has("lv35_hint_ticket_woman") || has("lv35_hint_ticket_man")) drop("lv35_hint_drag_shark");
  if (has("lv35_hint_ticket_sky") || has("lv35_hint_ticket_man")) drop("lv35_hint_hero");
  if (has("lv35_hint_ticket_sky") || has("lv35_hint_ticket_woman")) drop("lv35_hint_heroine");
  if (has("lv35_hint_drag_turtle")) drop("lv35_hint_ticket_turtle");
  return keys;
}

// `whenDone` once nothing is left that can be done.
inline std::string PickHint(const std::vector<std::string>& keys, const std::string& whenDone) {
  const std::vector<std::string> open = OpenHints(keys);
  return open.empty() ? whenDone : Random::Pick(open);
}

}  // namespace quandrel::level035
