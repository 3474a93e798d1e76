#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/game_data_manager.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "platform/device.h"
#include "platform/local/local_sdks.h"
#include "platform/platform.h"
#include "platform/temporary_folder.h"
#include "services/ads/level_promotion.h"
#include "services/game_service_manager.h"
#include "shell/localization/text_key.h"
#include "support/engine_test.h"

namespace quandrel {

using Facade = GameServiceManager;
using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

// What has to be there before the engine is.
struct ServicesDevice {
  // The device as it is after the game has quit and started again.
  void RestartPlatform() {
    platform.reset();
    platform.emplace(options);
  }

  TemporaryFolder folder;
  std::string remoteFile = folder.Path() + "/remote.json";
  PlatformOptions options{.dataDir = folder.Path(), .locale = "en_US"};
  std::optional<Platform> platform{std::in_place, options};
  LocalSdks sdks{{remoteFile, PromoteLevel}};
};

// The game's managers over the local stand-ins. What was reported is read back from their log.
class ServicesTest : public ServicesDevice, public EngineTest {
 protected:
  ServicesTest() {
    Clock::Set(std::chrono::sys_days(std::chrono::year(2030) / 6 / 10) + std::chrono::hours(12));
    Serve("{}");
  }

  void Serve(std::string_view text) { std::ofstream(remoteFile) << text; }

  void Create() {
    Load(R"(<Managers catalogue="workshop/levels"/>)");
    GameDataManager::Instance()->LoadUserData();
  }

  // Runs until every kind of advert has loaded.
  void Start() {
    if (!Facade::Instance()) Create();
    RunFor(5);
  }

  // As a player would: the object has to be there, and on top.
  void Tap(std::string_view name) { TapAt(Screen::FromWorld(Find(name)->Position())); }

  void TapAt(Vec2 point) {
    Input::Press(0, point);
    Step();
    Input::Release(0, point);
    Step();
  }

  static bool Showing(std::string_view name) {
    const Ref<Object> object = Engine::Canvas().Find(name);
    return object && object->IsActiveInHierarchy();
  }

  // Whether that text is on the screen.
  static bool Shows(const TextKey& key) {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<Label>(), [&](Ref<Label> label) {
      return label->IsActiveInHierarchy() && label->Text() == Localized(key);
    });
  }

  void WatchAdvert(float seconds) {
    RunFor(seconds);
    ASSERT_TRUE(Showing("advert"));
    Tap("advertClose");
  }

  void RequestRewarded(std::vector<bool>& answers) {
    Facade::ShowRewardedAdInGame(&owner, "get_hint", 7, [&](bool ok) { answers.push_back(ok); });
  }
  void RequestInterstitial() {
    Facade::ShowInterstitialAd(&owner, "quit", [this] { ++closes; });
  }

  static std::vector<Json> Records(std::string_view service, std::string_view kind) {
    std::vector<Json> records;
    std::ifstream log(LocalSdks::LogPath());
    for (std::string line; std::getline(log, line);) {
      const Json record = Json::parse(line);
      if (record["service"] == service && record["kind"] == kind) records.push_back(record);
    }
    return records;
  }
  static void ForgetRecords() { std::ofstream{LocalSdks::LogPath()}; }

  static Names Events(std::string_view service = "analytics") {
    Names names;
    for (const Json& record : Records(service, "event")) names.push_back(record["name"]);
    return names;
  }

  // The parameters of the last such event, as JSON.
  static std::string ParamsOf(std::string_view name, std::string_view service = "analytics") {
    std::string params = "never sent";
    for (const Json& record : Records(service, "event")) {
      if (record["name"] == name) params = record.value("params", Json::object()).dump();
    }
    return params;
  }

  Tracked owner;
  int closes = 0;
};

}  // namespace quandrel
