/*
 * Demangles a type's name and strips a pointer mark and the namespaces.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quandrel {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Searching back from the first '<' leaves template arguments alone: "a::B<c::D>" gives
  // "B<c::D>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace quandrel
