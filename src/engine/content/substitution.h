#pragma once

#include <map>
#include <string>

#include "engine/base/xml.h"

namespace quandrel {

// The parameters of a piece, each with the line on which its value was written.
using Parameters = std::map<std::string, XmlAttribute, std::less<>>;

// The attribute with every "{name}" replaced by that parameter and every sum such as
// "{-width / 2 + 10}" worked out. "{0}", which belongs to a text, stays. Throws ContentError.
XmlAttribute Substitute(const XmlAttribute& attribute, const Parameters& parameters);

}  // namespace quandrel
