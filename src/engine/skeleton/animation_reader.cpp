/*
 * Turns an animation element into a Rig::Animation, with one channel for each pair of property and
 * target, and events sorted by time. The AnimationReader constructor does all the reading: it
 * copies in the base animations, settles the length, then reads the child lines, whose channels
 * replace inherited ones. ReadAnimation stores the result in the rig, where later elements can
 * name it as a base. Content that breaks a rule throws before the animation is stored.
 */
#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/skeleton/rig_reader.h"

namespace quandrel::rig_reader {
namespace {

// An attribute of a channel line, and the run of properties it keys.
struct Property {
  std::string_view attribute;
  // With a count above 1 the run continues through the values that follow in Keyed, so the order
  // of that enum matters here.
  Keyed first;
  int count = 1;
};

constexpr Property kProperties[] = {
    {"move", Keyed::X, 2},
    {"x", Keyed::X},
    {"y", Keyed::Y},
    {"turn", Keyed::Turn},
    {"scale", Keyed::ScaleX, 2},
    {"reach", Keyed::ReachX, 2},
    {"bend", Keyed::Bend},
    {"layer", Keyed::BoneLayer},
    {"art", Keyed::Variant},
    {"color", Keyed::Red, 3},
    {"alpha", Keyed::Alpha},
};

// "0.4: 12 30 OutBack", taken apart.
struct WrittenKey {
  std::optional<float> time;
  std::string_view value;
  std::optional<Ease> ease;
};

WrittenKey SplitKey(std::string_view text) {
  WrittenKey key{.value = text};
  // A colon after something other than a number belongs to a picture's name.
  if (const size_t colon = text.find(':'); colon != text.npos) {
    key.time = ParseFloat(Trim(text.substr(0, colon)));
    if (key.time) key.value = Trim(text.substr(colon + 1));
  }
  // The last word is cut off only if it names an ease. In "12 30" it does not, so the value stays
  // whole.
  if (const size_t space = key.value.rfind(' '); space != text.npos) {
    key.ease = ParseEnum<Ease>(key.value.substr(space + 1));
    if (key.ease) key.value = Trim(key.value.substr(0, space));
  }
  return key;
}

class AnimationReader {
 public:
  AnimationReader(const XmlElement& element, Rig& rig) : _rig(rig) {
    element.AllowOnly({"name", "with", "length"});
    _animation.name = element.Require("name");
    const std::vector<std::string_view> bases = Words(element.Get("with"));
    for (std::string_view name : bases) {
      const auto& base = rig.animations[Require(rig.animations, name, "animation", element.where)];
      // Compares where the words lie in the text, not their letters, so the length comes from the
      // first base alone.
      if (name.data() == bases[0].data()) _animation.length = base.length;
      for (const Channel& channel : base.channels) Add(channel);
      _animation.events.insert(_animation.events.end(), base.events.begin(), base.events.end());
    }
    _animation.length = Number(element, "length", _animation.length);
    if (_animation.length < kShortest) element.Fail("length must be 0.01 or more");
    // A shorter length leaves inherited events beyond the end, which are dropped.
    std::erase_if(_animation.events, [&](auto& event) { return event.time > _animation.length; });

    // The length must be settled by now, because events and keys are checked against it and
    // untimed keys are spread over it.
    for (const XmlElement& line : element.children)
      line.tag == "Event" ? ReadEvents(line) : ReadLine(line);
    std::ranges::sort(_animation.events, {}, &Rig::Event::time);
  }

  Rig::Animation Take() { return std::move(_animation); }

 private:
  static constexpr float kShortest = 0.01f;

  // The latest channel wins, also within one line: "move" followed by "x" on the same bone keeps Y
  // from "move" and takes X from "x".
  void Add(Channel channel) {
    std::erase_if(_animation.channels, [&](const Channel& other) {
      return other.property == channel.property && other.target == channel.target;
    });
    _animation.channels.push_back(std::move(channel));
  }

  void ReadEvents(const XmlElement& line) {
    line.AllowOnly({"name", "at"});
    for (std::string_view word : Words(line.Require("at"))) {
      const auto time = ParseFloat(word);
      if (!time || *time < 0 || *time > _animation.length)
        line.Fail(fmt::format("'{}' is not a time within the animation", word));
      _animation.events.push_back({line.Require("name"), *time});
    }
  }

