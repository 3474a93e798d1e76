// The whole app, played by pointer from an empty data folder.
#include <fstream>

#include "app/game.h"
#include "platform/device.h"
#include "playtest/walkthrough/interpreter.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

constexpr const char* kListMenu = "workshop/list_menu.xml";

std::string FileOf(std::string_view name) { return fmt::format("{}/{}", JOURNEY_FOLDER, name); }

// The parameter is the screen size, so each journey is played once on each shape of screen.
class Journey : public testing::TestWithParam<Vec2> {
 protected:
  // The size given in `options` is always replaced by the parameter. The callback lets a
  // walkthrough restart the very session it is playing in.
  void Play(std::string_view walkthrough, SessionOptions options) {
    options.size = GetParam();
    Session session(options);
    session.Frame();
    Interpreter(session, [&] { session.Restart(); }).Play(LoadScript(FileOf(walkthrough)));
  }

  ErrorTrap errors;
};

TEST_P(Journey, ANewPlayerMeetsEverythingAndARestartFindsItKept) {
  Play("whole_app.play", {.remoteValues = FileOf("whole_app.json"), .firstScene = kListMenu});
}

TEST_P(Journey, ReviewModeGoesFromLevelToLevel) {
  // Lives until the end of the test, since the session reads its values from this folder.
  const TemporaryFolder folder;
  const std::string values = folder.Path() + "/remote.json";
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // Play reads it. The values are written here because they must carry the running app's own
  // version. Doubled braces are fmt's way to write one.
  std::ofstream(values) << fmt::format(
      R"({{"versionReview": "{}", "activeInterstitial": "false"}})", Device::AppVersion());
  Play("review_mode.play", {.remoteValues = values, .firstScene = kListMenu});
}

TEST_P(Journey, TheShippedGameGoesToItsFirstLevelAndBack) {
  Play("shipped.play", {.firstScene = kSplashScene});
}

TEST_P(Journey, TheListScrollsAndUnlocks) {
  Play("list_menu.play", {.language = "Spanish", .firstScene = kListMenu});
}

TEST_P(Journey, TheBookOpensTurnsAndHoldsAnEvent) {
  Play("book_menu.play", {.language = "Spanish",
                          .remoteValues = FileOf("book_menu.json"),
                          .firstScene = "workshop/book_menu.xml"});
}

TEST_P(Journey, TheWorkshopsRewardsAndWidgetsAnswerThePointer) {
  Play("rewards.play", {.firstScene = "workshop/rewards.xml"});
  // A session of its own, so nothing carries over from the rewards scene but what is stored
  // outside it.
  Play("level_widgets.play", {.firstScene = "workshop/level_widgets.xml"});
}

INSTANTIATE_TEST_SUITE_P(At, Journey,
                         testing::Values(Vec2{540, 960}, Vec2{540, 1200}, Vec2{768, 1024}),
                         [](const auto& size) {
                           // Whole floats print without a decimal point, giving names like
                           // 540x960; a point would not be allowed in a test name.
                           return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

}  // namespace
}  // namespace quandrel::playtest
