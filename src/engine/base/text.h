#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace quandrel {

std::string_view Trim(std::string_view text);
// The runs of text between white space.
std::vector<std::string_view> Words(std::string_view text);
// The trimmed parts between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ToLower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Each of these takes the whole text or gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);  // finite numbers only
std::optional<bool> ParseBool(std::string_view text);    // true or false
std::optional<Vec2> ParseVec2(std::string_view text);    // "x y", or one number for both
std::optional<Color> ParseColor(std::string_view text);  // #rgb, #rgba, #rrggbb or #rrggbbaa

}  // namespace quandrel
