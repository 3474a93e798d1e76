#pragma once

#include "components/skeletal/skeletal_ui_animation_controller.h"
#include "core/level_data.h"
#include "engine/audio/sound.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "shell/localization/localize_text.h"

namespace quandrel {

// What the menus' tiles have in common: a level's picture and number, its padlock and its badges.
class LevelTile : public Component {
 public:
  // Null when the tile shows no level.
  const LevelData* Data() const { return _data; }
  int LevelIndex() const { return _data ? _index : -1; }
  void GoToLevel();

  // For the menu that holds the tile, with the level and its index.
  Event<const LevelData&, int> onLockedClick;

 protected:
  void OnCreate() override;
  void SetLevel(const LevelData& data, int index);
  // Shows the level as locked, open or finished. A lock that has just opened springs off first.
  void RefreshLock();

  FIELD(Ref<Button>, _button);
  FIELD(Ref<Object>, _lock);
  FIELD(Ref<Object>, _tick);
  FIELD(Ref<Object>, _play);  // on an open level that has yet to be won
  FIELD(Ref<Object>, _hot);
  FIELD(Ref<Object>, _new);
  FIELD(Ref<SkeletalUIAnimationController>, _lockAnimation);
  FIELD(Ref<LocalizeText>, _levelTitleTxt);

 private:
  void OnLevelClick();
  void PlayUnlockAnimation();
  void OnLockSprung();

  FIELD(Ref<Image>, _thumbnail);
  FIELD(Sound, _unlockSound);

  const LevelData* _data = nullptr;
  int _index = 0;
  bool _unlock = false;
};

}  // namespace quandrel
