/*
 * Keeps the table from element names to component types, which ComponentType constructors fill.
 */
#include "engine/content/registry.h"

#include <map>
#include <stdexcept>
#include <string>

namespace quandrel {
namespace {

std::map<std::string_view, const ComponentType*>& Types() {
  // Created on first use, because static registrations in different source files run in no fixed
  // order.
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace

void ComponentType::Register() const {
  if (!Types().emplace(name, this).second) {
    throw std::logic_error("two components are named " + std::string(name));
  }
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = Types().find(name);
  return found == Types().end() ? nullptr : found->second;
}

}  // namespace quandrel
