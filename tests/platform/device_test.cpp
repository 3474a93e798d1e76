/*
 * Drives static calls on Device and Haptics that act on whichever Platform is alive, so these
 * tests build one over a temporary folder before calling them. A new Platform over the same folder
 * stands for the next start of the app. The route test needs no Platform, as it hands the text of
 * the routing tables straight to the parser.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include "platform/haptics.h"
#include "platform/platform.h"
#include "platform/routes.h"
#include "platform/temporary_folder.h"

namespace quandrel {
namespace {

// The Platform lives only for this call, so asking twice with one folder compares two separate
// starts, and an id kept only by the Platform object would not pass.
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
  // "est" begins with the letters of Spanish, so comparing only the first two would misname it.
  // The whole part before the underscore has to match.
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

TEST(Device, IsOnlineAsItsOptionsSayAndAfterThatAsATestSays) {
  const TemporaryFolder folder;
  {
    const Platform platform({.dataDir = folder.Path(), .connection = Connection::None});
    EXPECT_FALSE(Device::IsReachable());
    Device::SetReachable(true);
    EXPECT_TRUE(Device::IsReachable());
  }
  // The expected value is measured here too, so the test holds on a machine with or without a
  // network.
  const Platform platform({.dataDir = folder.Path(), .connection = Connection::Measured});
  EXPECT_EQ(Device::IsReachable(), MachineHasDefaultRoute());
}

constexpr const char* kIpv4Heading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
constexpr const char* kIpv6Loopback =
    "00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000000 00000002 00000000 80200001       lo\n";

// In these tables the lowest flag bit means up: 0003 has it and 0002 has not. A default route has
// an all-zero destination and an empty mask or prefix, which is why the loopback address with
// prefix 80, hexadecimal for 128, is none.
TEST(Routes, AreAWayOffTheMachineOnlyByAnUpDefaultRouteNotThroughLoopback) {
  const struct {
    std::string ipv4, ipv6;
    bool routed;
  } cases[] = {
      {kIpv4Heading, kIpv6Loopback, false},
      {"", "", false},
      {std::string(kIpv4Heading) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
       "", true},
      // A local network, with no default route.
      {std::string(kIpv4Heading) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       "", false},
      // A default route that is down.
      {std::string(kIpv4Heading) + "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
       "", false},
      {"",
       "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
       "fe800000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n",
       true},
      // The kernel's own refusal of what has no route.
      {"",
       "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
       "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n",
       false},
      {std::string(kIpv4Heading) + "eth0\t00000000\tgarbage\tzz\n", "", false},
  };
  for (const auto& [ipv4, ipv6, routed] : cases) {
    EXPECT_EQ(HasDefaultRoute(ipv4, ipv6), routed) << ipv4 << ipv6;
  }
}

TEST(Haptics, SwitchingOffStopsTheLoopAndSilencesPresets) {
  const TemporaryFolder folder;
  const Platform platform({.dataDir = folder.Path()});
  Haptics::PlayLoop(HapticPreset::Medium);
  EXPECT_TRUE(Haptics::IsLooping());
  Haptics::SetEnabled(false);
  // Heavy comes after the switch-off and must leave no trace, so the last preset played is still
  // the Medium that the loop started.
  Haptics::Play(HapticPreset::Heavy);
  EXPECT_FALSE(Haptics::IsLooping());
  EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::Medium);
}

}  // namespace
}  // namespace quandrel
