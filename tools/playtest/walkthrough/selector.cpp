/*
 * Resolves walkthrough words against the live scene by narrowing a list of objects, one '/' step
 * at a time, starting from the engine's canvas. One and Place both build on All, so they share its
 * ordering and its failures. Fill works on text before that stage, putting in bound texts and
 * object properties, and leans on One for the latter. The two variable maps are the only state
 * kept; objects are looked up afresh on each call.
 */
#include "playtest/walkthrough/selector.h"

#include <cctype>

#include "engine/engine.h"
#include "engine/screen.h"
#include "playtest/session/session.h"
#include "playtest/session/sight.h"

namespace quandrel::playtest {
namespace {

bool PassesFilter(const Object& object, std::string_view filter) {
  if (filter.empty()) return true;
  const auto sides = Split(filter.substr(1, filter.size() - 2), '=');
  if (!filter.ends_with(']') || sides.size() != 2) throw Failure("a filter reads [property=value]");
  return PropertyOf(object, sides[0]) == sides[1];
}

// The less deep first.
void GatherNamed(const Object& root, std::string_view name, Refs<Object>& found) {
  // The queue grows while it is walked, hence the index and the copied Ref: an insert may
  // reallocate. Matches are searched below too, but "*" stops at direct children.
  Refs<Object> queue = root.Children();
  for (size_t i = 0; i < queue.size(); ++i) {
    const Ref<Object> object = queue[i];
    if (name == "*" || object->Name() == name) found.push_back(object);
    if (name != "*")
      queue.insert(queue.end(), object->Children().begin(), object->Children().end());
  }
}

// Advances the caller's view past the letters and digits it returns; an underscore ends the name.
std::string_view TakeIdentifier(std::string_view& text) {
  const auto end = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); });
  const std::string_view identifier(text.begin(), end);
  text.remove_prefix(identifier.size());
  return identifier;
}

}  // namespace

Refs<Object> Selector::All(std::string_view text) const {
  Refs<Object> objects{Engine::Canvas()};
  for (const std::string_view step : Split(text, '/')) {
    const std::string_view name = step.substr(0, step.find('['));
    Refs<Object> found;
    // The bool serves as an offset of 0 or 1, dropping the '$'.
    if (const auto bound = _objects.find(name.substr(name.starts_with('$')));
        name.starts_with('$')) {
      if (bound == _objects.end()) throw Failure(fmt::format("'{}' has no value here", name));
      // A variable bound to null yields no objects, while an unbound one throws.
      if (bound->second) found.push_back(bound->second);
    } else {
      for (const Ref<Object>& object : objects) GatherNamed(*object, name, found);
    }
    std::erase_if(found, [&](const auto& object) {
      return !PassesFilter(*object, step.substr(name.size()));
    });
    objects = std::move(found);
  }
  // Stable, so shallower matches still lead within each group and One picks an inactive object
  // only when no active one matches.
  std::ranges::stable_partition(objects,
                                [](const auto& object) { return object->IsActiveInHierarchy(); });
  return objects;
}

Object& Selector::One(std::string_view text) const {
  const Refs<Object> objects = All(text);
  if (objects.empty()) throw Failure(fmt::format("there is no object '{}'", text));
  return *objects.front();
}

Vec2 Selector::Place(std::string_view text) const {
  const size_t at = text.find('@');
  if (at == text.npos) return One(text).Position();
  std::string numbers(text.substr(at + 1));
  std::ranges::replace(numbers, ',', ' ');
  const auto offset = ParseVec2(numbers);
  if (!offset) throw Failure(fmt::format("'{}' is not a place", text));
  return (at == 0 ? Vec2{} : One(text.substr(0, at)).Position()) + CanvasToWorld(*offset);
}

void Selector::Bind(const std::string& variable, Ref<Object> object) {
  // Fill consults _texts first, so an old text would hide the object.
  _texts.erase(variable);
  _objects[variable] = object;
}

std::string Selector::Fill(std::string_view text) const {
  std::string filled;
  for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
    filled += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    const std::string variable(TakeIdentifier(text));
    if (const auto bound = _texts.find(variable); bound != _texts.end()) {
      filled += bound->second;
    } else if (text.starts_with('.')) {
      text.remove_prefix(1);
      filled += PropertyOf(One("$" + variable), TakeIdentifier(text));
    } else {
      // Left as written, so "$item/lid" reaches All intact.
      filled += "$" + variable;
    }
  }
  return filled.append(text);
}

}  // namespace quandrel::playtest
