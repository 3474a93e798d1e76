/*
 * Checks what popups have in common, namely their hooks, their sorting order and the advert
 * rectangle under the panel, and then the toast that blocks the screen until it is closed. Popups
 * are loaded from XML, opened, and observed at chosen moments of their animation. Several cases
 * interrupt an opening or closing halfway, because a finished animation must not undo what was
 * asked for in the meantime.
 */
#include "shell/localization/language_manager.h"
#include "shell/popup_test.h"
#include "shell/popups/popup_hint.h"
#include "shell/toast.h"

namespace quandrel {
namespace {

using testing::ElementsAre;

// Each name is put in front of "Popup" to form a tag, so "Win" loads <WinPopup/>.
constexpr const char* kPieces[] = {"Win",     "Lose",     "Warning", "Hint",
                                   "PreHint", "MoreTime", "TimeOut", "Skip",
                                   "Quit",    "Setting",  "Rate",    "UnlockLevel"};

class BasePopupTest : public PopupTest {
 protected:
  static Ref<BasePopup> Make(std::string_view xml = "<BasePopup active='false'/>") {
    return Load(xml)->Get<BasePopup>();
  }
  // The order is read after Show because it depends on which popups are in the stack at that
  // moment.
  static int OrderWhenShown(Ref<BasePopup> popup) {
    popup->Show();
    return popup->GetSortingOrder();
  }
};

TEST_F(BasePopupTest, HooksRunInOrderAndAnInterruptedOpeningNeverCompletes) {
  const Ref<BasePopup> popup = Make();
  Names heard;
  popup->openAction = [&] { heard.push_back("open"); };
  popup->openCompleteAction = [&] { heard.push_back("opened"); };
  popup->closeAction = [&] { heard.push_back("close"); };
  popup->closeCompleteAction = [&] { heard.push_back("closed"); };

  popup->Show();
  RunFor(kPopupSeconds);
  popup->QuickClose();
  // QuickClose leaves out closeAction and runs just the completion hook. The exchange empties
  // `heard` for the next round.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("open", "opened", "closed"));

  popup->Show();
  // Five frames are too few for the opening to finish, so "opened" must be missing below. The
  // second Close must not repeat "close".
  Step(5);
  popup->Close();
  popup->Close();
  RunFor(kPopupSeconds);
  EXPECT_THAT(heard, ElementsAre("open", "close", "closed"));

  popup->Show();
  popup->Close();
  // Reopened in the same frame as the close: the popup has to end fully visible, not faded out by
  // the abandoned closing.
  popup->Show();
  RunFor(kPopupSeconds);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(popup->Alpha(), 1);
}

TEST_F(BasePopupTest, LaterPopupsAreOnTopAndDestroyedOnesLeaveTheStack) {
  const Ref<BasePopup> a = Make(), b = Make(), c = Make();
  EXPECT_EQ(OrderWhenShown(a), 10);
  EXPECT_EQ(OrderWhenShown(b), 20);
  a->QuickClose();
  b->QuickClose();
  // Orders are ten times the place in the stack. `a` was closed while `b` lay on top of it, so its
  // place stays taken, and `c` comes second with 20.
  EXPECT_EQ(OrderWhenShown(c), 20) << "closed out of order, the first still counts";

  a->DestroyObject();
  c->DestroyObject();
  // Lets the destruction take effect. With `a` and `c` gone, `b` is alone and gets 10.
  Step();
  EXPECT_EQ(OrderWhenShown(b), 10);
}

TEST_F(BasePopupTest, TheAdvertSitsUnderThePanelExceptInDebugMode) {
  Screen::SetSize({1080, 2400});
  // At 480 dpi the 1080 pixels are 360 density-independent ones (1080 * 160 / 480).
  Device::EditFacts().dpi = 480;
  Load("<QuitPopup name='quit'/>");
  Open("quit");
  ASSERT_TRUE(Showing("advertRectangle"));
  EXPECT_LT(Distance(Find("advertRectangle")->Position(), Find("quit/mrecAd")->Position()), 0.02f);
  Tap("quit/continueBtn");
  EXPECT_FALSE(Showing("advertRectangle"));

  Facade::Instance()->cheat = true;
  Open("quit");
  EXPECT_FALSE(Showing("advertRectangle"));
  // Without an advert the panel moves to the place laid out for that case.
  EXPECT_EQ(Find("quit/panel")->LocalPosition(), Find("quit/noAdPos")->LocalPosition());
}

TEST_F(BasePopupTest, OnlyATextHintHasAnAdvert) {
  const Ref<PopupHint> hint = Make("<HintPopup name='hint'/>")->Get<PopupHint>();
  // No text but a sprite makes this an image hint; the second Init below gives a text key and its
  // parameter.
  hint->Init({}, Sprite::Find("mascot/happy"), false);
  Open("hint");
  EXPECT_FALSE(Showing("advertRectangle"));
  EXPECT_TRUE(Shows("popup_hint_caption"));
  Tap("imageHintContinueBtn");
  RunFor(kPopupSeconds);

  hint->Init("popup_unlock_title", {}, true, {"3"});
  Open("hint");
  EXPECT_TRUE(Showing("advertRectangle"));
  EXPECT_FALSE(Showing("imagePanel"));
  EXPECT_EQ(Find<Label>("hintOnlyText")->Text(), "Level 3");
}

TEST_F(BasePopupTest, EveryLabelFitsItsBoxInEveryLanguage) {
  // A label may shrink to three quarters of its size to fit, for example from 40 to 30, and no
  // further.
  constexpr float kMostShrinkage = 0.75f;
  Refs<LocalizeText> texts = Toast::Instance()->GetAllInChildren<LocalizeText>();
  for (const char* piece : kPieces) {
    const Ref<Object> popup = Load(fmt::format("<{}Popup/>", piece));
    std::ranges::copy(popup->GetAllInChildren<LocalizeText>(), std::back_inserter(texts));
  }
  for (const Language language : ValuesOf<Language>()) {
    LanguageManager::UpdateLanguage(language);
    for (const char* toast : {"toast_connect_internet", "toast_no_ad"}) {
      Toast::Instance()->ShowToastClose(toast);
      for (const Ref<LocalizeText>& text : texts) {
        // Labels without a key have no translation to measure.
        if (!text->Key()) continue;
        Label& label = *text->GetLabel();
        // The parameter 100 stands in for every placeholder, so texts are measured with a
        // three-digit number.
        label.SetText(Localized(text->Key(), 100));
        // Derived from fontSize, which this loop leaves alone, so the limit does not shrink from
        // one language to the next.
        label.minFontSize = label.fontSize * kMostShrinkage;
        EXPECT_FALSE(label.Overflows()) << label.Text();
      }
    }
  }
}

TEST_F(BasePopupTest, AToastBlocksUntilItIsClosedAndCallsBackOnce) {
  Toast& toast = *Toast::Instance();
  // With neither key nor text there is nothing to say, so no toast appears and the screen is not
  // blocked.
  toast.ShowToastClose({});
  toast.ShowToastNoClose({});
  EXPECT_FALSE(toast.ActiveAndShown());
  EXPECT_FALSE(Showing("blockRaycast"));

  int closed = 0;
  toast.ShowToastClose("toast_no_ad");
  // Replaces the toast before it. "Boo" is plain text without a key, so the change of language
  // below must leave it as it is.
  toast.ShowToastClose({}, "Boo", [&] { ++closed; });
  RunFor(1);
  LanguageManager::UpdateLanguage(Language::Spanish);
  EXPECT_EQ(Find<Label>("contentLocalizeText")->Text(), "Boo");
  EXPECT_TRUE(Showing("blockRaycast"));

  Tap("toast/closeButton");
  RunFor(0.3f);
  // Falls into the slide started by the tap. The toast is still there 0.6 seconds after the tap
  // and gone after 0.9, and the callback has run once.
  toast.Close();
  RunFor(0.3f);
  EXPECT_TRUE(toast.ActiveAndShown());
  RunFor(0.3f);
  EXPECT_FALSE(toast.ActiveAndShown());
  EXPECT_EQ(closed, 1);
}

TEST_F(BasePopupTest, AToastRaisedWhileTheLastSlidesAwayStays) {
  Toast& toast = *Toast::Instance();
  toast.ShowToastClose("toast_no_ad");
  RunFor(1);
  toast.Close();
  RunFor(0.2f);
  // Raised 0.2 seconds into the slide of the first toast, whose end must not hide this one.
  toast.ShowToastClose("toast_connect_internet");
  RunFor(1);
  EXPECT_TRUE(toast.ActiveAndShown());
  Tap("toast/closeButton");
  // Input is free again as soon as the tap is over, without waiting for the slide.
  EXPECT_FALSE(Showing("blockRaycast"));
}

}  // namespace
}  // namespace quandrel
