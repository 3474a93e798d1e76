/*
 * Turns the XML of a rig into the tables of a Rig. ReadRig walks the elements in file order and
 * hands each to the reader for its tag, which appends to the tables and refers to other parts by
 * index. Names are looked up among the parts read so far, inherited ones included, so what an
 * element refers to must stand above it. The small parsers at the top and after the element
 * readers report faults with their place in the file.
 */
#include "engine/skeleton/rig_reader.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace quandrel {
namespace rig_reader {
namespace {

// Only a missing attribute gives the fallback; one that is there but can't be read is an error at
// its own place.
template <class T>
T Parsed(const XmlElement& element, std::string_view name, T fallback,
         std::optional<T> (*parse)(std::string_view), std::string_view expected) {
  const XmlAttribute* attribute = element.Find(name);
  if (!attribute) return fallback;
  if (const auto value = parse(attribute->value)) return *value;
  throw ContentError(attribute->where,
                     fmt::format("{} must be {}, not '{}'", name, expected, attribute->value));
}

// The name belongs to the element, not to the list, so it outlasts a push_back to that list. Parts
// copied from an extended rig count as taken names too.
template <class Part>
const std::string& NewName(const XmlElement& element, const std::vector<Part>& parts) {
  const std::string& name = element.Require("name");
  if (IndexOf(parts, name) != Rig::kNone)
    element.Fail(fmt::format("there is already a {} '{}'", ToLower(element.tag), name));
  return name;
}

// "skin=#fc9 hands=skin"
std::vector<Rig::Dye> ReadDyes(std::string_view text, SourceLine where) {
  std::vector<Rig::Dye> dyes;
  for (std::string_view word : Words(text)) {
    const std::vector<std::string_view> sides = Split(word, '=');
    const std::string_view value = sides.size() == 2 ? sides[1] : "";
    const std::optional<Color> color = ParseColor(value);
    // A value that starts with # must be a colour, or a mistyped one would pass for the name of a
    // dye to follow. More than one = leaves the value empty and fails here too.
    if (sides[0].empty() || value.empty() || (value.starts_with('#') && !color))
      throw ContentError(where, fmt::format("'{}' is not a dye such as top=#35a", word));
    dyes.push_back({std::string(sides[0]), color, color ? "" : std::string(value), where});
  }
  return dyes;
}

// Expects the reaching bone to be the last one added. In root > arm > forearm > hand, a reaching
// hand makes forearm the lower bone and arm the upper, and arm records the hand's index as
// limbEnd.
void MakeLimb(const XmlElement& element, Rig& rig) {
  Rig::Bone& end = rig.bones.back();
  const int upper = rig.bones[end.parent].parent;
  // kNone means the bone hangs right below the root, 0 that only one bone lies between. SolveLimbs
  // needs a parent above the upper bone, so the root can't be one.
  if (upper == Rig::kNone || upper == 0) element.Fail("a bone that reaches needs two above it");
  end.reachSpace = Require(rig.bones, element.Get("reach"), "bone", element.where);
  // Everything below the limb has a higher index than its upper bone, so this also keeps a limb
  // from reaching in a space that it moves itself.
  if (end.reachSpace >= upper) element.Fail("reach must name a bone declared before the limb");
  end.bend = Number(element, "bend", 1);
  end.planted = Flag(element, "planted");
  rig.bones[upper].limbEnd = static_cast<int>(rig.bones.size()) - 1;
}

void ReadBone(const XmlElement& element, int parent, Rig& rig) {
  if (element.tag != "Bone") element.Fail("a bone holds only bones");
  element.AllowOnly({"name", "parent", "at", "turn", "scale", "reach", "bend", "planted"});
  // Overrides the nesting, so a rig can hang a bone on one that it inherited.
  if (element.Find("parent"))
    parent = Require(rig.bones, element.Get("parent"), "bone", element.where);
  const int index = static_cast<int>(rig.bones.size());
  rig.bones.push_back({NewName(element, rig.bones), parent, ReadPlacement(element, "at")});
  // Has to come before the children, which would change what the last bone is.
  if (element.Find("reach")) MakeLimb(element, rig);
  // Children get the index, since adding bones can move the vector's elements.
  for (const XmlElement& child : element.children) ReadBone(child, index, rig);
}

void ReadSlot(const XmlElement& element, Rig& rig) {
  element.AllowOnly({"name", "bone", "art", "at", "turn", "scale", "layer", "over"});
  const std::string& name = NewName(element, rig.slots);
  const int index = static_cast<int>(rig.slots.size());
  auto place = rig.drawOrder.end();
  if (element.Find("over")) {
    const int under = Require(rig.slots, element.Get("over"), "slot", element.where);
    // Right in front of the slot it names: in the order 0 1 2, a slot 3 over 0 gives 0 3 1 2.
    // Without `over` it goes in front of all so far.
    place = std::ranges::find(rig.drawOrder, under) + 1;
  }
  rig.drawOrder.insert(place, index);

  const Rig::Placement placement = ReadPlacement(element, "at");
  // The variant index is that of the entry pushed just below, so nothing may add a variant in
  // between. Without a `bone` the slot sits on the bone of its own name.
  rig.slots.push_back({name, Require(rig.bones, element.Get("bone", name), "bone", element.where),
                       static_cast<int>(rig.variants.size()),
                       Affine::From(placement.at, placement.turn, placement.scale),
                       static_cast<int>(Number(element, "layer", 0))});
  rig.variants.push_back(
      {"", index, AddAttachment(rig, element.Get("art", "none"), element.where)});
}

// Any attribute other than `by` is a picture to replace, and its value is the attachment that
// takes its place, or none. Both kinds of picture must already be in an attachment, so a cover
// stands below the slots and skins that show them.
void ReadCover(const XmlElement& element, Rig& rig) {
  const auto known = [&](std::string_view art) {
    if (std::ranges::count(rig.attachments, art, &Rig::Attachment::art) == 0)
      element.Fail(fmt::format("nothing above shows the picture '{}'", art));
    return std::string(art);
  };
  Rig::Cover cover;
  // Read before the swaps, whose new attachments would otherwise count as pictures already shown.
  for (std::string_view art : Words(element.Require("by"))) cover.by.push_back(known(art));
  for (const auto& [name, value, where] : element.attributes) {
    if (name != "by") cover.swaps.push_back({known(name), AddAttachment(rig, value, where)});
  }
  rig.covers.push_back(std::move(cover));
}

void ReadInclude(const XmlElement& element, Rig& rig) {
  element.AllowOnly({"part"});
  // The path is that of the rig, set before reading begins, so parts are sought beside the rig's
  // own file.
  const std::string_view folder = FolderOf(rig.path);
  const std::string path = fmt::format("{}/{}.rigpart.xml", folder, element.Require("part"));
  if (!ContentExists(path)) element.Fail(fmt::format("there is no file {}", path));
  const XmlElement root = LoadXml(path);
  if (root.tag != "RigPart") root.Fail("expected <RigPart>");
  // With no attributes on its root, a part leaves the cross-fade, dyes and base skins alone when
  // ReadRig reaches its end.
  root.AllowOnly({});
  ReadRig(root, rig);
}

}  // namespace

float Number(const XmlElement& element, std::string_view attribute, float fallback) {
  return Parsed(element, attribute, fallback, ParseFloat, "a number");
}

bool Flag(const XmlElement& element, std::string_view attribute) {
  return Parsed(element, attribute, false, ParseBool, "true or false");
}

// What isn't given comes out as no move, no turn and a scale of 1, so a reshape can name just what
// it changes.
Rig::Placement ReadPlacement(const XmlElement& element, std::string_view positionAttribute) {
  return {Parsed(element, positionAttribute, Vec2{}, ParseVec2, "two numbers"),
          Number(element, "turn", 0),
          Parsed(element, "scale", Vec2{1, 1}, ParseVec2, "one or two numbers")};
}

// "hat 4 -2 15" becomes the picture hat at (4, -2), turned by 15 at scale 1. Each call adds an
// entry of its own, even for a picture already there.
int AddAttachment(Rig& rig, std::string_view text, SourceLine where) {
  const std::vector<std::string_view> words = Words(text);
  float numbers[] = {0, 0, 0, 1};
  // Two words would be an x without a y.
  bool valid = !words.empty() && words.size() != 2 && words.size() <= 5;
  for (size_t i = 1; valid && i < words.size(); ++i) {
    const auto number = ParseFloat(words[i]);
    valid = number.has_value();
    numbers[i - 1] = number.value_or(0);
  }
  if (!valid)
    throw ContentError(where, fmt::format("'{}' is not: picture [x y [turn [scale]]]", text));
  // Comes after the check, so faulty numbers behind "none" are still reported.
  if (words[0] == "none") return Rig::kNone;
  const auto [x, y, turn, scale] = numbers;
  rig.attachments.push_back(
      {std::string(words[0]), Affine::From({x, y}, turn, {scale, scale}), where});
  return static_cast<int>(rig.attachments.size()) - 1;
}

// Finds or makes what a slot shows under a name. A new variant shows the picture of the same name,
// so a skin can dress a variant that nothing has mentioned yet.
int VariantOf(Rig& rig, int slot, std::string_view name, SourceLine where) {
  if (name == "default") return rig.slots[slot].variant;
  for (int i = 0; const Rig::Variant& variant : rig.variants) {
    if (variant.slot == slot && variant.name == name) return i;
    ++i;
  }
  rig.variants.push_back({std::string(name), slot, AddAttachment(rig, name, where)});
  return static_cast<int>(rig.variants.size()) - 1;
}

void ReadSkin(const XmlElement& element, Rig& rig) {
  Rig::Skin skin{.name = element.Require("name"), .part = element.tag == "SkinPart"};
  const auto append = [](auto& list, const auto& more) {
    list.insert(list.end(), more.begin(), more.end());
  };
  for (std::string_view name : Words(element.Get("with"))) {
    // The lists are copied, so a later change to the base skin doesn't reach this one. Its own
    // entries come after those of its bases.
    const Rig::Skin& base = rig.skins[Require(rig.skins, name, "skin", element.where)];
    append(skin.swaps, base.swaps);
    append(skin.dyes, base.dyes);
    append(skin.reshapes, base.reshapes);
    append(skin.poses, base.poses);
  }
  append(skin.dyes, ReadDyes(element.Get("dye"), element.where));

  for (const auto& [name, value, where] : element.attributes) {
    if (name == "name" || name == "with" || name == "dye") continue;
    const size_t dot = name.find('.');
    // "hand.fist" means the variant fist of the slot hand; plain "hand" means what the slot shows
    // by default.
    const std::string variant = dot == std::string::npos ? "default" : name.substr(dot + 1);
    // Added once, outside the loop, so both slots of a pair share the attachment.
    const int attachment = AddAttachment(rig, value, where);
    for (int slot : RequireOneOrPair(rig.slots, name.substr(0, dot), "slot", where))
      skin.swaps.push_back({VariantOf(rig, slot, variant, where), attachment});
  }
  for (const XmlElement& line : element.children) {
    line.AllowOnly({"move", "turn", "scale"});
    // The tag of the child is itself the name of the bone or pair to reshape.
    for (int bone : RequireOneOrPair(rig.bones, line.tag, "bone", line.where))
      skin.reshapes.push_back({bone, ReadPlacement(line, "move")});
  }
  // Stored last, so `with` can still find an earlier skin of the same name and build on it.
  AddOrReplace(rig.skins, std::move(skin));
}

}  // namespace rig_reader

