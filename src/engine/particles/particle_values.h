#pragma once

#include <vector>

namespace quandrel {

struct FieldSource;

// What a particle's own value is drawn from. In content: "200 400", or one number.
struct Between {
  float from = 0;
  float to = from;
};

// A value over a particle's life, by evenly spaced stops: "0 1 1 0". With none it is 1.
struct OverLife {
  std::vector<float> stops;

  float At(float progress) const;
};

void ReadValue(const FieldSource& source, Between& value);
void ReadValue(const FieldSource& source, OverLife& value);

}  // namespace quandrel
