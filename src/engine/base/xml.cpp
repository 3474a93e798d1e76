/*
 * Turns XML text into a tree of XmlElement that owns its strings and records the line each element
 * and attribute came from. XmlReader copies the text, notes its line ends, checks the encoding,
 * lets pugixml parse the copy in place, and then converts the nodes recursively. Malformed input
 * leaves as a ContentError with a line. The lookups on XmlElement need only the finished tree.
 */
#include "engine/base/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/files.h"

namespace quandrel {
namespace {

// Bounds the recursion in Convert, whose stack use would otherwise grow with the input. The root
// counts as depth 0.
constexpr int kMaxDepth = 64;

// Where the first byte that does not belong to UTF-8 is, or npos.
size_t FindInvalidUtf8(std::string_view text) {
  size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Zero marks a byte that cannot lead: 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1
    // could only start overlong forms, and 0xf5 and up lie past the last code point.
    const int length = lead < 0x80   ? 1
                       : lead < 0xc2 ? 0
                       : lead < 0xe0 ? 2
                       : lead < 0xf0 ? 3
                       : lead < 0xf5 ? 4
                                     : 0;
    if (length == 0 || at + length > text.size()) return at;
    // The mask strips the length bits: e2 82 ac keeps 2 from its lead, then grows to 0x82 and
    // 0x20ac.
    unsigned code = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) return at;
      code = code << 6 | (next & 0x3f);
    }
    // Overlong forms, surrogates and what lies beyond the last code point.
    constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xd800 && code < 0xe000) || code > 0x10ffff) return at;
    at += length;
  }
  return std::string_view::npos;
}

class XmlReader {
 public:
  XmlReader(std::string_view text, std::string_view fileName)
      : _buffer(text), _file(SourceLine::At(fileName, 0).file) {
    // Taken here, before Read, because parsing in place can overwrite line ends in the buffer.
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
      _lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }
  }

  XmlElement Read() {
    if (const size_t bad = FindInvalidUtf8(_buffer); bad != std::string::npos) {
      throw ContentError(LineAt(static_cast<ptrdiff_t>(bad)), "the text is not UTF-8");
    }
    // Parsed in place, every name points into the buffer, which tells its line. As a fragment,
    // text outside the root element is kept, so that it can be refused.
    pugi::xml_document document;
    // Naming the encoding keeps pugixml from guessing another and converting into a new buffer,
    // which would leave LineOf with foreign pointers.
    const auto result = document.load_buffer_inplace(_buffer.data(), _buffer.size(),
                                                     pugi::parse_default | pugi::parse_fragment,
                                                     pugi::encoding_utf8);
    if (!result) throw ContentError(LineAt(result.offset), result.description());
    for (const pugi::xml_node node : document.children()) {
      // White space alone between nodes gives no text node under these flags.
      if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        const char* text = node.value();
        // Skips to the first visible character, so that the error names its line and not the one
        // where the blank run began.
        throw ContentError(LineOf(text + std::strspn(text, " \t\r\n")),
                           "there is text outside the root element");
      }
    }
    const pugi::xml_node root = document.document_element();
    if (!root) throw ContentError(LineAt(0), "there is no root element");
    for (auto extra = root.next_sibling(); extra; extra = extra.next_sibling()) {
      if (extra.type() == pugi::node_element) {
        throw ContentError(LineOf(extra.name()), "a file has only one root element");
      }
    }
    return Convert(root, 0);
  }

 private:
  SourceLine LineAt(ptrdiff_t offset) const {
    const auto linesBefore = std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin();
    return {_file, static_cast<int>(linesBefore) + 1};
  }

  // `name` must point into _buffer.
  SourceLine LineOf(const char* name) const { return LineAt(name - _buffer.data()); }

  XmlElement Convert(pugi::xml_node node, int depth) const {
    XmlElement element{.tag = node.name(), .where = LineOf(node.name())};
    if (depth > kMaxDepth) element.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const SourceLine where = LineOf(attribute.name());
      // pugixml accepts repeated attributes, so each is looked up among those already taken.
      if (element.Find(attribute.name())) {
        throw ContentError(where, fmt::format("'{}' is given twice", attribute.name()));
      }
      element.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Convert(child, depth + 1));
      } else {
        // Text and CDATA arrive here, as the default flags drop comments; "one<b/>two" inside an
        // element gives "onetwo".
        element.text += child.value();
      }
    }
    return element;
  }

  std::string _buffer;
  std::string_view _file;
  std::vector<ptrdiff_t> _lineEnds;
};

}  // namespace

// The pointer lasts until `attributes` changes.
const XmlAttribute* XmlElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

// An attribute that is present but empty gives its own empty value, not the fallback. The view
// points into the element or the caller's fallback, which must outlive it.
std::string_view XmlElement::Get(std::string_view name, std::string_view fallback) const {
  const XmlAttribute* attribute = Find(name);
  return attribute ? attribute->value : fallback;
}

const std::string& XmlElement::Require(std::string_view name) const {
  const XmlAttribute* attribute = Find(name);
  if (!attribute) Fail(fmt::format("<{}> needs '{}'", tag, name));
  return attribute->value;
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const XmlAttribute& attribute : attributes) {
    if (std::ranges::find(names, attribute.name) == names.end()) {
      throw ContentError(attribute.where,
                         fmt::format("<{}> has no attribute '{}'", tag, attribute.name));
    }
  }
}

void XmlElement::Fail(std::string_view problem) const { throw ContentError(where, problem); }

XmlElement ParseXml(std::string_view text, std::string_view fileName) {
  return XmlReader(text, fileName).Read();
}

XmlElement LoadXml(std::string_view contentPath) {
  // Errors name the file that the author edits, not its baked copy.
  const std::string sourceName = fmt::format("content/{}", contentPath);
  const auto text = ReadFile(ContentFile(contentPath));
  if (!text) throw ContentError(SourceLine::At(sourceName, 1), "the file cannot be read");
  return ParseXml(*text, sourceName);
}

}  // namespace quandrel
