/*
 * Takes the game from launch to its first scene. StartUp waits for the services, settles the level
 * order, loads the asset labels and then the user's data, and opens the menu, or in review mode
 * the highest unlocked level. The remote config arrives through an event beside this routine and
 * sets the fields that the waiting steps read. The progress bar follows the labels first and the
 * scene last.
 */
#include "shell/splash.h"

#include "core/game_data_manager.h"
#include "core/resources_manager.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "services/game_service_manager.h"
#include "shell/toast.h"

namespace quandrel {
namespace {

constexpr float kLabelSeconds = 0.1f;
constexpr float kLabelsShareOfBar = 0.9f;
constexpr float kFinalFillSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(Splash);

Routine Splash::StartUp() {
  co_await Until([] { return GameServiceManager::Instance(); });
  GameServiceManager& services = *GameServiceManager::Instance();
  services.OnRemoteConfigFetched.Add(this, [this] { OnRemoteConfigFetched(); });
  // The fetch may have ended before the handler was added, and then the event alone would not
  // report it.
  if (services.HasFetchEnded()) OnRemoteConfigFetched();
  Engine::SetTargetFrameRate(kFrameRate);

  GameDataManager& data = *GameDataManager::Instance();
  if (GameDataManager::IsUserDataCreated()) {
    data.UpdateLocalLevelOrder();
  } else {
    // Without user data there is no local order to use, so only a first launch waits for the
    // network. Later launches go on at once, perhaps before the config has set the bundle count.
    co_await WaitForFirstFetch();
  }
  co_await NextFrame();
  co_await LoadLabels();
  data.LoadUserData();

  if (GameServiceManager::IsReviewMode()) {
    co_await LoadHighestUnlockedLevel();
    if (data.LevelPref) {
      co_await FillBarAndOpen(GameScene::GAMEPLAY);
      co_return;
    }
    LogError("the level could not be loaded; going to the menu");
  }
  co_await FillBarAndOpen(GameScene::MENU);
}

void Splash::OnRemoteConfigFetched() {
  _canStartLoading = true;
  _bundleCountToLoad = GameServiceManager::RemoteConfigValue().Get("assetBundleToLoad").IntValue();
  // Once user data exists, a fetch no longer replaces the level order.
  if (!GameDataManager::IsUserDataCreated()) GameDataManager::Instance()->UpdateRemoteLevelOrder();
}

Routine Splash::WaitForFirstFetch() {
  // Checks each frame, and shows the toast again if it has gone while the device is still offline.
  while (!Device::IsReachable()) {
    Toast& toast = *Toast::Instance();
    if (!toast.ActiveAndShown()) toast.ShowToastClose("toast_connect_internet");
    co_await NextFrame();
  }
  co_await Until([this] { return _canStartLoading; });
}

Routine Splash::LoadLabels() {
  const int available = static_cast<int>(_assetBundleLabels.size());
  const int wanted = _bundleCountToLoad == 0 ? Random::Int(1, available + 1) : _bundleCountToLoad;
  // Of four labels, a configured 9 loads four and -1 loads none, while 0 stands for a random
  // count. With a count of 0 the loop is skipped, and so is its division.
  const int count = std::clamp(wanted, 0, available);
  for (int i = 0; i < count; ++i) {
    const AssetLoader::Handle load = AssetLoader::LoadLabel(_assetBundleLabels[i]);
    co_await Seconds(kLabelSeconds);
    while (!load->done) {
      LogDebug("loading label: {}", _assetBundleLabels[i]);
      // Halfway through the second of four labels this gives (0.5 + 1) / 4 * 0.9 = 0.3375, shown
      // as 34%.
      ShowProgress((load->progress + i) / count * kLabelsShareOfBar);
      co_await NextFrame();
    }
    // A label that fails is only logged, and the next one still loads.
    LogDebug("load label {} {}!", i, load->failed ? "failed" : "done");
  }
  LogDebug("load all asset done");
}

Routine Splash::LoadHighestUnlockedLevel() {
  GameDataManager& data = *GameDataManager::Instance();
  const int order = data.UserMaxUnlockLevel() - 1;
  const LevelData* level = data.GetLevelDataByOrder(order);
  // Returns with no level entered, and StartUp then decides by LevelPref.
  if (!level) co_return;
  data.OnEnterLevel(order, level);
  co_await ResourcesManager::Instance()->LoadLevel(level->LevelPref);
  LogDebug("{}", data.TryGetLevelPref());
}

Routine Splash::FillBarAndOpen(GameScene scene) {
  const std::shared_ptr<SceneLoad> load = Scenes::Load(LoadingScreen::Instance()->NameOf(scene));
  // Holds the loaded scene back until the bar is full, which would otherwise be cut short.
  load->allowActivation = false;
  // Starts from wherever the labels left the bar, so it does not jump back.
  co_await TweenValue(_loadingProgress->fillAmount, 1, kFinalFillSeconds,
                      [this](float progress) { ShowProgress(progress); });

  load->allowActivation = true;
  GameDataManager& data = *GameDataManager::Instance();
  data.CurrentUserFlow = UserFlow::FIRST_LOAD_DONE;
  GameServiceManager::SetUserProperties("user_retention",
                                        fmt::format("day_{}", data.UserRetention));
  DestroyComponent();
}

void Splash::ShowProgress(float progress) {
  _loadingProgress->fillAmount = progress;
  _loadingPercentText->SetText(fmt::format("{}%", std::lround(progress * 100)));
}

}  // namespace quandrel
