/*
 * Handles taps on a zone that can be a thing to find, a switch or both. One tap runs the voice,
 * the action, the target's part and the switch's part in that order, and _isChecked then decides
 * what a later tap may do.
 */
#include "components/object_tappable.h"

#include "components/player_object.h"
#include "core/sound/sound_manager.h"
#include "engine/render/graphic.h"

namespace quandrel {
namespace {

void SetAllActive(const Refs<Object>& objects, bool active) {
  for (const Ref<Object>& object : objects) object->SetActive(active);
}

}  // namespace

REGISTER_COMPONENT(ObjectTappable);

void ObjectTappable::OnLoaded() { MakePlayerObject(*this); }

void ObjectTappable::OnCreate() {
  RelayActionFinish(*this, _interactAction, OnInteractActionFinish);
}

void ObjectTappable::OnDestroyed() {
  if (_interactAction) _interactAction->Reset();
  _voice.Stop();
}

void ObjectTappable::OnPointerClick(const PointerEvent&) {
  // A switch that is neither a target nor tap-once goes on working at later taps.
  if (_isChecked && (_isTargetObject || _tapOnce)) return;
  if (_voiceSfx && !_isChecked) _voice = SoundManager::PlaySfx(_voiceSfx);
  if (_interactAction) _interactAction->Finish();
  if (_isTargetObject) {
    OnTargetTapEvent.Raise(this);
    SoundManager::PlayCircleAnswerSfx();
    SetAllActive(_correctCircles, true);
  }
  if (_isSwitchObject) {
    SoundManager::PlayItemTapSfx();
    SetAllActive(_enableSceneObjects, true);
    SetAllActive(_disableSceneObjects, false);
  }
  if (const Ref<Graphic> zone = Get<Graphic>(); zone && _tapOnce) zone->takesHits = false;
  // Set last: the voice test above needs the old value, and handlers of OnTargetTapEvent still
  // read IsChecked() as false.
  _isChecked = true;
}

}  // namespace quandrel
