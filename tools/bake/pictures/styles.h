#pragma once

#include "engine/base/xml.h"

namespace quandrel::bake {

// A class's name and its declarations, in the order written.
using StyleRules = std::vector<std::pair<std::string, std::string>>;

// Both throw ContentError.
StyleRules ParseStyleRules(std::string css, SourceLine where);
// Turns every `style` and `class` into plain attributes, by the sheet's <style> or else `rules`.
void ResolveStyles(XmlElement& root, StyleRules rules);

}  // namespace quandrel::bake
