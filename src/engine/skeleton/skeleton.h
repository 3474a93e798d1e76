#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/skeleton/animation_track.h"
#include "engine/skeleton/pose.h"

namespace quandrel {

// One figure made from a rig: what it wears, what it plays and how it stands. It knows nothing of
// scenes.
class Skeleton {
 public:
  static constexpr int kTrackCount = 4;

  // A picture to draw, in the rig's space.
  struct Piece {
    Sprite sprite;
    Affine transform;
    Color color;

    Rect Box() const {
      const Vec2 corner = -(sprite.Origin() * sprite.Size());
      return {corner, corner + sprite.Size()};
    }
  };

  explicit Skeleton(std::shared_ptr<const Rig> rig);

  const Rig& Data() const { return *_rig; }

  // Over the rig's own look go `skins`, then `dyes`, then `outerSkins`. What is later wins.
  void Wear(std::span<const int> skins, const Dyes& dyes = {},
            std::span<const int> outerSkins = {});
  const Dyes& WornDyes() const { return _dyes; }

  // A later track wins over an earlier one, and over worn poses, for what it keys.
  AnimationTrack& Track(int index) { return _tracks.at(index); }
  const AnimationTrack& Track(int index) const { return _tracks.at(index); }
  // Moves the tracks on, which runs their callbacks. Whether the pose may have changed.
  bool Advance(float seconds, const std::function<bool()>& goOn);
  // Drops the pose being faded from, so that the next change shows at once.
  void SkipCrossFade();

  // These work the pose out when it is stale, so a figure that nobody looks at costs little.
  const Affine& BoneTransform(int bone);
  std::span<const Piece> Pieces();  // back to front
  Rect Bounds();

 private:
  void ComposeDyes(std::vector<Rig::Dye> dyes);
  void ApplyCover(const Rig::Cover& cover);
  void NoticeChanges();
  int TrackChanges() const;
  void Refresh();
  void CollectPieces();

  std::shared_ptr<const Rig> _rig;
  std::array<AnimationTrack, kTrackCount> _tracks;

  std::vector<int> _attachmentOfVariant;
  std::vector<int> _wornPoses;
  Dyes _dyes;
  std::vector<Sprite> _sprites;  // by attachment, dyed when first shown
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
