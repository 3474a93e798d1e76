#pragma once

#include "components/task_system.h"
#include "core/sound/sfx.h"
#include "engine/assets/sprite.h"
#include "engine/audio/sound.h"
#include "engine/input/pointer.h"

namespace quandrel {

// A tap zone in a hidden-object picture: a thing to find, a switch, or both.
class ObjectTappable : public Component, public PressHandler {
 public:
  bool IsChecked() const { return _isChecked; }
  bool IsTargetObject() const { return _isTargetObject; }
  int TargetObjectID() const { return _id; }
  // Where the thing lies in the picture: by default, the zone itself.
  Ref<Object> TargetRect() const { return _targetRect ? _targetRect : GetObject(); }
  // Whether its card shows a picture of the thing alone, not a cut-out of the scene's.
  bool IsSeparateObj() const { return _isSeparateObj; }
  Sprite TargetSprite() const { return _isSeparateObj ? _sprite1 : _sprite2; }
  float SfxDuration() const { return _voiceSfx.Length(); }

  void OnPointerClick(const PointerEvent& event = {}) override;

  Event<Ref<ObjectTappable>> OnTargetTapEvent;
  FIELD(Event<>, OnInteractActionFinish);

 protected:
  // Overrides call these.
  void OnLoaded() override;
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  FIELD(bool, _isTargetObject);
  FIELD(int, _id);
  OPTIONAL_FIELD(Refs<Object>, _correctCircles);
  OPTIONAL_FIELD(Ref<Object>, _targetRect);
  FIELD(bool, _isSeparateObj);
  OPTIONAL_FIELD(Sprite, _sprite1);  // the thing alone
  OPTIONAL_FIELD(Sprite, _sprite2);  // the scene

  FIELD(bool, _isSwitchObject);
  OPTIONAL_FIELD(Refs<Object>, _enableSceneObjects);
  OPTIONAL_FIELD(Refs<Object>, _disableSceneObjects);

  FIELD(bool, _tapOnce);
  OPTIONAL_FIELD(Sound, _voiceSfx);  // at the first tap only
  OPTIONAL_FIELD(Ref<LevelAction>, _interactAction);

  bool _isChecked = false;
  SfxHandle _voice;  // which goes with the level
};

}  // namespace quandrel
