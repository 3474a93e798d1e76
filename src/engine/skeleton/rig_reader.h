#pragma once

#include <string_view>
#include <vector>

#include "engine/base/xml.h"
#include "engine/skeleton/rig.h"

namespace quandrel {

// Adds what a <Rig> or <RigPart> element declares to `rig`. Like all here, throws ContentError.
void ReadRig(const XmlElement& root, Rig& rig);

// The parts of the reader, shared between its files.
namespace rig_reader {

void ReadSkin(const XmlElement& element, Rig& rig);
void ReadAnimation(const XmlElement& element, Rig& rig);

float Number(const XmlElement& element, std::string_view attribute, float fallback);
bool Flag(const XmlElement& element, std::string_view attribute);
Rig::Placement ReadPlacement(const XmlElement& element, std::string_view positionAttribute);
// "picture", "picture x y", "picture x y turn", "picture x y turn scale", or "none".
int AddAttachment(Rig& rig, std::string_view text, SourceLine where);
// The variant that shows the picture `name` in a slot, made on first use.
int VariantOf(Rig& rig, int slot, std::string_view name, SourceLine where);

template <class Part>
int Require(const std::vector<Part>& parts, std::string_view name, std::string_view kind,
            SourceLine where) {
  const int index = IndexOf(parts, name);
  if (index != Rig::kNone) return index;
  throw ContentError(where, "the rig has no " + std::string(kind) + " '" + std::string(name) + "'");
}

// The part of that name or else the pair of them: "arm" stands for armL and armR.
template <class Part>
std::vector<int> RequireOneOrPair(const std::vector<Part>& parts, const std::string& name,
                                  std::string_view kind, SourceLine where) {
  const int left = IndexOf(parts, name + "L"), right = IndexOf(parts, name + "R");
  const bool pair = left != Rig::kNone && right != Rig::kNone;
  if (pair && IndexOf(parts, name) == Rig::kNone) return {left, right};
  return {Require(parts, name, kind, where)};
}

// A skin or an animation takes the place of an earlier one of its name. Gives its index.
template <class Part>
int AddOrReplace(std::vector<Part>& parts, Part part) {
  int index = IndexOf(parts, part.name);
  if (index == Rig::kNone) {
    index = static_cast<int>(parts.size());
    parts.emplace_back();
  }
  parts[index] = std::move(part);
  return index;
}

}  // namespace rig_reader
}  // namespace quandrel
