#pragma once

#include <string>
#include <typeinfo>

namespace quandrel {

// The name of a class, or of the class pointed to, without its namespaces: for messages.
std::string TypeName(const std::type_info& type);

}  // namespace quandrel
