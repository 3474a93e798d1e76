#include "platform/device.h"

#include <gmock/gmock.h>

#include "platform/haptics.h"
#include "platform/platform.h"
#include "platform/temporary_folder.h"

namespace quandrel {
namespace {

std::string SecureIdIn(const TemporaryFolder& folder) {
  const Platform platform({.dataDir = folder.Path()});
  return Device::Facts().secureId;
}

TEST(Device, TheSecureIdBelongsToTheDataFolder) {
  const TemporaryFolder first, second;
  const std::string id = SecureIdIn(first);
  EXPECT_EQ(SecureIdIn(first), id);
  EXPECT_NE(SecureIdIn(second), id);
}

TEST(Device, NamesTheLanguageOfItsLocale) {
  const TemporaryFolder folder;
  for (const auto& [locale, language] :
       {std::pair{"es_MX", "Spanish"}, {"en", "English"}, {"est", "Unknown"}}) {
    const Platform platform({.dataDir = folder.Path(), .locale = locale});
    EXPECT_EQ(Device::Facts().language, language);
  }
}

TEST(Device, OpensOnlyWebStoreAndMailLinks) {
  const TemporaryFolder folder;
  const Platform platform({.dataDir = folder.Path()});
  for (const char* url : {"https://example.org/a", "file:///etc/passwd", "market://details?id=a",
                          "--help", "http://example.org", "https://a\nb", "mailto:a@example.org"}) {
    Device::OpenUrl(url);
  }
  EXPECT_THAT(Device::OpenedUrls(),
              testing::ElementsAre("https://example.org/a", "market://details?id=a",
                                   "mailto:a@example.org"));
}

TEST(Haptics, SwitchingOffStopsTheLoopAndSilencesPresets) {
  const TemporaryFolder folder;
  const Platform platform({.dataDir = folder.Path()});
  Haptics::PlayLoop(HapticPreset::Medium);
  EXPECT_TRUE(Haptics::IsLooping());
  Haptics::SetEnabled(false);
  Haptics::Play(HapticPreset::Heavy);
  EXPECT_FALSE(Haptics::IsLooping());
  EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::Medium);
}

}  // namespace
}  // namespace quandrel
