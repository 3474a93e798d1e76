/*
 * Fills typed fields from the text held by a FieldSource. The ReadValue overloads parse plain
 * values directly, while object names, alone or inside event calls, are resolved through
 * NamedObject. WithText applies the same source to a piece of the text, so that a list can reuse
 * the reader for one item. Text that does not fit throws FieldError.
 */
#include "engine/content/field.h"

#include "engine/base/type_name.h"
#include "engine/content/names.h"
#include "engine/scene/component.h"

namespace quandrel {
namespace {

template <class T>
T Expect(std::optional<T> value, const FieldSource& source, std::string_view kind) {
  // Throws before the caller assigns, so a bad text leaves the caller's value as it was.
  if (!value) throw FieldError(fmt::format("'{}' is not {}", source.text, kind));
  return *value;
}

void AddOperation(Object& target, std::string_view name, Event<>& event) {
  // Tested before the components, so these two names always mean the object itself.
  if (name == "Show" || name == "Hide") {
    event.Add(&target, [&target, show = name == "Show"] { target.SetActive(show); });
    return;
  }
  for (const auto& component : target.Components()) {
    // The first component that knows the name takes the call; later ones are not asked.
    if (Action operation = component->FindOperation(name)) {
      event.Add(component.get(), std::move(operation));
      return;
    }
  }
  throw FieldError(fmt::format("'{}' has no operation '{}'", target.Name(), name));
}

}  // namespace

Object& FieldSource::NamedObject() const {
  Object* found = FindNearest(object, text, scope);
  if (!found) throw FieldError(fmt::format("there is no object '{}'", text));
  return *found;
}

std::vector<Object*> FieldSource::NamedObjects() const {
  std::vector<Object*> objects;
  for (const std::string_view name : Words(text)) {
    if (name.ends_with("/*")) {
      const Object& parent = WithText(name.substr(0, name.size() - 2)).NamedObject();
      for (const Ref<Object>& child : parent.Children()) objects.push_back(&*child);
    } else {
      objects.push_back(&WithText(name).NamedObject());
    }
  }
  return objects;
}

void ReadValue(const FieldSource& source, bool& value) {
  value = Expect(ParseBool(source.text), source, "true or false");
}

void ReadValue(const FieldSource& source, int& value) {
  value = Expect(ParseInt(source.text), source, "a whole number");
}

void ReadValue(const FieldSource& source, float& value) {
  value = Expect(ParseFloat(source.text), source, "a number");
}

void ReadValue(const FieldSource& source, std::string& value) { value = source.text; }

void ReadValue(const FieldSource& source, Vec2& value) {
  value = Expect(ParseVec2(source.text), source, "one number or two");
}

void ReadValue(const FieldSource& source, Rect& value) {
  std::vector<float> numbers;
  ReadValue(source, numbers);
  if (numbers.size() == 4) {
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
  } else {
    // Without four numbers the text is a point: "3 4" puts both corners at (3, 4), a rectangle of
    // no size.
    value.min = value.max = Expect(ParseVec2(source.text), source, "two numbers or four");
  }
}

void ReadValue(const FieldSource& source, Color& value) {
  value = Expect(ParseColor(source.text), source, "a colour such as #2b1b3d");
}

void ReadValue(const FieldSource& source, Event<>& value) {
  // Calls are added to what the event already holds, and those before a faulty one stay added when
  // it throws.
  for (const std::string_view call : Words(source.text)) {
    // The last dot splits, so an object name may itself hold dots: "a.b.Open" looks for Open on
    // "a.b".
    const size_t dot = call.rfind('.');
    if (dot == call.npos) {
      AddOperation(source.object, call, value);
    } else {
      AddOperation(source.WithText(call.substr(0, dot)).NamedObject(), call.substr(dot + 1), value);
    }
  }
}

void ReadValue(const FieldSource& source, std::vector<Vec2>& value) {
  value.clear();
  // Split gives one empty part for blank text, which would fail as a point.
  if (Trim(source.text).empty()) return;
  for (const std::string_view point : Split(source.text, ',')) {
    ReadValue(source.WithText(point), value.emplace_back());
  }
}

namespace fields {

int ReadEnum(std::string_view text, const EnumEntries& entries) {
  std::string choices;
  // The choices gather during the search, so the message lists them all once it fails.
  for (const EnumEntry& entry : entries) {
    if (EqualIgnoringCase(entry.name, text)) return entry.value;
    choices += fmt::format(" {}", entry.name);
  }
  throw FieldError(fmt::format("'{}' is none of:{}", text, choices));
}

void FailForType(const Object& object, const std::type_info& wanted) {
  throw FieldError(fmt::format("'{}' has no {}", object.Name(), TypeName(wanted)));
}

void FailUnbound() { throw FieldError("it is not bound to anything"); }

// An optional field looks only under its own object, so that it never catches a stranger.
Object* DefaultObject(const FieldSource& source, bool optional) {
  // Gives null on a miss, where NamedObject throws.
  return FindNearest(source.object, source.text, optional ? &source.object : source.scope);
}

}  // namespace fields
}  // namespace quandrel
