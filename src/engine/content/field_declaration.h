// What FIELD expands to. Included by field.h.
//
// A field's initializer reports the field to the FieldCollector that is open while content
// constructs a component or a record. So a field is declared once and costs its owner no memory.
#pragma once

#include "engine/content/field.h"

namespace quandrel::fields {

struct Field {
  std::string_view name;
  void* value;
  size_t size;
  bool optional;
  // From an attribute, and from a child element. Null where the type has no such form.
  void (*read)(const FieldSource&, void* value);
  void (*readElement)(const FieldSource&, const XmlElement&, void* value);
  // When content says nothing. The source's text is the field's name.
  void (*bindByDefault)(const FieldSource&, bool optional, void* value);
};

class FieldCollector {
 public:
  FieldCollector();
  ~FieldCollector();
  FieldCollector(const FieldCollector&) = delete;

  // Those that are the given object's own, not a temporary's or a record member's.
  std::vector<Field> FieldsOf(const void* owner, size_t size) const;

  static void Report(const Field& field);

 private:
  std::vector<Field> _fields;
  FieldCollector* _outer;
};

void BindRecord(const FieldSource& source, const XmlElement& element, std::vector<Field> fields);
// The object that a field of this name binds to by default, if there is one.
Object* DefaultObject(const FieldSource& source, bool optional);
[[noreturn]] void FailUnbound();

template <class T>
T ReadRecord(const FieldSource& source, const XmlElement& element) {
  FieldCollector collector;
  T record{};
  BindRecord(source, element, collector.FieldsOf(&record, sizeof record));
  return record;
}

template <class T>
void ReadElement(const FieldSource& source, const XmlElement& element, T& record) {
  record = ReadRecord<T>(source, element);
}

template <class T>
void ReadElement(const FieldSource& source, const XmlElement& element, std::vector<T>& records) {
  records.push_back(ReadRecord<T>(source, element));
}

// Assets are the classes that can be empty and tell so as a bool.
template <class T>
concept Asset = std::is_class_v<T> && std::is_constructible_v<bool, T> &&
                !requires(T value) { value.has_value(); };

template <class T>
void BindByDefault(const FieldSource&, bool optional, T&) {
  if (Asset<T> && !optional) FailUnbound();
}

template <class T>
void BindByDefault(const FieldSource&, bool optional, std::vector<T>&) {
  if (Asset<T> && !optional) FailUnbound();
}

template <class T>
void BindByDefault(const FieldSource& source, bool optional, Ref<T>& value) {
  if (const Object* named = DefaultObject(source, optional)) {
    value = optional ? named->Get<T>() : ComponentOf<T>(*named);
  } else if (!optional) {
    if (!std::is_base_of_v<T, Object>) value = source.object.Get<T>();
    if (!value) FailUnbound();
  }
}

template <class T>
void BindByDefault(const FieldSource& source, bool optional, Refs<T>& values) {
  if (const Object* named = DefaultObject(source, optional)) {
    for (const Ref<Object>& child : named->Children()) values.push_back(ComponentOf<T>(*child));
  } else if (!optional) {
    FailUnbound();
  }
}

}  // namespace quandrel::fields

namespace quandrel {

template <class T>
void DeclareField(T* value, std::string_view name, bool optional) {
  fields::Field field{name, value, sizeof(T), optional};
  if constexpr (Readable<T>) {
    field.read = [](const FieldSource& source, void* target) {
      ReadValue(source, *static_cast<T*>(target));
    };
  } else {
    field.readElement = [](const FieldSource& source, const XmlElement& element, void* target) {
      fields::ReadElement(source, element, *static_cast<T*>(target));
    };
  }
  field.bindByDefault = [](const FieldSource& source, bool isOptional, void* target) {
    fields::BindByDefault(source, isOptional, *static_cast<T*>(target));
  };
  fields::FieldCollector::Report(field);
}

}  // namespace quandrel
