/*
 * Works through the popups reached from the menu: rating, settings and the offer to unlock levels.
 * Each popup is loaded from XML, opened by name and operated by taps. The effects are then read
 * from where they end up, such as the saved data, the opened addresses, the sound and haptic
 * settings or the event log. Waits of kPopupSeconds stand where a part of the popup has to appear
 * before it can be tapped.
 */
#include "core/sound/sound_manager.h"
#include "platform/haptics.h"
#include "shell/localization/language_manager.h"
#include "shell/popup_test.h"
#include "shell/popups/popup_unlock_level.h"
#include "shell/widgets/haptic_setting.h"

namespace quandrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MenuPopupsTest : public PopupTest {
 protected:
  Ref<PopupUnlockLevel> OfferLastLevel() {
    const Ref<PopupUnlockLevel> popup =
        Load("<UnlockLevelPopup name='unlock'/>")->Get<PopupUnlockLevel>();
    // The level is second in the order, but is offered under the number 6, counted from 0, which
    // the label shows as "Level 07".
    popup->Init(*Data().GetLevelDataByOrder(1), 6);
    Open("unlock");
    return popup;
  }
};

TEST_F(MenuPopupsTest, FewStarsOpenAMailThatTypedTextCannotAlter) {
  Load("<RatePopup name='rate'/>");
  Open("rate");
  Tap("star3");
  // The feedback field has to appear before it can be tapped.
  RunFor(kPopupSeconds);
  Tap("feedbackInputText");
  // Unescaped, the & and = would end the body and add a recipient to the mail.
  Input::Type("ñ &bcc=a@b");
  Step();
  Tap("rateButton");

  EXPECT_EQ(Data().StarRated(), 3);
  ASSERT_THAT(Device::OpenedUrls(), testing::SizeIs(1));
  // Percent-encoded UTF-8: ñ is the two bytes C3 B1, & is 26, = is 3D, @ is 40 and a line break is
  // 0A.
  EXPECT_THAT(Device::OpenedUrls()[0],
              testing::AllOf(HasSubstr("?subject=%5BQuandrel%5D%20Rate%20-%203%20%E2%AD%90"),
                             HasSubstr("&body=%C3%B1%20%26bcc%3Da%40b%0A________%0A%0APlease")));
}

TEST_F(MenuPopupsTest, FourStarsGoToTheStore) {
  Load("<RatePopup name='rate'/>");
  Open("rate");
  Tap("star1");
  // The last tap counts, so four stars replace the one given before.
  Tap("star4");
  RunFor(kPopupSeconds);
  EXPECT_FALSE(Showing("feedbackInput"));
  EXPECT_TRUE(Find("star4")->Children()[1]->IsActiveSelf());
  EXPECT_FALSE(Find("star5")->Children()[1]->IsActiveSelf());
  Tap("rateButton");
  EXPECT_EQ(Data().StarRated(), 4);
  // Unlike three stars, four open no mail.
  EXPECT_THAT(Device::OpenedUrls(), IsEmpty());
}

TEST_F(MenuPopupsTest, SwitchesShowWhatIsStoredAndHapticsStayOffAfterARestart) {
  // Any value other than kOff shows as on, even one that the switch itself would not set.
  SoundManager::SetBgm(-0.44f);
  SoundManager::SetSfx(SoundManager::kOff);
  Load("<SettingPopup name='settings'/>");
  Open("settings");
  EXPECT_TRUE(Showing("bgmToggle/on"));
  EXPECT_TRUE(Showing("soundToggle/off"));

  for (const char* toggle : {"bgmToggle", "soundToggle", "hapticToggle"}) Tap(toggle);
  EXPECT_EQ(SoundManager::GetBgm(), SoundManager::kOff);
  EXPECT_EQ(SoundManager::GetSfx(), SoundManager::kSoundOn);
  EXPECT_FALSE(Haptics::Enabled());

  // Turned on behind the setting's back. A newly loaded HapticSetting must apply the stored "off"
  // again, as it would after a restart.
  Haptics::SetEnabled(true);
  Load("<HapticSetting/>");
  EXPECT_FALSE(Haptics::Enabled());
}

