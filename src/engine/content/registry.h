#pragma once

#include <memory>
#include <string_view>

// Makes <Type> an element of content files. Once for each component, in its source file.
#define REGISTER_COMPONENT(Type) \
  static const ::quandrel::ComponentType Type##Registration(#Type, std::type_identity<Type>{})

namespace quandrel {

class Component;

struct ComponentType {
  template <class T>
  ComponentType(std::string_view typeName, std::type_identity<T>)
      : name(typeName), size(sizeof(T)), make([]() -> Component* { return new T; }) {
    Register();
  }

  // Null for an unknown name.
  static const ComponentType* Find(std::string_view name);

  std::string_view name;
  size_t size;
  Component* (*make)();

 private:
  void Register() const;
};

}  // namespace quandrel
