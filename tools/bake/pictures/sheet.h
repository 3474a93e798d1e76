#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/colors.h"
#include "engine/assets/dyes.h"
#include "engine/base/math.h"
#include "engine/base/xml.h"

namespace quandrel::bake {

// A parsed SVG file, its styles already resolved.
class Sheet {
 public:
  // `path` is the content path less ".svg". Throws ContentError.
  Sheet(std::string path, XmlElement root);
  Sheet(const Sheet&) = delete;

  const std::string& Path() const { return _path; }
  const XmlElement& Root() const { return _root; }
  const std::vector<const XmlElement*>& Pictures() const { return _pictures; }
  bool IsPicture(const XmlElement& element) const;
  const XmlElement* Find(std::string_view id) const;
  const Dyes& DefaultDyes() const { return _defaultDyes; }

 private:
  void Index(const XmlElement& element);

  std::string _path;
  XmlElement _root;
  std::vector<const XmlElement*> _pictures;
  std::map<std::string_view, const XmlElement*> _elementsById;
  Dyes _defaultDyes;
};

// The first default colour of each dye that is written in or below `element`.
Dyes DefaultDyesIn(const XmlElement& element);

// These give nothing if the attribute is missing, and throw ContentError if it is malformed.
std::vector<float> NumbersOf(const XmlElement& element, std::string_view attribute, size_t count);
std::optional<float> NumberOf(const XmlElement& element, std::string_view attribute);
std::optional<Rect> BoxOf(const XmlElement& picture);

// The numbers in "1 2,3"; nothing if it holds anything else.
std::vector<float> ParseNumbers(std::string_view text);

}  // namespace quandrel::bake
