/*
 * Keeps the player's choice in the preferences and passes it on to Haptics, both on creation and
 * at each change.
 */
#include "shell/widgets/haptic_setting.h"

#include "platform/haptics.h"
#include "platform/preferences.h"

namespace quandrel {
namespace {

constexpr std::string_view kKey = "haptic";
constexpr int kOn = 0, kOff = -1;

}  // namespace

REGISTER_COMPONENT(HapticSetting);

// With nothing saved yet the default is kOn, so haptics start out on.
bool HapticSetting::IsOn() { return Preferences::GetInt(kKey, kOn) == kOn; }

void HapticSetting::Set(bool on) {
  Preferences::SetInt(kKey, on ? kOn : kOff);
  Preferences::Save();
  Haptics::SetEnabled(on);
}

void HapticSetting::OnCreate() { Haptics::SetEnabled(IsOn()); }

}  // namespace quandrel
