/*
 * Gives a bake test a temporary folder for its sources, its cache and its baked output. The
 * constructor points the cache variable and the content root into that folder, the Write helpers
 * fill in sources, and BakeAll turns them into output that the engine can read. The destructor
 * gives the engine its former root back.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "bake/baker.h"
#include "bake/cache.h"
#include "engine/base/files.h"
#include "platform/temporary_folder.h"

namespace quandrel::bake {

// A content folder of the test's own, with its own cache, whose baked folder the engine reads.
class BakedContent : public testing::Test {
 protected:
  BakedContent() {
    setenv("XDG_CACHE_HOME", PathOf("cache").c_str(), 1);
    SetContentRoot(PathOf("baked"));
  }
  ~BakedContent() override { SetContentRoot(_gameRoot); }

  std::string PathOf(const std::string& path) const { return _folder.Path() + "/" + path; }

  void Write(const std::string& path, const std::string& text) {
    // A failed assertion leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(WriteAtomically(PathOf("content/" + path), text));
  }
  void WriteSheet(const std::string& path, const std::string& pictures) {
    Write(path, "<svg>\n" + pictures + "</svg>");
  }
  BakeReport BakeAll(const ToolVersions& tools = InstalledTools()) {
    return Bake(Sources(PathOf("content"), PACKAGE_FOLDER, tools), ContentRoot());
  }
  // The results in the cache.
  int CachedCount() const {
    const std::filesystem::directory_iterator files(PathOf("cache/quandrel-bake"));
    return static_cast<int>(std::ranges::count_if(
        files, [](const auto& file) { return file.path().filename() != "pruned"; }));
  }

 private:
  // Initialised before the constructor's body changes the root, so it holds the one to restore.
  const std::string _gameRoot = ContentRoot();
  TemporaryFolder _folder;
};

}  // namespace quandrel::bake
