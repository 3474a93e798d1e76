/*
 * Puts a skeleton on a scene object: it turns names into rig indices, hands animations to the
 * tracks and draws the pieces that result. Figure makes the skeleton on first need, and Dress
 * brings the skins and dyes to it, so a change to any of these has to end in Dress. Animate
 * advances the tracks, whose callbacks pass through the wrappers made in EntryFor and may change
 * or replace the figure while it is being advanced.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/render/painter.h"
#include "engine/skeleton/skeleton.h"

namespace quandrel {

REGISTER_COMPONENT(SkeletonGraphic);

template <class Part>
int SkeletonGraphic::IndexOrLog(const std::vector<Part>& parts, std::string_view name,
                                std::string_view kind) const {
  const int index = IndexOf(parts, name);
  if (index == Rig::kNone) LogError("{}: {} has no {} '{}'", Path(), _rig->path, kind, name);
  return index;
}

Skeleton& SkeletonGraphic::Figure() const {
  if (!_rig) throw std::logic_error(Path() + " has no rig");
  // A new figure has just the rig's own look until Dress runs.
  if (!_figure) _figure = std::make_shared<Skeleton>(_rig);
  return *_figure;
}

void SkeletonGraphic::OnLoaded() {
  // Dress looks skins up without testing the result, so unknown names must be stopped here first.
  RequireSkins(_skins);
  RequireAnimation(_animation);
  _rig->dyeNames.Require(_dye);
  Dress();
  if (!_animation.empty()) Play(_animation, {.loop = _loop});
  // Follows Play, since time passed before it would not move the animation.
  if (_headStart > 0) Figure().Advance(_headStart, [] { return true; });
}

void SkeletonGraphic::Animate() {
  const std::shared_ptr<Skeleton> figure = _figure;  // a callback may reset the graphic
  if (!figure) return HeldStill();
  // A figure held between the steps of its motion, or with nothing playing, keeps its pose.
  const float seconds = Time::Delta() * std::max(0.f, timeScale);
  // Once a callback has disabled the graphic or replaced its figure, the remaining tracks are not
  // advanced. A time scale of zero or less gives zero seconds, which leaves just track changes to
  // report.
  if (!figure->Advance(seconds, [&] { return IsActiveAndEnabled() && figure == _figure; }))
    HeldStill();
}

std::optional<TrackEntry> SkeletonGraphic::EntryFor(std::string_view animation,
                                                    PlayOptions options) {
  const Rig& rig = Figure().Data();
  const int index = IndexOrLog(rig.animations, animation, "animation");
  if (index == Rig::kNone) return std::nullopt;

  // Points into the rig, which the skeleton shares, so entries on its tracks can rely on it for as
  // long as the skeleton lives.
  const Rig::Animation* found = &rig.animations[index];
  const Lifeline owner = (options.owner ? options.owner : this)->GetLifeline();
  auto onComplete = [this, owner, found, callback = std::move(options.onComplete)] {
    // The end of the owner silences its callback alone; the graphic's event is raised all the
    // same.
    if (callback && owner.Alive()) Guarded(callback);
    animationComplete.Raise(found->name);
  };
  auto onEvent = [this, owner, callback = std::move(options.onEvent)](std::string_view name) {
    if (callback && owner.Alive()) Guarded([&] { callback(name); });
    animationEvent.Raise(name);
  };
  return TrackEntry{found, options.loop, std::move(onComplete), std::move(onEvent), options.delay};
}

void SkeletonGraphic::Play(std::string_view animation, PlayOptions options) {
  // `options.track` is read before `options` is moved from. An index out of range throws here,
  // before the name is looked up.
  AnimationTrack& track = Figure().Track(options.track);
  if (auto entry = EntryFor(animation, std::move(options))) track.Set(std::move(*entry));
}

void SkeletonGraphic::Queue(std::string_view animation, PlayOptions options) {
  AnimationTrack& track = Figure().Track(options.track);
  if (auto entry = EntryFor(animation, std::move(options))) track.Queue(std::move(*entry));
}

void SkeletonGraphic::Stop(int track) { Figure().Track(track).Clear(); }

std::string_view SkeletonGraphic::CurrentAnimation(int track) const {
  const TrackEntry* entry = Figure().Track(track).Current();
  // The view points at the name held in the rig, so it must not outlive the rig.
  return entry ? entry->animation->name : std::string_view();
}

float SkeletonGraphic::Duration(std::string_view animation) const {
  const auto& animations = Figure().Data().animations;
  const int index = IndexOrLog(animations, animation, "animation");
  return index == Rig::kNone ? 0 : animations[index].length;
}

void SkeletonGraphic::SkipCrossFade() { Figure().SkipCrossFade(); }

void SkeletonGraphic::Wear(const SkinNames& skins) {
  // Collected apart from `_worn`, so the result of Worn() can be passed back in. Unknown names are
  // dropped here because Dress does not check them.
  SkinNames known;
  for (const std::string& name : skins) {
    if (IndexOrLog(Figure().Data().skins, name, "skin") != Rig::kNone) known.push_back(name);
  }
  _worn = std::move(known);
  Dress();
}

void SkeletonGraphic::Dye(const Dyes& dyes) {
  // Adds to the dyes of earlier calls, whereas Wear replaces the earlier skins.
  _dye = _dye.Merged(dyes);
  Dress();
}

void SkeletonGraphic::Dress() {
  const auto indicesOf = [this](const SkinNames& names) {
    std::vector<int> indices;
    for (const std::string& name : names) indices.push_back(IndexOf(_rig->skins, name));
    return indices;
  };
  // `_skins` go under the dyes and `_worn` over them. The index lists are temporaries that last
  // until the call returns, which is enough as the skeleton keeps no view of them.
  Figure().Wear(indicesOf(_skins), _dye, indicesOf(_worn));
}

void SkeletonGraphic::Reset(RigAsset rig) {
  if (!rig) return LogError("{} was given an empty rig", Path());
  // Compared before `_rig` is overwritten. The old skin names may not exist in another rig, and
  // Dress would not notice.
  if (rig != _rig) _skins.clear();
  _rig = std::move(rig);
  _worn.clear();
  // Dropping the figure drops its tracks too, and tells an Animate in progress to stop. Dress then
  // makes the new one.
  _figure = nullptr;
  Dress();
}

bool SkeletonGraphic::HasSkin(std::string_view skin) const {
  return IndexOf(Figure().Data().skins, skin) != Rig::kNone;
}

void SkeletonGraphic::RequireAnimation(std::string_view animation) const {
  if (!animation.empty() && IndexOf(Figure().Data().animations, animation) == Rig::kNone)
    throw FieldError(fmt::format("{} has no animation '{}'", _rig->path, animation));
}

void SkeletonGraphic::RequireSkins(const SkinNames& skins) const {
  for (const std::string& skin : skins) {
    if (!HasSkin(skin)) throw FieldError(fmt::format("{} has no skin '{}'", _rig->path, skin));
  }
}

const Affine& SkeletonGraphic::BoneTransform(int bone) const {
  return Figure().BoneTransform(bone);
}

Rect SkeletonGraphic::PoseBounds() const { return Figure().Bounds(); }

Vec2 SkeletonGraphic::BonePosition(std::string_view bone) const {
  const int index = IndexOrLog(Figure().Data().bones, bone, "bone");
  // An unknown bone gives the object's own position, so callers still get a usable point.
  return index == Rig::kNone ? Position() : LocalToWorld() * BoneTransform(index).origin;
}

void SkeletonGraphic::Draw(Painter& painter) const {
  if (!_figure) return;
  for (const Skeleton::Piece& piece : _figure->Pieces())
    painter.DrawSprite(piece.sprite, piece.Box(), piece.transform, piece.color);
}

bool SkeletonGraphic::Covers(Vec2 localPoint) const {
  // Testing `_figure` first keeps a hit test from creating a skeleton through PoseBounds.
  if (!LocalRect().Empty() || !_figure) return Graphic::Covers(localPoint);
  const Rect bounds = PoseBounds();
  // Bounds from -10 to 10 with a padding of 4 take points from -14 to 14.
  return Rect{bounds.min - hitPadding, bounds.max + hitPadding}.Contains(localPoint);
}

}  // namespace quandrel
