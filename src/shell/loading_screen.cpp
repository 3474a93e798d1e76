/*
 * Changes between the menu and a level behind a curtain, one change at a time. LoadScene starts
 * GoToMenu or GoToLevel as the one _transition. Both drop the curtain, load the scene with its
 * activation held back, let it in through Activate and lift the curtain. A level needs its
 * template loaded first, and without one the route falls back to the menu. Activate clears
 * _changing before the curtain lifts, so a new request can cut the lifting short.
 */
#include "shell/loading_screen.h"

#include "core/game_data_manager.h"
#include "core/resources_manager.h"
#include "services/game_service_manager.h"
#include "shell/mrec_anchor.h"

namespace quandrel {
namespace {

constexpr float kLevelHoldSeconds = 2;
constexpr float kMenuSettleSeconds = 0.25f;
constexpr Vec2 kSkeletonAboveAdvert{0, 189};
constexpr float kSkeletonScaleAboveAdvert = 0.75f;

std::shared_ptr<SceneLoad> LoadHeldBack(const std::string& scene) {
  std::shared_ptr<SceneLoad> load = Scenes::Load(scene);
  load->allowActivation = false;
  return load;
}

Tween Eased(Tween tween, const Curve& curve) { return curve ? tween.SetEase(curve) : tween; }

}  // namespace

REGISTER_COMPONENT(LoadingScreen);

void LoadingScreen::LoadScene(GameScene scene, float duration, std::string levelKey, bool special) {
  if (std::exchange(_changing, true)) return;
  // The last curtain may still be lifting.
  _transition.Stop();
  // A fade to 0 left running would work against the fade to 1 in DropCurtain.
  KillTweens(_fadeScreen);

  _fadeScreen->Show();
  ShowAdvert();
  _transition = StartTask(scene == GameScene::MENU ? GoToMenu(duration)
                                                   : GoToLevel(std::move(levelKey), special));
}

void LoadingScreen::ShowAdvert() {
  const bool wanted = GameServiceManager::RemoteConfigValue().Get("enableMREC_loading").BoolValue();
  if (!wanted || GameServiceManager::IsCheat()) return;
  _skeletonContainer->SetLocalPosition(kSkeletonAboveAdvert);
  if (!_skeleton->Children().empty())
    _skeleton->Children().front()->SetScale(kSkeletonScaleAboveAdvert);
  ShowMrecAt(*_mrecAd);
}

Routine LoadingScreen::GoToMenu(float duration) {
  // Loading begins before the curtain falls to use that time; the scene cannot appear early, as
  // its activation is held back.
  const std::shared_ptr<SceneLoad> load = LoadHeldBack(_menuScene);
  _skeleton->Show();
  co_await DropCurtain();
  co_await Seconds(duration);
  co_await Activate(load);
  co_await Seconds(kMenuSettleSeconds);
  co_await LiftCurtain({});
}

Routine LoadingScreen::GoToLevel(std::string levelKey, bool special) {
  co_await DropCurtain();
  _skeleton->Show();
  co_await LoadTemplate(std::move(levelKey), special);
  // LoadTemplate ends the same way whether or not it succeeded, so the result is checked here.
  if (!GameDataManager::Instance()->TryGetLevelPref(special)) {
    LogError("the level could not be loaded; going back to the menu");
    co_await GoToMenu(0);
    co_return;
  }
  LogDebug("level loaded!");

  const std::shared_ptr<SceneLoad> load = LoadHeldBack(_levelScene);
  co_await Seconds(kLevelHoldSeconds);
  co_await Activate(load);
  co_await LiftCurtain(_fadeOutCurve);
}

Routine LoadingScreen::LoadTemplate(std::string levelKey, bool special) {
  const Ref<GameDataManager> data = GameDataManager::Instance();
  // A level that is played again is loaded already, unless it has been released since.
  if (levelKey.empty() && data->CurrentLevelData && !data->TryGetLevelPref(special))
    levelKey = data->CurrentLevelData->LevelPref;
  // Still empty means that the template is already held or that there is no current level; the
  // check in GoToLevel tells the two apart.
  if (levelKey.empty()) co_return;
  const RoutineHandle loading = ResourcesManager::Instance()->LoadLevel(levelKey);
  co_await Until([&loading] { return !loading.IsRunning(); });
}

Routine LoadingScreen::Activate(std::shared_ptr<SceneLoad> load) {
  load->allowActivation = true;
  // The new scene may well ask for another as it starts.
  _changing = false;
  // A failed load ends the wait too, or the curtain would stay down for good.
  co_await Until([&load] { return load->done || load->failed; });
}

Tween LoadingScreen::DropCurtain() {
  return Eased(Fade(_fadeScreen, 1, _fadeInDuration), _fadeInCurve);
}

Routine LoadingScreen::LiftCurtain(Curve curve) {
  GameServiceManager::HideMrec();
  _skeleton->Hide();
  co_await Eased(Fade(_fadeScreen, 0, _fadeOutDuration), curve);
  _fadeScreen->Hide();
}

}  // namespace quandrel
