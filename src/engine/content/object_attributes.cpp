/*
 * Holds the table of attributes that belong to the object itself and applies them through its
 * setters. The scene builder asks the same table which names to keep away from component fields,
 * so a name added here is no longer offered to components.
 */
#include "engine/content/object_attributes.h"

#include <map>

#include "engine/scene/component.h"

namespace quandrel {
namespace {

using Source = const FieldSource&;

template <class T>
T Read(Source source) {
  T value{};
  ReadValue(source, value);
  return value;
}

// A place in a rectangle, by name or as fractions.
Rect ReadPlace(Source source) {
  // Each name stands for text that the ordinary Rect reader understands: "top" is read as the
  // single point 0.5 1, and "fill" as the whole area from 0 0 to 1 1. Other text goes to the
  // reader unchanged.
  static const std::map<std::string_view, std::string_view> kNamed{
      {"top-left", "0 1"},     {"top", "0.5 1"},   {"top-right", "1 1"},   {"left", "0 0.5"},
      {"center", "0.5 0.5"},   {"right", "1 0.5"}, {"bottom-left", "0 0"}, {"bottom", "0.5 0"},
      {"bottom-right", "1 0"}, {"fill", "0 0 1 1"}};
  const auto named = kNamed.find(source.text);
  return Read<Rect>(named == kNamed.end() ? source : source.WithText(named->second));
}

// The setter takes layer and order together, so the present order is passed back to keep it.
void SetLayer(Source source) {
  source.object.SetSorting({Read<SortingLayer>(source), source.object.GetSorting().order});
}

// width and height replace one half of the present size, so the order of attributes counts:
// size="10 20" followed by width="5" gives 5 by 20, while the reverse gives 10 by 20. A pivot is
// one point, so the centre of the place is taken: "fill" gives 0.5 0.5.
const std::map<std::string_view, void (*)(Source)> kAttributes{
    {"name", [](Source s) { s.object.SetName(std::string(s.text)); }},
    {"tag", [](Source s) { s.object.SetTag(std::string(s.text)); }},
    {"active", [](Source s) { s.object.SetActive(Read<bool>(s)); }},
    {"at", [](Source s) { s.object.SetAnchoredPosition(Read<Vec2>(s)); }},
    {"size", [](Source s) { s.object.SetSizeDelta(Read<Vec2>(s)); }},
    {"width", [](Source s) { s.object.SetSizeDelta({Read<float>(s), s.object.SizeDelta().y}); }},
    {"height", [](Source s) { s.object.SetSizeDelta({s.object.SizeDelta().x, Read<float>(s)}); }},
    {"scale", [](Source s) { s.object.SetScale(Read<Vec2>(s)); }},
    {"rotation", [](Source s) { s.object.SetLocalRotation(Read<float>(s)); }},
    {"pivot", [](Source s) { s.object.SetPivot(ReadPlace(s).Center()); }},
    {"anchor", [](Source s) { s.object.SetAnchors(ReadPlace(s)); }},
    {"alpha", [](Source s) { s.object.SetAlpha(Read<float>(s)); }},
    {"blocksHits", [](Source s) { s.object.SetBlocksHits(Read<bool>(s)); }},
    {"order", [](Source s) { s.object.SetSortingOrder(Read<int>(s)); }},
    {"layer", SetLayer},
};

}  // namespace

bool IsObjectAttribute(std::string_view name) { return kAttributes.contains(name); }

// The scene builder passes component attributes through here too, so an unknown name must not be
// an error.
void ApplyObjectAttribute(std::string_view name, const FieldSource& source) {
  if (const auto found = kAttributes.find(name); found != kAttributes.end()) found->second(source);
}

}  // namespace quandrel
