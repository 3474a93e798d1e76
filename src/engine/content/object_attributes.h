#pragma once

#include "engine/content/field.h"

namespace quandrel {

// The attributes that every element has, because they belong to the object: name, at, size...
bool IsObjectAttribute(std::string_view name);
// Does nothing for any other name. Throws FieldError.
void ApplyObjectAttribute(std::string_view name, const FieldSource& source);

}  // namespace quandrel