void ReadRig(const XmlElement& root, Rig& rig) {
  using namespace rig_reader;
  for (const XmlElement& element : root.children) {
    if (element.tag == "Bone") {
      // Index 0 is the root bone that every Rig starts with.
      ReadBone(element, 0, rig);
    } else if (element.tag == "Slot") {
      ReadSlot(element, rig);
    } else if (element.tag == "Skin" || element.tag == "SkinPart") {
      ReadSkin(element, rig);
    } else if (element.tag == "Cover") {
      ReadCover(element, rig);
    } else if (element.tag == "Animation" || element.tag == "Pose") {
      ReadAnimation(element, rig);
    } else if (element.tag == "Include" && root.tag == "Rig") {
      // Parts can't include others, which rules out a circle of includes.
      ReadInclude(element, rig);
    } else {
      element.Fail(fmt::format("<{}> does not belong in <{}>", element.tag, root.tag));
    }
  }
  // Falls back to the present value, so an extending rig keeps the inherited cross-fade unless it
  // gives its own.
  rig.crossFade = Number(root, "crossFade", rig.crossFade);
  for (Rig::Dye& dye : ReadDyes(root.Get("dye"), root.where)) rig.dyes.push_back(std::move(dye));
  // Looked up after all the elements, so the root can name skins declared anywhere in the file.
  // They join the inherited ones.
  for (std::string_view name : Words(root.Get("skins")))
    rig.baseSkins.push_back(Require(rig.skins, name, "skin", root.where));
}

}  // namespace quandrel
