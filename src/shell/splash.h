#pragma once

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "shell/loading_screen.h"

namespace quandrel {

// Brings the game from a cold start to the menu or, in review mode, straight to a level.
class Splash : public Component {
 public:
  // Set as the game starts, for the whole run.
  static constexpr int kFrameRate = 120;

 private:
  void OnStart() override { StartRoutine(StartUp()); }
  void OnRemoteConfigFetched();

  Routine StartUp();
  Routine WaitForFirstFetch();
  Routine LoadLabels();
  Routine LoadHighestUnlockedLevel();
  Routine FillBarAndOpen(GameScene scene);
  void ShowProgress(float progress);

  FIELD(Ref<Image>, _loadingProgress);
  FIELD(Ref<Label>, _loadingPercentText);
  FIELD(std::vector<std::string>, _assetBundleLabels);

  int _bundleCountToLoad = 0;  // 0: a random count
  bool _canStartLoading = false;
};

}  // namespace quandrel
