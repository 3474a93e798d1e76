#pragma once

#include <set>
#include <string>

#include "engine/assets/sprite.h"

namespace quandrel {

// The dyes that some pictures take. Content that names any other has most likely misspelt one.
class DyeNames {
 public:
  void Add(std::string_view name) { _names.emplace(name); }
  void AddThoseOf(const Sprite& sprite);

  bool Has(std::string_view name) const { return _names.contains(name); }
  // What to say of a name that is not among them.
  std::string Complaint(std::string_view name) const;
  // Throws FieldError unless every one of the dyes is among them.
  void Require(const Dyes& dyes) const;

 private:
  std::set<std::string, std::less<>> _names;
};

}  // namespace quandrel
