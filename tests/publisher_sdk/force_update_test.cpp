/*
 * Drives the update popup from a configured minimum and target version to the words on screen and
 * the address that is opened. StartVersionTwo runs the client as version 2.0.3, ShownWords reads
 * the visible labels and Tap presses a button through the input system. Below the minimum the
 * popup can't be dismissed; below only the target it can.
 */
#include "engine/input/input.h"
#include "platform/device.h"
#include "publisher_sdk/client_fixture.h"
#include "publisher_sdk/update/core_popup_force_update.h"
#include "publisher_sdk/update/zorvin_popup_force_update.h"

namespace quandrel::publisher {
namespace {

class ForceUpdate : public ClientTest {
 protected:
  // Quits first, so that one test can call it several times. The version and language are set
  // before the hooks run, and settling lets the configuration arrive before the labels are read.
  void StartVersionTwo(const char* minimum, const char* target, const char* store = "",
                       const char* language = "English") {
    Quit();
    Configure({{"z_core_popupUpdate_minVersion_android", minimum},
               {"z_core_popupUpdate_targetVersion_android", target},
               {"z_core_popupUpdate_url_store_android", store}});
    Launch();
    Device::EditFacts().appVersion = "2.0.3";
    Device::EditFacts().language = language;
    RunHooks();
    Settle();
  }

  static std::vector<std::string> ShownWords() {
    std::vector<std::string> words;
    for (const Ref<Label>& label : Engine::Canvas().GetAllInChildren<Label>()) {
      if (label->IsActiveInHierarchy()) words.push_back(label->Text());
    }
    return words;
  }

  // The press and the release get a step of their own, so a frame sees the button down before it
  // comes up. The name must exist on the canvas, as the result is used unchecked.
  void Tap(std::string_view name) {
    const Vec2 point = Screen::FromWorld(Engine::Canvas().Find(name)->Position());
    Input::Press(0, point);
    Step();
    Input::Release(0, point);
    Step();
  }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CompareVersion, GoesPartByPartAsFarAsTheShorter) {
  // Parts compare as numbers, so 1.10 is above 1.9, and 1.2 equals 1.2.9 because the third part
  // isn't reached. A part that can't be read ranks lowest: "2.x" loses to 2.0, but "3.x" has
  // already won on its first part. 4294967296 is 2^32, too big for 32 bits, and counts as
  // unreadable.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.3", "1.2.9", 1}, {"1.10", "1.9", 1}, {"1.2", "1.2.9", 0},
      {"1.2.1", "1.2", 0}, {"1.1", "1.2", -1}, {"", "1.0", -1},
      {"2.x", "2.0", -1},  {"3.x", "2.0", 1},  {"4294967296", "1", -1}};
  for (const auto& [configured, app, expected] : cases) {
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion(configured, app), expected) << configured;
  }
}

TEST_F(ForceUpdate, BelowTheTargetItCanBeDismissed) {
  // A version equal to the target needs no update.
  StartVersionTwo("2.0", "2.0.3");
  EXPECT_THAT(ShownWords(), IsEmpty());

  StartVersionTwo("", "2.1", "https://store.test/game", "Thai");
  EXPECT_THAT(ShownWords(), ElementsAre("A new version has risen!", "Later", "Update"));
  // Updating leaves the popup open, so it can still be cancelled afterwards.
  Tap("textUpdate");
  Tap("textCancel");
  EXPECT_THAT(Device::OpenedUrls(), ElementsAre("https://store.test/game"));
  EXPECT_THAT(ShownWords(), IsEmpty());
}

TEST_F(ForceUpdate, BelowTheMinimumItStaysEvenWhenTheServiceIsDown) {
  StartVersionTwo("2.1", "2.2", "", "Spanish");
  Tap("textUpdate1");
  EXPECT_EQ(Engine::Canvas().Find("shade")->Size(), Screen::CanvasSize());
  // There is no word for "Later", and the popup is still there after its button was tapped.
  EXPECT_THAT(ShownWords(), ElementsAre("¡Ha despertado una nueva versión!", "Actualizar"));
  EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=com.quandrel.game"));

  StartVersionTwo("999", "");
  // The minimum of 999 must now come from what the previous run stored.
  server.SetReply(kConfigPath, {500});
  Restart();
  EXPECT_THAT(ShownWords(), ElementsAre(testing::_, "Update"));
}

TEST_F(ForceUpdate, AnUnsafeStoreLinkGivesWayToTheDefault) {
  for (const char* link : {"http://store.test", "file:///bin/sh", "mailto:a@store.test"}) {
    StartVersionTwo("3", "", link);
    Tap("textUpdate1");
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=com.quandrel.game"));
  }
}

}  // namespace

}  // namespace quandrel::publisher