  void ReadLine(const XmlElement& line) {
    for (const XmlAttribute& attribute : line.attributes) {
      // These two set the timing of the whole line and are read in ReadChannel.
      if (attribute.name == "every" || attribute.name == "lag") continue;
      const auto known = std::ranges::find(kProperties, attribute.name, &Property::attribute);
      if (known == std::end(kProperties))
        throw ContentError(attribute.where, fmt::format("'{}' can't be keyed", attribute.name));
      Property property = *known;
      // "layer" serves bones and slots alike, and the table lists it for bones. A tag that names
      // both is taken as the bone.
      if (property.first == Keyed::BoneLayer && !NamesBone(line.tag))
        property.first = Keyed::SlotLayer;
      for (int target : Targets(line, property.first)) {
        for (int part = 0; part < property.count; ++part)
          Add(ReadChannel(line, attribute, property, part, target));
      }
    }
  }

  // A name can also stand for a pair: "Arm" counts as a bone if there is an "ArmL".
  bool NamesBone(const std::string& name) const {
    return IndexOf(_rig.bones, name) != Rig::kNone || IndexOf(_rig.bones, name + "L") != Rig::kNone;
  }

  std::vector<int> Targets(const XmlElement& line, Keyed property) const {
    // Relies on Keyed listing the properties of slots from Variant on, after those of bones.
    if (property >= Keyed::Variant)
      return RequireOneOrPair(_rig.slots, line.tag, "slot", line.where);
    const std::vector<int> bones = RequireOneOrPair(_rig.bones, line.tag, "bone", line.where);
    for (int bone : bones) {
      if (property == Keyed::ReachX && _rig.bones[bone].reachSpace == Rig::kNone)
        line.Fail(fmt::format("the bone '{}' is not declared to reach", _rig.bones[bone].name));
    }
    return bones;
  }

  Channel ReadChannel(const XmlElement& line, const XmlAttribute& attribute, Property property,
                      int part, int target) {
    Channel channel{.property = static_cast<Keyed>(static_cast<int>(property.first) + part),
                    .target = target,
                    .period = Number(line, "every", 0),
                    .lag = Number(line, "lag", 0),
                    .endless = line.Find("every") != nullptr};
    if (channel.endless && channel.period < kShortest) line.Fail("every must be 0.01 or more");

    const std::vector<std::string_view> texts = Split(attribute.value, ',');
    // The first key decides for the whole channel whether times are written; a later key that
    // differs is refused below.
    const bool timed = !texts.empty() && SplitKey(texts[0]).time;
    if (!timed && !channel.endless) channel.period = _animation.length;
    for (std::string_view text : texts) {
      const auto fail = [&](std::string_view problem) {
        throw ContentError(attribute.where,
                           fmt::format("the key '{}' of {} {}", text, attribute.name, problem));
      };
      const WrittenKey key = SplitKey(text);
      // Untimed keys are spaced evenly from 0, with the last one short of the end: four keys over
      // 2 seconds fall at 0, 0.5, 1 and 1.5.
      const float time = key.time.value_or(channel.period * channel.keys.size() / texts.size());
      const std::optional<float> value =
          ReadValue(key.value, property, part, target, attribute.where);
      if (!value) fail("can't be read");
      if (key.time.has_value() != timed) fail("differs from the first: give all a time, or none");
      // Times must strictly increase, so two keys can't share one.
      if (time < 0 || (!channel.keys.empty() && time <= channel.keys.back().time))
        fail("is out of order");
      // In a repeating channel the end of the period is already the start of the next round, so a
      // key there is refused. Otherwise a key may lie exactly at the end.
      if (channel.endless ? time >= channel.period : time > _animation.length)
        fail("comes after the end");
      channel.keys.push_back({time, *value, key.ease});
    }
    if (channel.keys.empty()) line.Fail(fmt::format("{} has no keys", attribute.name));
    return channel;
  }

  // Each part of a run parses the full text again and picks its own number, so "12 30" gives 12
  // for part 0 and 30 for part 1. Text that doesn't parse gives nullopt, which ReadChannel
  // reports.
  std::optional<float> ReadValue(std::string_view text, Property property, int part, int target,
                                 SourceLine where) {
    if (property.first == Keyed::Variant) return VariantOf(_rig, target, text, where);
    if (property.count == 1) return ParseFloat(text);
    if (property.count == 2) {
      if (const auto pair = ParseVec2(text)) return part == 0 ? pair->x : pair->y;
    } else if (const auto color = ParseColor(text)) {
      return part == 0 ? color->r : part == 1 ? color->g : color->b;
    }
    return std::nullopt;
  }

  Rig& _rig;
  Rig::Animation _animation;
};

}  // namespace

void ReadAnimation(const XmlElement& element, Rig& rig) {
  const int index = AddOrReplace(rig.animations, AnimationReader(element, rig).Take());
  // A Pose is stored as an animation like the rest and also becomes a skin of the same name, which
  // refers to it by index.
  if (element.tag == "Pose")
    AddOrReplace(rig.skins, {.name = rig.animations[index].name, .poses = {index}});
}

}  // namespace quandrel::rig_reader