TEST_F(MenuPopupsTest, LanguagesCycleBothWaysEvenFromOneThatIsNotOffered) {
  Load("<SettingPopup name='settings'/>");
  Open("settings");
  // Going back from English, the language at the start, gives Spanish, and the next button leads
  // back again.
  Tap("prevLanguageBtn");
  EXPECT_EQ(Find<Label>("settings/title")->Text(), "Ajustes");
  EXPECT_EQ(Find<Label>("currentLanguageText")->Text(), "Español");
  Tap("nextlanguageBtn");
  EXPECT_EQ(LanguageManager::CurrentLanguage(), Language::English);

  // English is current but not in this list, and the one language in it appears twice; stepping
  // back must still find it.
  Load("<SettingPopup name='odd' availableLanguages='Spanish Spanish'/>");
  Open("odd");
  Tap("odd/prevLanguageBtn");
  EXPECT_EQ(LanguageManager::CurrentLanguage(), Language::Spanish);
}

TEST_F(MenuPopupsTest, BothLegalLinksOpen) {
  Load("<SettingPopup name='settings'/>");
  Open("settings");
  Tap("termOfUserButton");
  Tap("policyButton");
  const AdConfig& config = Facade::Instance()->adConfig;
  EXPECT_THAT(Device::OpenedUrls(), ElementsAre(config.privacyUrlAndroid, config.policyUrlAndroid));
}

TEST_F(MenuPopupsTest, ALevelUnlockedByAnAdvertIsEnteredAtItsPlaceInTheOrder) {
  OfferLastLevel();
  EXPECT_EQ(Find<Label>("levelTxt")->Text(), "Level 07");
  Tap("unlockLevelButton");
  WatchToTheEnd();
  RunFor(kSceneChangeSeconds);
  EXPECT_TRUE(Data().IsLevelUnlock(kLastLevel));
  // The place comes from the order of the levels, where this one has index 1, and not from the 6
  // it was offered under.
  EXPECT_EQ(Data().UserCurrentLevelOrder, 1);
  EXPECT_EQ(Scenes::ActiveName(), "QuirloLevel");
}

TEST_F(MenuPopupsTest, OnlyTheLastAdvertUnlocksEverything) {
  // With this on, a tap counts as a watched advert, so no advert has to be sat through here.
  Facade::Instance()->cheat = true;
  SetRemote("unlockAllLevel_AdCount", "2");
  const Ref<PopupUnlockLevel> popup = OfferLastLevel();
  int unlocked = 0;
  popup->onAllUnlocked.Add(&owner, [&] { ++unlocked; });

  Tap("unlockAllLevelButton");
  // One of two: the progress is shown, but nothing is unlocked before the count is full.
  EXPECT_EQ(Find<Label>("adCountTxt")->Text(), "1/2");
  EXPECT_EQ(unlocked, 0);
  Tap("unlockAllLevelButton");
  EXPECT_EQ(unlocked, 1);
  EXPECT_FALSE(popup->IsOpen());
}

TEST_F(MenuPopupsTest, AWatchedAdvertSparesTheInterstitialButLeavesNoRectangleBehind) {
  SetRemote("enableInter_popupUnlock", "true");
  SetRemote("enableMREC_popupUnlockLevel", "true");
  OfferLastLevel();
  Tap("unlock/closeButton");
  RunFor(kPopupSeconds);
  // ParamsOf returns "never sent" if there was no such event, so this also proves that the first
  // close tracked an interstitial.
  EXPECT_THAT(ParamsOf("track_inter"), HasSubstr("menu"));

  Open("unlock");
  Tap("unlockAllLevelButton");
  WatchToTheEnd();
  Tap("unlock/closeButton");
  // Opened again right after the close: the rectangle must come back, and go with the next close.
  Open("unlock");
  EXPECT_TRUE(Showing("advertRectangle"));
  Tap("unlock/closeButton");
  EXPECT_FALSE(Showing("advertRectangle"));
  // Just the first close counts here; those after the watched advert added no interstitial.
  EXPECT_THAT(Events(), Contains("track_inter").Times(1));
}

}  // namespace
}  // namespace quandrel
