/*
 * Shows the stored audio, haptic and language choices and applies each change at once. Every
 * opening runs Init, which puts the stored state into the toggles and raises their events, so the
 * handlers added in OnCreate run then as well. The language buttons go through StepLanguage, which
 * updates the manager before the label is drawn again.
 */
#include "shell/popups/popup_setting.h"

#include "core/sound/sound_manager.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "services/game_service_manager.h"
#include "shell/localization/language_manager.h"
#include "shell/widgets/haptic_setting.h"

namespace quandrel {
namespace {

void OnBgmToggle(bool on) {
  SoundManager::SetBgm(on ? SoundManager::kMusicOn : SoundManager::kOff);
}

void OnSoundToggle(bool on) {
  SoundManager::SetSfx(on ? SoundManager::kSoundOn : SoundManager::kOff);
}

void OnHapticToggle(bool on) {
  HapticSetting::Set(on);
  if (on) Haptics::Play(HapticPreset::Medium);
}

// Raises the event even if the value is unchanged, so a handler must bear being run with the state
// that is already stored.
void SetAndAnnounce(Toggle& toggle, bool on) {
  toggle.SetOn(on);
  toggle.onValueChanged.Raise(on);
}

// Compares rounded hundredths: 0.701 and 0.7 both give 70 and match, but 0.704 and 0.706 give 70
// and 71 and do not.
bool SameToTwoDecimals(float a, float b) { return std::lround(a * 100) == std::lround(b * 100); }

const AdConfig& Links() { return GameServiceManager::Instance()->adConfig; }

}  // namespace

REGISTER_COMPONENT(PopupSetting);

void PopupSetting::OnCreate() {
  openAction = [this] { Init(); };
  CloseOnClick(_closeButton);
  _bgmToggle->onValueChanged.Add(this, OnBgmToggle);
  _soundToggle->onValueChanged.Add(this, OnSoundToggle);
  _hapticToggle->onValueChanged.Add(this, OnHapticToggle);
  OnClick(_prevLanguageBtn, [this] { StepLanguage(-1); });
  OnClick(_nextlanguageBtn, [this] { StepLanguage(1); });
  OnClick(_policyButton, [] { Device::OpenUrl(Links().policyUrlAndroid); });
  OnClick(_termOfUserButton, [] { Device::OpenUrl(Links().privacyUrlAndroid); });
}

void PopupSetting::Init() {
  SetAndAnnounce(*_bgmToggle, SameToTwoDecimals(SoundManager::GetBgm(), SoundManager::kMusicOn));
  SetAndAnnounce(*_soundToggle, SoundManager::GetSfx() == SoundManager::kSoundOn);
  SetAndAnnounce(*_hapticToggle, HapticSetting::IsOn());
  _versionText->SetText("v" + Device::AppVersion());
  ShowLanguage();
}

// From a language that is not on offer, either way leads to the first that is.
void PopupSetting::StepLanguage(int step) {
  const auto count = std::ssize(_availableLanguages);
  // Also keeps an empty list from being indexed below.
  if (count <= 1) return;
  const auto index = std::ranges::find(_availableLanguages, LanguageManager::CurrentLanguage()) -
                     _availableLanguages.begin();
  // Adding count keeps the sum from going negative, since % keeps the sign in C++. Of three
  // languages, -1 from index 0 gives (0 - 1 + 3) % 3 = 2, and 1 from index 2 gives 0.
  LanguageManager::UpdateLanguage(
      _availableLanguages[index == count ? 0 : (index + step + count) % count]);
  ShowLanguage();
}

void PopupSetting::ShowLanguage() {
  _currentLanguageText->SetLanguageId(ToLower(NameOf(LanguageManager::CurrentLanguage())) + "_key");
}

}  // namespace quandrel
