// The game's program, run as a player's desktop runs it.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "platform/temporary_folder.h"

namespace quandrel {
namespace {

// Runs a shell script in which $game starts the game, and gives all that it printed.
std::string RunScript(std::string_view script) {
  const TemporaryFolder folder;
  const std::string command = fmt::format(
      "cd '{}' && ln -s '{}' quandrel && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && "
      "export SDL_AUDIODRIVER=dummy game='./quandrel --data-dir data' && ({}) >output 2>&1",
      folder.Path(), GAME_PROGRAM, script);
  EXPECT_EQ(std::system(command.c_str()), 0);
  return ReadFile(folder.Path() + "/output").value_or("");
}

TEST(Program, SaysInOneLineWhyItCannotRun) {
  const std::pair<const char*, const char*> cases[]{
      {"SDL_VIDEODRIVER=none $game", "no display"},
      {"SDL_VIDEODRIVER=dummy $game", "OpenGL ES 3"},
      {"SDL_VIDEODRIVER=offscreen $game --scene nowhere", "nowhere.xml"},
  };
  for (const auto& [command, reason] : cases) {
    EXPECT_THAT(RunScript(fmt::format("{}; echo status $?", command)),
                testing::MatchesRegex(fmt::format("[^\n]*{}[^\n]*\nstatus 1\n", reason)));
  }
}

TEST(Program, QuitsCleanlyWhenTerminated) {
  EXPECT_EQ(RunScript("SDL_VIDEODRIVER=offscreen $game --scene workshop/effects.xml & "
                      "until [ -d data ] || ! kill -0 $!; do sleep 0.05; done; "
                      "kill $!; wait $!; echo status $?"),
            "status 0\n");
}

TEST(Program, ASecondGameOnTheSameFolderSaysSoAndWritesNothing) {
  // The first is held still while the second tries, so that the folder stands still too.
  EXPECT_THAT(RunScript("SDL_VIDEODRIVER=offscreen $game --scene workshop/effects.xml & "
                        "for i in $(seq 200); do [ -d data ] && ! flock -n data true && break; "
                        "sleep 0.05; done; kill -STOP $!; "
                        "snapshot() { find data -printf '%p %s %T@\\n' | sort; }; "
                        "before=$(snapshot); SDL_VIDEODRIVER=offscreen timeout 10 $game; "
                        "echo status $?; [ \"$before\" = \"$(snapshot)\" ] && echo unchanged; "
                        "kill -CONT $!; kill $!; wait $!"),
              testing::MatchesRegex("[^\n]*another copy of the game[^\n]*\nstatus 1\nunchanged\n"));
}

}  // namespace
}  // namespace quandrel
