#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/content_error.h"

namespace quandrel {

struct XmlAttribute {
  std::string name;
  std::string value;
  SourceLine where;
};

// An element of a content file, which knows where it was written.
struct XmlElement {
  std::string tag;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  std::string text;
  SourceLine where;

  const XmlAttribute* Find(std::string_view name) const;
  std::string_view Get(std::string_view name, std::string_view fallback = "") const;
  // These three throw ContentError.
  const std::string& Require(std::string_view name) const;
  void AllowOnly(std::initializer_list<std::string_view> names) const;
  [[noreturn]] void Fail(std::string_view problem) const;
};

// The root element of a text or of a content file. Both throw ContentError.
XmlElement ParseXml(std::string_view text, std::string_view fileName);
XmlElement LoadXml(std::string_view contentPath);

}  // namespace quandrel
