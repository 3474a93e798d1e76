#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/dye_names.h"
#include "engine/base/content_error.h"
#include "engine/base/math.h"
#include "engine/skeleton/channel.h"

namespace quandrel {

// A cut-out figure as its files describe it (docs/rigs.md). Its parts refer to one another by
// index, and kNone stands for no part.
struct Rig {
  static constexpr int kNone = -1;

  // Where a bone lies in its parent.
  struct Placement {
    Vec2 at;
    float turn = 0;
    Vec2 scale{1, 1};
  };

  struct Bone {
    std::string name;
    int parent = kNone;  // always an earlier bone
    Placement rest;
    // For the end of a two-bone limb: the bone that carries its target along.
    int reachSpace = kNone;
    float bend = 1;        // which way the middle joint points: 1 is anticlockwise of the limb
    bool planted = false;  // reaches for its resting place unless keyed, and stays level
    int limbEnd = kNone;   // for the first bone of such a limb
  };

  struct Attachment {
    std::string art;
    Affine placement;
    SourceLine where;
    Sprite sprite;  // found once the file has been read
  };

  // Something a slot can be told to show. A skin may put another attachment in its place.
  struct Variant {
    std::string name;  // empty for what the slot shows when nothing keys it
    int slot = kNone;
    int attachment = kNone;
  };

  struct Slot {
    std::string name;
    int bone = kNone;
    int variant = kNone;
    Affine placement;
    int layer = 0;
  };

  struct Dye {
    std::string name;
    std::optional<Color> color;
    std::string follows;  // without a colour: the dye whose colour it takes
    SourceLine where;
  };

  struct Skin {
    struct Swap {
      int variant;
      int attachment;
    };
    struct Reshape {
      int bone;
      Placement change;
    };

    std::string name;
    std::vector<Swap> swaps;
    std::vector<Dye> dyes;
    std::vector<Reshape> reshapes;
    std::vector<int> poses;  // animations held over whatever plays on the first track
    bool part = false;       // only there for other skins to build on
  };

  // While one of the pictures `by` is worn, others give way: tall hair under a hat.
  struct Cover {
    struct Swap {
      std::string art;
      int attachment;
    };

    std::vector<std::string> by;
    std::vector<Swap> swaps;
  };

  struct Event {
    std::string name;
    float time = 0;
  };

  struct Animation {
    std::string name;
    float length = 1;
    std::vector<Channel> channels;
    std::vector<Event> events;  // in order of time
  };

  std::string path;
  std::vector<std::string> folders;  // of its pictures: its own, then those of the rigs it extends
  std::vector<Bone> bones{{.name = "root"}};
  std::vector<Slot> slots;
  std::vector<int> drawOrder;  // slots, back to front
  std::vector<Variant> variants;
  std::vector<Attachment> attachments;
  std::vector<Skin> skins;
  std::vector<Cover> covers;
  std::vector<Animation> animations;
  std::vector<Dye> dyes;
  DyeNames dyeNames;           // those that a picture takes or another dye follows
  std::vector<int> baseSkins;  // worn under all others
  float crossFade = 0.15f;
};

// The index of the bone, slot, skin or animation of that name, or Rig::kNone.
template <class Part>
int IndexOf(const std::vector<Part>& parts, std::string_view name) {
  const auto found = std::ranges::find(parts, name, &Part::name);
  return found == parts.end() ? Rig::kNone : static_cast<int>(found - parts.begin());
}

}  // namespace quandrel
