#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/skeleton/animation_track.h"
#include "engine/skeleton/pose.h"

namespace quandrel {

// One figure made from a rig: what it wears, what it plays and how it stands. It knows nothing of
// scenes or drawing.
class Skeleton {
 public:
  static constexpr int kTrackCount = 4;

  // A picture to draw, in the rig's space.
  struct Piece {
    int attachment;
    Affine transform;
    Color color;
  };

  explicit Skeleton(std::shared_ptr<const Rig> rig);

  const Rig& Data() const { return *_rig; }

  // Wears these skins over the rig's own, each winning over those before it, and then `dyes`.
  void Wear(std::span<const int> skins, std::span<const Rig::Dye> dyes = {});
  // Every dye in effect, as "name=#colour" words.
  const std::string& DyeText() const { return _dyeText; }

  // A later track wins over an earlier one, and over worn poses, for what it keys.
  AnimationTrack& Track(int index) { return _tracks.at(index); }
  const AnimationTrack& Track(int index) const { return _tracks.at(index); }
  // Moves the tracks on, which runs their callbacks.
  void Advance(float seconds, const std::function<bool()>& goOn);
  // Drops the pose being faded from, so that the next change shows at once.
  void SkipCrossFade();

  // Both work the pose out when it is stale, so a figure that nobody looks at costs little.
  const Affine& BoneTransform(int bone);
  std::span<const Piece> Pieces();  // back to front

 private:
  void ComposeDyes(std::vector<Rig::Dye> dyes);
  void NoticeChanges();
  void Refresh();
  void CollectPieces();

  std::shared_ptr<const Rig> _rig;
  std::array<AnimationTrack, kTrackCount> _tracks;

  std::vector<int> _attachmentOfVariant;
  std::vector<int> _wornPoses;
  std::string _dyeText;
  Pose _rest;
  std::vector<Affine> _restWorld;

  Pose _pose;
  Pose _fadingFrom;
  float _fadeLeft = 0;
  float _clock = 0;
  int _changesSeen = 0;
  bool _stale = true;
  bool _fadesFromPose = false;

  std::vector<Affine> _world;
  std::vector<int> _boneLayers;
  std::vector<int> _pieceLayers;
  std::vector<Piece> _pieces;
};

}  // namespace quandrel
