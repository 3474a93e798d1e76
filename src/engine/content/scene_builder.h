#pragma once

#include "engine/content/field_binder.h"
#include "engine/scene/component.h"

namespace quandrel {

// An element with its pieces expanded. It keeps the whole of its file alive.
struct Blueprint {
  std::shared_ptr<const XmlElement> element;
  std::string folder;
};

// Builds one blueprint: first every object and component, then every field, so that a field can
// name an object further down the file.
class SceneBuilder {
 public:
  // Where the names in the blueprint are looked for.
  enum class Names { Inside, Anywhere };

  explicit SceneBuilder(Names names) : _names(names) {}

  // The result is inactive. Throws ContentError.
  Object& Build(const Blueprint& blueprint, Object& parent);

 private:
  struct Built {
    Object* object;
    const XmlElement* element;
    std::vector<fields::FieldBinder> binders;
  };

  void CreateObject(const Blueprint& blueprint, Object& object);
  void CreateComponent(std::string_view typeName, Built& built);
  void Bind(Built& built, const FieldSource& source);

  Names _names;
  std::vector<Built> _built;
  std::string _problems;
};

}  // namespace quandrel
