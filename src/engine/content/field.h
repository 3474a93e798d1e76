#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

// Declares a member that content sets, with its default if it has one:
//
//   FIELD(float, _returnSpeed, 1000);       returnSpeed="600"
//   FIELD(Ref<Area>, ghostsArea);           the nearest object of that name, unless content names
//   one FIELD(std::vector<Stage>, stages);      <stages .../> children, for a struct of FIELDs
//
// A reference, an asset or a list of them must be bound, unless it is an OPTIONAL_FIELD.
#define FIELD(Type, name, ...) \
  Type name =                  \
      (::quandrel::DeclareField(&name, #name, false), ::std::type_identity_t<Type>{__VA_ARGS__})
#define OPTIONAL_FIELD(Type, name, ...) \
  Type name =                           \
      (::quandrel::DeclareField(&name, #name, true), ::std::type_identity_t<Type>{__VA_ARGS__})

namespace quandrel {

struct XmlElement;

// A value that cannot be used. The loader adds the file, the line and the field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What content says about one field. A type can be a field when there is a ReadValue for it.
struct FieldSource {
  std::string_view text;
  Object& object;           // which carries the component
  const Object* scope;      // names are not looked for outside this object
  std::string_view folder;  // of the file being loaded, where its own pictures and sounds are

  FieldSource WithText(std::string_view part) const { return {part, object, scope, folder}; }
  // The object that the text names: "door", "ghost2/hand", or "." for this one. Throws FieldError.
  Object& NamedObject() const;
  // Likewise for a list of names, in which "shelf/*" stands for all the children of shelf.
  std::vector<Object*> NamedObjects() const;
};

void ReadValue(const FieldSource& source, bool& value);
void ReadValue(const FieldSource& source, int& value);
void ReadValue(const FieldSource& source, float& value);
void ReadValue(const FieldSource& source, std::string& value);
void ReadValue(const FieldSource& source, Vec2& value);
void ReadValue(const FieldSource& source, Rect& value);  // "left bottom right top", or one point
void ReadValue(const FieldSource& source, Color& value);
void ReadValue(const FieldSource& source, Event<>& value);            // "door.Hide level.Knock"
void ReadValue(const FieldSource& source, std::vector<Vec2>& value);  // "0 0, 10 20"

namespace fields {

int ReadEnum(std::string_view text, const EnumEntries& entries);
[[noreturn]] void FailForType(const Object& object, const std::type_info& wanted);

template <class T>
Ref<T> ComponentOf(const Object& object) {
  const Ref<T> found = object.Get<T>();
  if (!found) FailForType(object, typeid(T));
  return found;
}

}  // namespace fields

template <NamedEnum T>
void ReadValue(const FieldSource& source, T& value) {
  value = static_cast<T>(fields::ReadEnum(source.text, EntriesOf(value)));
}

template <class T>
void ReadValue(const FieldSource& source, Ref<T>& value) {
  value = source.text.empty() ? nullptr : fields::ComponentOf<T>(source.NamedObject());
}

template <class T>
void ReadValue(const FieldSource& source, Refs<T>& values) {
  values.clear();
  for (const Object* object : source.NamedObjects())
    values.push_back(fields::ComponentOf<T>(*object));
}

template <class T>
concept Readable = requires(const FieldSource& source, T& value) { ReadValue(source, value); };

template <Readable T>
void ReadValue(const FieldSource& source, std::optional<T>& value) {
  ReadValue(source, value.emplace());
}

template <Readable T>
void ReadValue(const FieldSource& source, std::vector<T>& values) {
  values.clear();
  for (const std::string_view word : Words(source.text)) {
    T value{};
    ReadValue(source.WithText(word), value);
    values.push_back(std::move(value));
  }
}

}  // namespace quandrel

#include "engine/content/field_declaration.h"
