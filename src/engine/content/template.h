#pragma once

#include <memory>
#include <string_view>

#include "engine/content/field.h"

namespace quandrel {

// A tree of objects as a content file describes it, ready to be built any number of times.
// Everything here throws ContentError, with every problem found, and leaves nothing behind.
class Template {
 public:
  static Template Load(std::string_view contentPath);
  static Template Parse(std::string_view xml, std::string_view contentPath = "inline.xml");

  explicit operator bool() const { return _root != nullptr; }

  // Builds it under the parent, by its local position. Its components have had OnCreate when
  // this returns, if it is active.
  Ref<Object> Instantiate(Ref<Node> parent) const;
  // Builds and binds it, but leaves it inactive.
  Ref<Object> InstantiateHidden(Ref<Node> parent) const;

 private:
  std::shared_ptr<const Blueprint> _root;
};

// A content path.
void ReadValue(const FieldSource& source, Template& value);

// Another of an object, as content described it, and active: keep the original hidden as a pattern.
Ref<Object> CloneObject(const Node& original, Ref<Node> parent);

template <class T>
Ref<T> Clone(Ref<T> original, Ref<Node> parent) {
  return CloneObject(*original, parent)->template Get<T>();
}

}  // namespace quandrel
