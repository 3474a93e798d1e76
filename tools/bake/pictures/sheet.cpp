/*
 * Indexes a parsed SVG tree, so that its pictures, ids and default dyes can be looked up, and
 * reads numbers from its attributes. The constructor checks the root, records each id, gathers the
 * pictures and then collects the dyes; malformed content throws with its place in the source. The
 * index and the picture list point into the sheet's own tree, so that tree must stay unchanged and
 * the sheet cannot be copied.
 */
#include "bake/pictures/sheet.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

void CollectDefaultDyes(const XmlElement& element, Dyes& dyes) {
  for (const auto& [name, value, where] : element.attributes) {
    if (name == "data-dyes") {
      const auto declared = Dyes::Parse(value);
      if (!declared) throw ContentError(where, "data-dyes should read like \"wood=#864\"");
      dyes = declared->Merged(dyes);
    }
    for (auto at = FindDyeMention(value); at; at = FindDyeMention(value, at->end)) {
      // A toned mention does not set the default, as its fallback belongs to the tone and not to
      // the plain dye. Its fallback is not checked either.
      if (at->fallback.empty() || at->tone.amount != 0) continue;
      const auto color = ParseColor(at->fallback);
      // Checked before the lookup below, so a malformed colour is reported even for a dye that
      // already has one.
      if (!color) throw ContentError(where, fmt::format("'{}' is not a #colour", at->fallback));
      if (!dyes.Find(at->dye)) dyes.Set(at->dye, *color);
    }
  }
  for (const XmlElement& child : element.children) CollectDefaultDyes(child, dyes);
}

}  // namespace

Sheet::Sheet(std::string path, XmlElement root) : _path(std::move(path)), _root(std::move(root)) {
  if (_root.tag != "svg") _root.Fail("a sheet's root element is <svg>");
  Index(_root);
  for (const XmlElement& child : _root.children) {
    // Only direct children of the root count as pictures; a <g> with an id deeper down can just be
    // found by that id.
    if (child.tag == "g" && child.Find("id")) _pictures.push_back(&child);
  }
  _defaultDyes = DefaultDyesIn(_root);
}

void Sheet::Index(const XmlElement& element) {
  const XmlAttribute* id = element.Find("id");
  if (id && !_elementsById.emplace(id->value, &element).second) {
    element.Fail(fmt::format("the id '{}' is used twice", id->value));
  }
  for (const XmlElement& child : element.children) Index(child);
}

bool Sheet::IsPicture(const XmlElement& element) const {
  // Compares addresses, so a copy of a picture's element does not count as a picture.
  return std::ranges::find(_pictures, &element) != _pictures.end();
}

const XmlElement* Sheet::Find(std::string_view id) const {
  const auto found = _elementsById.find(id);
  return found == _elementsById.end() ? nullptr : found->second;
}

Dyes DefaultDyesIn(const XmlElement& element) {
  Dyes dyes;
  CollectDefaultDyes(element, dyes);
  return dyes;
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::string spaced(text);
  std::ranges::replace(spaced, ',', ' ');
  std::vector<float> numbers;
  for (const std::string_view word : Words(spaced)) {
    const auto number = ParseFloat(word);
    // One bad word drops all the numbers, so that NumbersOf sees a wrong count and throws instead
    // of using the part before it.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

std::vector<float> NumbersOf(const XmlElement& element, std::string_view attribute, size_t count) {
  const XmlAttribute* found = element.Find(attribute);
  if (!found) return {};
  std::vector<float> numbers = ParseNumbers(found->value);
  if (numbers.size() != count) {
    const std::string wanted = count == 1 ? "a number" : fmt::format("{} numbers", count);
    throw ContentError(found->where, fmt::format("'{}' should be {}", attribute, wanted));
  }
  return numbers;
}

std::optional<float> NumberOf(const XmlElement& element, std::string_view attribute) {
  const std::vector<float> numbers = NumbersOf(element, attribute, 1);
  return numbers.empty() ? std::nullopt : std::optional(numbers[0]);
}

std::optional<Rect> BoxOf(const XmlElement& picture) {
  const std::vector<float> n = NumbersOf(picture, "data-box", 4);
  if (n.empty()) return std::nullopt;
  if (n[2] <= 0 || n[3] <= 0) picture.Fail("data-box is \"x y width height\", and has no area");
  // "10 20 30 40" becomes the box from (10, 20) to (40, 60).
  return Rect{{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

}  // namespace quandrel::bake
