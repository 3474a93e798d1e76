#pragma once

#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"

namespace quandrel {

NAMED_ENUM(GameScene, GAMEPLAY, MENU);

// The one road between the menu and a level: it draws a curtain, changes the scene behind it and
// lifts it again.
class LoadingScreen : public Singleton<LoadingScreen> {
 public:
  static constexpr float kUsualDuration = 0.2f;

  // `duration` is how long the curtain stays down before the menu. `levelKey` is the LevelPref of
  // the level just entered, or empty to play the current one again. Ignored while IsChanging.
  void LoadScene(GameScene scene, float duration = kUsualDuration, std::string levelKey = {},
                 bool special = false);
  // From LoadScene until the next scene is up.
  bool IsChanging() const { return _changing; }
  const std::string& NameOf(GameScene scene) const {
    return scene == GameScene::MENU ? _menuScene : _levelScene;
  }

 private:
  Routine GoToMenu(float duration);
  Routine GoToLevel(std::string levelKey, bool special);
  Routine LoadTemplate(std::string levelKey, bool special);
  Routine Activate(std::shared_ptr<SceneLoad> load);
  Routine LiftCurtain(Curve curve);
  Tween DropCurtain();
  void ShowAdvert();

  FIELD(Ref<Object>, _fadeScreen);
  FIELD(float, _fadeInDuration, 0.25f);
  FIELD(float, _fadeOutDuration, 0.3f);
  OPTIONAL_FIELD(Curve, _fadeInCurve);
  OPTIONAL_FIELD(Curve, _fadeOutCurve);
  FIELD(Ref<Object>, _skeleton);  // shown while loading; it picks its animation as it appears
  FIELD(Ref<Object>, _skeletonContainer);
  FIELD(Ref<Object>, _mrecAd);
  FIELD(std::string, _menuScene, "QuirloMenu");
  FIELD(std::string, _levelScene, "QuirloLevel");

  RoutineHandle _transition;
  bool _changing = false;
};

}  // namespace quandrel
