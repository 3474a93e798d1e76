/*
 * Turns a shared rig, with the skins, dyes and covers put on it, into an ordered list of pieces to
 * draw. Wear rebuilds the rest pose and the table from variant to attachment, Advance moves the
 * tracks and marks the pose stale, and Refresh works the pose out when a caller asks for a
 * transform, the pieces or the bounds. `_world` is scratch space in Wear and holds the posed
 * transforms after Refresh, so Wear has to leave the pose stale.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>

namespace quandrel {

Skeleton::Skeleton(std::shared_ptr<const Rig> rig)
    : _rig(std::move(rig)),
      _restWorld(_rig->bones.size()),
      _world(_rig->bones.size()),
      _boneLayers(_rig->bones.size()) {
  _pieces.reserve(_rig->slots.size());
  _pieceLayers.reserve(_rig->slots.size());
  Wear({});
  // Wear has filled `_rest` by now; copied sooner, both poses would start without bones.
  _pose = _fadingFrom = _rest;
}

void Skeleton::Wear(std::span<const int> skins, const Dyes& dyes, std::span<const int> outerSkins) {
  _attachmentOfVariant.clear();
  for (const Rig::Variant& variant : _rig->variants)
    _attachmentOfVariant.push_back(variant.attachment);
  _wornPoses.clear();
  _rest = Pose::AtRest(*_rig);
  std::vector<Rig::Dye> allDyes;

  const auto putOn = [&](int index) {
    const Rig::Skin& skin = _rig->skins[index];
    for (const auto [variant, attachment] : skin.swaps) _attachmentOfVariant[variant] = attachment;
    for (const auto& [bone, change] : skin.reshapes) {
      const Rig::Placement& rest = _rig->bones[bone].rest;
      // The change goes on the rig's declared rest, not on `_rest`, so two skins that reshape one
      // bone do not add up. A turn of 10 changed by 5 and then by 20 ends at 30, not 35.
      _rest.bones[bone].local = {rest.at + change.at, rest.turn + change.turn,
                                 rest.scale * change.scale};
    }
    _wornPoses.insert(_wornPoses.end(), skin.poses.begin(), skin.poses.end());
    allDyes.insert(allDyes.end(), skin.dyes.begin(), skin.dyes.end());
  };
  std::ranges::for_each(_rig->baseSkins, putOn);
  allDyes.insert(allDyes.end(), _rig->dyes.begin(), _rig->dyes.end());
  std::ranges::for_each(skins, putOn);
  for (const auto& [name, color] : dyes.All()) allDyes.push_back({name, color});
  std::ranges::for_each(outerSkins, putOn);
  ComposeDyes(std::move(allDyes));
  // Covers run in the rig's order, and a later one sees the attachments that an earlier one
  // swapped in.
  for (const Rig::Cover& cover : _rig->covers) ApplyCover(cover);

  // Targets are written for the rig as declared, whatever shape the skins give it.
  Pose::AtRest(*_rig).Place(*_rig, _restWorld);
  _rest.Place(*_rig, _world);
  for (size_t i = 0; i < _rest.bones.size(); ++i) {
    const int space = _rig->bones[i].reachSpace;
    if (space == Rig::kNone) continue;
    // Takes where the reshaped bone lies relative to its space bone and puts it in that bone's
    // declared frame. Without turns or scales, a space bone moved from 10 to 14 and a bone at 20
    // give 10 + (20 - 14) = 16.
    _rest.bones[i].target = _restWorld[space] * _world[space].Inverse() * _world[i].origin;
  }
  _stale = true;
}

void Skeleton::ComposeDyes(std::vector<Rig::Dye> dyes) {
  std::ranges::reverse(dyes);  // a search now finds the one that wins
  _dyes = {};
  // Empty sprites make CollectPieces dye them again with the new colors.
  _sprites.assign(_rig->attachments.size(), {});
  for (int i = 0; i < std::ssize(dyes); ++i) {
    if (IndexOf(dyes, dyes[i].name) != i) continue;
    int source = i;
    // The hop limit ends a ring of dyes that follow each other; their names then get no color.
    for (size_t hops = 0; source != Rig::kNone && hops < dyes.size(); ++hops) {
      if (dyes[source].color) {
        _dyes.Set(dyes[i].name, *dyes[source].color);
        break;
      }
      source = IndexOf(dyes, dyes[source].follows);
    }
  }
}

void Skeleton::ApplyCover(const Rig::Cover& cover) {
  const auto artOf = [this](int attachment) {
    return attachment == Rig::kNone ? std::string_view() : _rig->attachments[attachment].art;
  };
  const bool worn = std::ranges::any_of(_rig->slots, [&](const Rig::Slot& slot) {
    return std::ranges::count(cover.by, artOf(_attachmentOfVariant[slot.variant])) > 0;
  });
  if (!worn) return;
  // Goes over every variant, not just those the slots start with, so the swap holds when an
  // animation changes a slot's variant.
  for (int& attachment : _attachmentOfVariant) {
    const auto swap = std::ranges::find(cover.swaps, artOf(attachment), &Rig::Cover::Swap::art);
    if (swap != cover.swaps.end()) attachment = swap->attachment;
  }
}

bool Skeleton::Advance(float seconds, const std::function<bool()>& goOn) {
  // Compared before NoticeChanges, which brings `_changesSeen` up to date. The comparison at the
  // end then finds just the changes made during this call, such as by callbacks.
  const bool changed = TrackChanges() != _changesSeen;
  NoticeChanges();
  // Taken before the fade is shortened, so the step that finishes a fade still counts as movement.
  const bool moves =
      _fadeLeft > 0 || !_wornPoses.empty() || std::ranges::any_of(_tracks, &AnimationTrack::Moves);
  _clock += seconds;
  _fadeLeft = std::max(0.f, _fadeLeft - seconds);
  for (AnimationTrack& track : _tracks) {
    if (goOn()) track.Advance(seconds, goOn);
  }
  _stale |= seconds > 0 && moves;
  return changed || (seconds > 0 && moves) || TrackChanges() != _changesSeen;
}

int Skeleton::TrackChanges() const {
  int changes = 0;
  for (const AnimationTrack& track : _tracks) changes += track.Changes();
  return changes;
}

void Skeleton::SkipCrossFade() {
  // Stays false until the next Refresh, so NoticeChanges starts no fade for changes made before
  // then.
  _fadesFromPose = false;
  _fadeLeft = 0;
  _stale = true;
}

void Skeleton::NoticeChanges() {
  const int changes = TrackChanges();
  if (changes == _changesSeen) return;
  _changesSeen = changes;
  _stale = true;
  if (!_fadesFromPose) return;
  _fadingFrom = _pose;
  _fadeLeft = _rig->crossFade;
}

void Skeleton::Refresh() {
  // Has to come before `_pose` is rebuilt, as it copies the last pose shown as the one to fade
  // from.
  NoticeChanges();
  if (!_stale) return;
  _stale = false;
  // A figure whose clock has not moved yet takes its next animation without a fade.
  _fadesFromPose = _clock > 0;

  _pose = _rest;
  for (const AnimationTrack& track : _tracks) {
    if (const TrackEntry* entry = track.Current())
      _pose.Apply(*_rig, _rest, *entry->animation, track.Elapsed(), entry->loop);
    // Worn poses go on straight after track 0, even when it is empty, so the later tracks are
    // applied over them.
    if (&track != &_tracks[0]) continue;
    for (int pose : _wornPoses) _pose.Apply(*_rig, _rest, _rig->animations[pose], _clock, true);
  }
  _pose.SolveLimbs(*_rig, _restWorld, _world);
  // The remaining share falls from 1 to 0: 0.05 left of a 0.2 fade is 0.25 before easing. A fade
  // length of zero never gets here, so nothing is divided by it.
  if (_fadeLeft > 0)
    _pose.BlendTowards(_fadingFrom, Evaluate(Ease::InOutSine, _fadeLeft / _rig->crossFade));
  _pose.Place(*_rig, _world);
  CollectPieces();
}

void Skeleton::CollectPieces() {
  // Layers add up along the chain, which needs parents to stand before their children in `bones`.
  for (size_t i = 0; i < _boneLayers.size(); ++i) {
    const int parent = _rig->bones[i].parent;
    _boneLayers[i] = _pose.bones[i].layer + (parent == Rig::kNone ? 0 : _boneLayers[parent]);
  }
  _pieces.clear();
  _pieceLayers.clear();
  for (int index : _rig->drawOrder) {
    const Rig::Slot& slot = _rig->slots[index];
    const Pose::Slot& posed = _pose.slots[index];
    const int attachment = _attachmentOfVariant[posed.variant];
    if (attachment == Rig::kNone || posed.color.a <= 0) continue;

    Sprite& sprite = _sprites[attachment];
    if (!sprite) sprite = _rig->attachments[attachment].sprite.Dyed(_dyes);
    const int layer = posed.layer + _boneLayers[slot.bone];
    // The upper bound puts a piece after those of its own layer, which keeps the draw order among
    // equals: layer 0 added to 0, 0, 2 goes in at index 2.
    const auto place = std::ranges::upper_bound(_pieceLayers, layer);
    const Affine transform =
        _world[slot.bone] * slot.placement * _rig->attachments[attachment].placement;
    _pieces.insert(_pieces.begin() + (place - _pieceLayers.begin()),
                   {sprite, transform, posed.color});
    // Comes last because inserting here invalidates `place`; both lists must stay in step.
    _pieceLayers.insert(place, layer);
  }
}

const Affine& Skeleton::BoneTransform(int bone) {
  Refresh();
  return _world[bone];
}

// The span looks into `_pieces`, which the next rebuild overwrites.
std::span<const Skeleton::Piece> Skeleton::Pieces() {
  Refresh();
  return _pieces;
}

Rect Skeleton::Bounds() {
  std::optional<Rect> bounds;
  for (const Piece& piece : Pieces()) {
    const Rect box = piece.transform.Bounds(piece.Box());
    // Starting from the first box keeps the rig's origin out of the bounds unless a piece reaches
    // it.
    bounds = bounds.value_or(box).Including(box.min).Including(box.max);
  }
  return bounds.value_or(Rect{});
}

}  // namespace quandrel
