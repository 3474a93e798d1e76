#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace quandrel {

// Colours by name, for the parts of a picture that can be recoloured.
class Dyes {
 public:
  struct Dye {
    std::string name;
    Color color;

    bool operator==(const Dye&) const = default;
  };

  // Reads "fabric=#35a wood=#864".
  static std::optional<Dyes> Parse(std::string_view text);

  Dyes& Set(std::string_view name, Color color);
  std::optional<Color> Find(std::string_view name) const;
  // These dyes and the other's; where both have a name, the other's colour.
  Dyes Merged(const Dyes& other) const;

  bool Empty() const { return _dyes.empty(); }
  const std::vector<Dye>& All() const { return _dyes; }
  bool operator==(const Dyes&) const = default;

 private:
  std::vector<Dye> _dyes;  // sorted by name
};

struct FieldSource;
void ReadValue(const FieldSource& source, Dyes& value);

}  // namespace quandrel
