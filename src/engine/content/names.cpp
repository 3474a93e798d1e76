/*
 * Resolves a path of names to an object. The first name is looked for outwards from the starting
 * object, and each further name only below the object found so far.
 */
#include "engine/content/names.h"

#include "engine/scene/component.h"

namespace quandrel {
namespace {

Object* TheOnly(const std::vector<Object*>& found) {
  if (found.size() > 1) {
    throw FieldError(fmt::format("'{}' could be {} or {}", found[0]->Name(), found[0]->Path(),
                                 found[1]->Path()));
  }
  return found.empty() ? nullptr : found.front();
}

Object* FindOutwards(Object& from, std::string_view name, const Object* scope) {
  if (name == ".") return &from;
  if (name == "..") return from.Parent().Pointer();
  const Object* searched = nullptr;
  // searched trails around by one step, so scope itself is still searched before the loop ends.
  // From a hand in a ghost in a room, with the room as scope, all three are tried and nothing
  // above.
  for (Object* around = &from; around && (!scope || searched != scope);
       around = around->Parent().Pointer()) {
    if (around->Name() == name) return around;
    if (Object* found = TheOnly(around->FindAll(name, searched))) return found;
    searched = around;
  }
  return nullptr;
}

}  // namespace

Object* FindNearest(Object& from, std::string_view path, const Object* scope) {
  const std::vector<std::string_view> names = Split(path, '/');
  if (names.front().empty()) return nullptr;
  Object* object = FindOutwards(from, names.front(), scope);
  for (size_t i = 1; object && i < names.size(); ++i) object = TheOnly(object->FindAll(names[i]));
  return object;
}

}  // namespace quandrel
