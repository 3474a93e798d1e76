#pragma once

#include <span>

#include "engine/render/graphic.h"
#include "engine/skeleton/animation_track.h"
#include "engine/skeleton/rig_library.h"

namespace quandrel {

class Skeleton;

using SkinNames = std::vector<std::string>;

// How to play an animation. A callback may play another or hide the figure.
struct PlayOptions {
  bool loop = true;
  AnimationCompleteCallback onComplete;  // at the end of every loop
  AnimationEventCallback onEvent;
  int track = 0;
  float delay = 0;                 // when queued: the wait after the animation before it
  const Tracked* owner = nullptr;  // the callbacks end with it, as they do with the graphic
};

// A rig, drawn with its origin on the object's pivot. An unknown name is a logged error, and
// changes nothing.
class SkeletonGraphic : public Graphic {
 public:
  // Replaces what the track plays and has queued.
  void Play(std::string_view animation, PlayOptions options = {});
  void Queue(std::string_view animation, PlayOptions options = {});
  void Stop(int track = 0);
  // Empty when the track has nothing. An animation that has ended is still current.
  std::string_view CurrentAnimation(int track = 0) const;
  float Duration(std::string_view animation) const;
  // Makes the animation that was set last show at once.
  void SkipCrossFade();

  // Worn over the figure's own `skins` and `dye`, in place of those worn before.
  void Wear(const SkinNames& skins);
  const SkinNames& Worn() const { return _worn; }
  void Dye(const Dyes& dyes);
  // What `Dye` and the figure's own `dye` have set, over the rig's.
  const Dyes& Dyed() const { return _dye; }
  // Starts afresh with nothing playing. Another rig also loses the figure's own skins.
  void Reset(RigAsset rig);

  const RigAsset& GetRig() const { return _rig; }
  bool HasSkin(std::string_view skin) const;
  // For OnLoaded, where a name comes from content. Empty names pass; others throw FieldError.
  void RequireAnimation(std::string_view animation) const;
  void RequireSkins(const SkinNames& skins) const;

  // In the object's canvas units.
  const Affine& BoneTransform(int bone) const;
  Rect PoseBounds() const;
  // In world units.
  Vec2 BonePosition(std::string_view bone) const;

  void Draw(Painter& painter) const override;
  // Without a size of its own, the figure covers the box round its present pose.
  bool Covers(Vec2 localPoint) const override;

  FIELD(float, timeScale, 1);
  // For every animation, whoever played it.
  Event<std::string_view> animationEvent;
  Event<std::string_view> animationComplete;

 protected:
  void OnLoaded() override;

 private:
  void Animate() override;

  Skeleton& Figure() const;
  void Dress();
  std::optional<TrackEntry> EntryFor(std::string_view animation, PlayOptions options);
  template <class Part>
  int IndexOrLog(const std::vector<Part>& parts, std::string_view name,
                 std::string_view kind) const;

  FIELD(RigAsset, _rig);
  FIELD(SkinNames, _skins);
  FIELD(Dyes, _dye);
  FIELD(std::string, _animation);
  FIELD(bool, _loop, true);
  FIELD(float, _headStart);  // seconds already played, so that a crowd does not move as one

  SkinNames _worn;
  mutable std::shared_ptr<Skeleton> _figure;
};

}  // namespace quandrel
