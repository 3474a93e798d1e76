#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace quandrel {

// The object that a name means when it is written on `from`: the least deep one under `from`, or
// else under its parent, and so on up to `scope` (null for no limit). Null when there is none;
// throws FieldError when two are equally near.
Object* FindNearest(Object& from, std::string_view path, const Object* scope);

}  // namespace quandrel
