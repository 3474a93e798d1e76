// A couple text each other about a date by bike and then dress for it in a hurry, still in their
// pyjamas and bed hair. Five things come down on a tray one after another, a pair at a time: the
// one on the left is for whoever stands on the left. Each thing sits on a disc of its owner's
// colour, blue for him and orange for her, and the player swaps the two (a swipe across them or a
// double tap) so that each pair arrives with its owners under it. The last pair is their two
// bikes, which a swipe joins into one for two. A wrong thing ends the date in embarrassment; bikes
// left apart end it in a heap at the roadside.
#include <cmath>

#include "components/call.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level015 {

constexpr float kMessageWait = 0.5f;     // before each message of the chat
constexpr float kMessageRise = 0.5f;     // a message fades in this fast
constexpr float kLastMessageRead = 2;    // the whole chat stays this long once the last is in
constexpr float kChatFade = 0.6f;        // then the phone and its messages fade away together
constexpr float kDressingFadeIn = 0.3f;  // and only then do the couple come out
constexpr float kSwapSeconds = 0.1f;     // a partner changes places this fast
constexpr float kSwapPause = 0.2f;       // a double tap waits this long more before it swaps again
constexpr float kNextItemPause = 0.5f;   // between an arrival and the next slide
constexpr float kSpread = 218;           // how far from the tray's middle each thing comes to rest
constexpr float kItemStart = 100;        // and where it sets out
constexpr float kItemStartScale = 0.75f;
constexpr float kTraySteps = 10;      // a second: the tray moves on the figures' beat
constexpr float kFlopDelay = 1;       // a wrong look is noticed this long after it shows
constexpr float kFlopSeconds = 2.5f;  // and they stand embarrassed this long before it is lost
constexpr float kPadReachY = 480;     // the tray is low enough here for its bikes to be swiped
constexpr float kFigureSteps = 10;    // a second: the partners move on a cartoon's beat
constexpr float kBikeTipDelay = 3;    // she wonders aloud this long before the hand shows a swipe
constexpr float kBikeLinger = 4;      // and the bikes wait this long on the tray once they are down
constexpr float kTandemShown = 1;
constexpr float kSideRuleSeconds =
    2.5f;  // her short word on the sides, gone before the first pair lands
// The last answer, small between their feet while the next pair comes, clear of any word said
// above their heads.
constexpr Vec2 kSmallSignAt = {0, -540};
constexpr float kSmallSignScale = 0.45f;
constexpr float kSignFadeIn = 0.4f;
constexpr float kTrayFadeIn = 0.3f;   // the tray shows itself below the objective, not under it
constexpr float kBubbleBeside = 200;  // a partner's word, beside the head towards the other  // the
                                      // bike for two, joined on the tray, before the ride

enum Step { Head, Jacket, SportsTop, Suit, Bikes };

// A sideways swipe that a mouse can do as well as a finger: only the distance across between the
// press and the release counts, however far the pointer went up or down.
class SwipeDetection : public Component, public DragHandler {
 public:
  void Init(Action onSwipe) { _onSwipe = std::move(onSwipe); }
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override {
    const float across =
        std::abs(event.position.x - event.pressPosition.x) / Screen::PixelsPerCanvasUnit();
    if (active && across >= _swipeThreshold) Call(_onSwipe);
  }

  FIELD(float, _swipeThreshold, 60);  // stage units
  FIELD(bool, active, true);

 private:
  Action _onSwipe;
};

REGISTER_COMPONENT(SwipeDetection);

// What one partner wears. Each right thing changes the look for good; the suit is the smart one
// only over the sports top, and when it came swapped each wears what was meant for the other.
class CharacterAnimator : public Component {
 public:
  void SetHead() {
    _hasCorrectHead = true;
    Dress();
  }
  void SetNotHair() {  // the jacket
    _hasRemovedHair = true;
    Dress();
  }
  void SetFitSkin() {  // the sports top
    _hasFitBody = true;
    Dress();
  }
  void SetSuitSkin(bool isWrongSuit) {
    _suit = isWrongSuit ? SuitLook::Swapped : _hasFitBody ? SuitLook::Smart : SuitLook::Baggy;
    _hasCorrectClothes = _suit == SuitLook::Smart;
    Dress();
  }
  void SetAccessory() {
    _hasAccessory = true;
    Dress();
  }
  bool HasCorrectItems() const {
    return _hasCorrectHead && _hasRemovedHair && _hasFitBody && _hasCorrectClothes;
  }
  // The date is off: the partner blushes, and a drop of sweat runs down.
  void ShowVomit() {
    _embarrassed = true;
    Dress();
    _vomit->Show();
  }

  bool WearsSmartSuit() const { return _suit == SuitLook::Smart; }
  bool WearsTheOthersSuit() const { return _suit == SuitLook::Swapped; }

 private:
  enum class SuitLook { None, Smart, Baggy, Swapped };

  void Dress() {
    SkinNames skins = _hasCorrectHead ? _normalHead : _uglyHead;
    skins.insert(skins.end(), Body().begin(), Body().end());
    if (_hasAccessory) skins.insert(skins.end(), _accessory.begin(), _accessory.end());
    if (_embarrassed) skins.push_back("face-embarrassed");
    _mixAndMatch->ApplySkin(skins, true);
  }

  const SkinNames& Body() const {
    switch (_suit) {
      case SuitLook::Smart: return _suitSkin;
      case SuitLook::Baggy: return _uglySuitSkin;
      case SuitLook::Swapped: return _wrongSuitSkin;
      default: break;
    }
    if (_hasFitBody) return _hasRemovedHair ? _fitNotHairSkin : _fitHairSkin;
    return _hasRemovedHair ? _notFitNotHairSkin : _notFitHairSkin;
  }

  FIELD(Ref<MixAndMatchGraphic>, _mixAndMatch);
  FIELD(Ref<Object>, _vomit);
  FIELD(SkinNames, _uglyHead);
  FIELD(SkinNames, _normalHead);
  FIELD(SkinNames, _notFitHairSkin);     // as they got up
  FIELD(SkinNames, _notFitNotHairSkin);  // with the jacket
  FIELD(SkinNames, _fitHairSkin);        // with the sports top
  FIELD(SkinNames, _fitNotHairSkin);     // with both
  FIELD(SkinNames, _suitSkin);
  FIELD(SkinNames, _uglySuitSkin);   // over the pyjamas
  FIELD(SkinNames, _wrongSuitSkin);  // what was meant for the other
  FIELD(SkinNames, _accessory);

  bool _hasCorrectHead = false;
  bool _hasRemovedHair = false;
  bool _hasFitBody = false;
  bool _hasCorrectClothes = false;
  bool _hasAccessory = false;
  bool _embarrassed = false;
  SuitLook _suit = SuitLook::None;
};

REGISTER_COMPONENT(CharacterAnimator);

// One pair on the tray: his thing and hers, and whether it comes with hers on the left.
struct ItemData {
  FIELD(bool, IsReversed);
  FIELD(Sprite, his);
  FIELD(Sprite, hers);
};

class Level015 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, steppedClips)));
    signAt = greenFx->LocalPosition();
  }

  // The chat, and the clock it holds, begin only once the level has started, so that nothing of
  // the level runs behind a warning.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    HoldForIntro();
    StartRoutine(Story());
  }

  void SetLose() override {
    Level::SetLose();
    _lose = true;
  }

  void ShowHint() override {
    if (!chatOver || itemHintKeys.empty()) return ShowHintText(chatHintKey);
    const int last = static_cast<int>(itemHintKeys.size()) - 1;
    ShowHintText(itemHintKeys[std::clamp(counter, 0, last)]);
  }

 protected:
  void OnDeactivate() override { sounds.StopAll(); }

 private:
  Routine Story() {
    co_await Chat();
    if (HasResult()) co_return;
    ResumeAfterIntro();
    co_await Dressing();
    if (HasResult()) co_return;
    co_await Result();
  }

  // The messages come in one by one, each with its ping; once the last can be read, the phone is
  // put away with all of them, and gone before the couple and the tray show.
  Routine Chat() {
    for (const Ref<Object>& message : messageList) {
      co_await Seconds(kMessageWait);
      if (HasResult()) co_return;
      sounds.Play(messageSound);
      co_await Fade(message, 1, kMessageRise);
    }
    co_await Seconds(kLastMessageRead);
    if (HasResult()) co_return;
    chatOver = true;
    chatFace->Hide();  // as the phone fades, the rest of him would show through it
    // The couple wait behind the phone; none of its words may show over them as it fades.
    gameplayCanvas->Hide();
    co_await Fade(textingCanvas, 0, kChatFade);
    textingCanvas->Hide();
  }

  Routine Dressing() {
    gameplayCanvas->SetAlpha(0);
    gameplayCanvas->Show();
    Fade(gameplayCanvas, 1, kDressingFadeIn);
    swapTutorial->Show();
    swipeDetection->Init([this] { SwitchCharacters(); });
    doubleTap->onSecondTap = [this] { SwitchCharacters(); };
    lastStepSwipe->Init([this] { MergeLastItem(); });
    lastStepSwipe->active = false;
    const int count = static_cast<int>(dataList.size());
    for (counter = 0; counter < count; ++counter) {
      if (counter == count - 1 && !ReadyForTheLastItem()) {
        hasWrongItem = true;
        co_return;
      }
      // As the first pair comes, she says plainly what the sides mean.
      if (counter == Head) SayBeside(girl, girlDialog, "lv15_side_rule", kSideRuleSeconds);
      co_await Slide();
      if (HasResult()) co_return;
      if (counter == count - 1) co_await LingerForTheSwipe();
      if (HasResult()) co_return;
      Arrive();
      co_await Seconds(kNextItemPause);
      if (HasResult()) co_return;
    }
  }

  // The swap pad gives way to the bikes, which wait for a swipe of their own once they are down.
  bool ReadyForTheLastItem() {
    if (!boy->HasCorrectItems() || !girl->HasCorrectItems()) return false;
    swipeDetection->active = false;
    swapPad->Hide();
    swapTutorial->Hide();
    return true;
  }

  // The bikes are clear of the top bar: from now on, and only now, a swipe across them counts.
  // She only wishes aloud they rode closer; the hand shows the swipe when none came for a while.
  void OfferTheBikes() {
    if (bikesOffered || hasMergedLastItem) return;
    bikesOffered = true;
    lastStepSwipe->active = true;
    lastStepPad->Show();
    SayBeside(girl, girlDialog, "lv15_merge_bikes", kBikeTipDelay);
    After(kBikeTipDelay, [this] {
      if (!hasMergedLastItem && !HasResult()) mergeTip->Show();
    });
  }

  // Down on the tray, the bikes wait a little longer for the swipe before they are taken as they
  // are; joined there, the bike for two is shown a moment before it is ridden.
  Routine LingerForTheSwipe() {
    if (hasMergedLastItem) co_return;
    float waited = 0;
    co_await Until([&] {
      waited += Time::Delta();
      return hasMergedLastItem || waited >= kBikeLinger;
    });
    if (hasMergedLastItem) co_await Seconds(kTandemShown);
  }

  // The tray comes down with the next pair, which spreads out towards the two partners. It moves,
  // and fades in, on the figures' beat, so that the frames between are not drawn again.
  Routine Slide() {
    const ItemData& item = dataList[counter];
    const bool last = counter == static_cast<int>(dataList.size()) - 1;
    leftIcon->SetSprite(item.IsReversed ? item.hers : item.his);
    rightIcon->SetSprite(item.IsReversed ? item.his : item.hers);
    leftHisTag->SetActive(!item.IsReversed);
    leftHerTag->SetActive(item.IsReversed);
    rightHisTag->SetActive(item.IsReversed);
    rightHerTag->SetActive(!item.IsReversed);
    left->Show();
    right->Show();
    lastMerge->Hide();
    ShrinkTheSign();
    PlaceTray(0);
    holder->SetAlpha(0);
    holder->Show();
    if (last) sounds.Play(bikeBellSound);
    const float seconds = last ? lastDuration : duration;
    co_await StepThrough(seconds, kTraySteps, [this, seconds, last](float elapsed) {
      PlaceTray(std::min(elapsed / seconds, 1.f));
      holder->SetAlpha(std::min(elapsed / kTrayFadeIn, 1.f));
      for (const Ref<Object>& sign : {greenFx, redFx})
        sign->SetAlpha(std::min(elapsed / kSignFadeIn, 1.f));
      // The bikes take a swipe only once they are down on the stage, clear of the top bar.
      if (last && holder->LocalPosition().y <= kPadReachY) OfferTheBikes();
    });
  }

  // The answer to the last pair stays, but comes back as a small sign between their feet, so
  // that it does not seem to answer the pair now coming; it fades in there, on the tray's steps,
  // rather than pass through a word being said.
  void ShrinkTheSign() {
    for (const Ref<Object>& sign : {greenFx, redFx}) {
      KillTweens(sign);
      sign->SetLocalPosition(kSmallSignAt);
      sign->SetScale(kSmallSignScale);
      sign->SetAlpha(0);
    }
  }

  // Where the tray and its pair are that far through the slide: the tray easing out on its way
  // down, the pair growing and spreading evenly.
  void PlaceTray(float part) {
    const float eased = 1 - (1 - part) * (1 - part);
    holder->SetLocalPosition({holder->LocalPosition().x, from + (to - from) * eased});
    const float spread = kItemStart + (kSpread - kItemStart) * part;
    left->SetLocalPosition({-spread, 0});
    right->SetLocalPosition({spread, 0});
    left->SetScale(kItemStartScale + (1 - kItemStartScale) * part);
    right->SetScale(kItemStartScale + (1 - kItemStartScale) * part);
  }

  // The pair lands on whoever stands under it, and the sign answers, staying until the next pair
  // has come all the way down.
  void Arrive() {
    const ItemData& item = dataList[counter];
    const bool match = item.IsReversed == isReversed;
    bool correct = match;
    switch (counter) {
      case Head:
        if (match) ForBoth(&CharacterAnimator::SetHead);
        break;
      case Jacket:
        if (match) ForBoth(&CharacterAnimator::SetNotHair);
        break;
      case SportsTop:
        if (match) ForBoth(&CharacterAnimator::SetFitSkin);
        break;
      case Suit:
        // The suits are made for the two as they stood at first: a swapped couple gets each
        // other's, whatever the tray said.
        boy->SetSuitSkin(isReversed);
        girl->SetSuitSkin(isReversed);
        correct = !isReversed;
        break;
      default:
        correct = hasMergedLastItem;
        if (correct) ForBoth(&CharacterAnimator::SetAccessory);
        break;
    }
    PlayEffect(correct);
    mergeTip->Hide();
    left->Hide();
    right->Hide();
    lastMerge->Hide();
    holder->Hide();
  }

  // A word comes beside the speaker's head, on the side of the other, so it covers neither hat;
  // it goes with the speaker when the two change places.
  void SayBeside(Ref<CharacterAnimator> who, Ref<LevelDialog> dialog, std::string_view key,
                 float seconds) {
    Beside(dialog, who->GetObject().Position().x);
    Say(dialog, key, seconds);
  }

  // The bubble's tail, its first part, points back at the speaker's head.
  static void Beside(Ref<LevelDialog> dialog, float speakerX) {
    const float side = speakerX < 0 ? 1 : -1;
    auto& bubble = dialog->GetObject();
    bubble.SetLocalPosition({side * kBubbleBeside, bubble.LocalPosition().y});
    const Ref<Object>& tail = bubble.Children().front();
    tail->SetLocalPosition({-side * std::abs(tail->LocalPosition().x), tail->LocalPosition().y});
    tail->SetScale({side, 1});
  }

  void ForBoth(void (CharacterAnimator::*dress)()) {
    (*boy.*dress)();
    (*girl.*dress)();
  }

  void PlayEffect(bool isCorrect) {
    static constexpr std::array<std::string_view, 5> kSteps = {"set_head", "remove_hair", "set_fit",
                                                               "set_suit", "set_accessory"};
    const std::string step(kSteps.at(std::min<size_t>(counter, kSteps.size() - 1)));
    sounds.Play(isCorrect ? correctSound : wrongSound);
    LogFinishAction(step, isCorrect ? StepType::Key_Step : StepType::Wrong_Step);
    for (const Ref<Object>& sign : {greenFx, redFx}) {
      KillTweens(sign);
      sign->SetLocalPosition(signAt);
      sign->SetScale(1);
      sign->SetAlpha(1);
    }
    greenFx->SetActive(isCorrect);
    redFx->SetActive(!isCorrect);
    if (!isCorrect && counter < Bikes) SayBeside(boy, boyDialog, "lv15_wrong_item", 2.5f);
  }

  // The couple change places; the double tap rests while they do, a swipe does not.
  void SwitchCharacters() {
    if (HasResult() || counter >= static_cast<int>(dataList.size()) - 1) return;
    swapTutorial->Hide();
    isReversed = !isReversed;
    sounds.Play(pickItemSound);
    doubleTap->SetInteractable(false);
    const float leftX = leftSpot->Position().x;
    const float rightX = rightSpot->Position().x;
    KillTweens(boy);
    KillTweens(girl);
    Move(boy, {isReversed ? rightX : leftX, boy->Position().y}, kSwapSeconds)
        .SetEase(Ease::OutQuad);
    Move(girl, {isReversed ? leftX : rightX, girl->Position().y}, kSwapSeconds)
        .SetEase(Ease::OutQuad);
    Beside(boyDialog, isReversed ? rightX : leftX);
    Beside(girlDialog, isReversed ? leftX : rightX);
    swapPause.Kill();
    swapPause = After(kSwapSeconds + kSwapPause, [this] { doubleTap->SetInteractable(true); });
  }

  void MergeLastItem() {
    if (hasMergedLastItem || HasResult()) return;
    hasMergedLastItem = true;
    sounds.Play(correctSound);
    left->Hide();
    right->Hide();
    lastMerge->Show();
    mergeTip->Hide();
    lastStepSwipe->active = false;
    lastStepPad->Hide();
  }

  Routine Result() {
    // A wrong pair's cross stays over the embarrassed couple; the rest is put away.
    for (const Ref<Object>& done : {swapTutorial, swapPad, greenFx, holder}) done->Hide();
    if (!hasWrongItem) redFx->Hide();
    if (hasWrongItem) {
      co_await Seconds(kFlopDelay);
      sounds.Play(vomitSound);
      boy->ShowVomit();
      girl->ShowVomit();
      SayBeside(girl, girlDialog, "lv15_date_off", kFlopSeconds);
      co_await Seconds(kFlopSeconds);
      SetLose();
      co_return;
    }
    Fade(gameplayCanvas, 0, 1);
    resultObj->Show();
    const Vec2 start = coupleImg->LocalPosition();
    winRide->SetActive(hasMergedLastItem);
    loseRide->SetActive(!hasMergedLastItem);
    bikeSfx = sounds.Loop(bikeSound);
    co_await Seconds(1);
    // The bumps of the road shake the bikes inside the ride, so as not to pull the whole of it
    // back to where it started.
    PunchPosition(hasMergedLastItem ? winRide : loseRide, {0, 6}, 2.5f, 6);
    co_await MoveLocalX(coupleImg, 0, 1).SetEase(Ease::OutQuad);
    if (hasMergedLastItem) {
      co_await Seconds(0.75f);
      co_await MoveLocalX(coupleImg, -start.x, 0.5f).SetEase(Ease::InQuad);
      bikeSfx.Stop();
      _win = true;
      co_return;
    }
    sounds.Play(crashSfx);
    co_await Seconds(0.5f);
    blackScreen->Show();
    co_await Seconds(0.5f);
    bikeSfx.Stop();
    coupleImg->Hide();
    brokenBike->Show();
    co_await Seconds(0.25f);
    sounds.Play(ohNoSfx);
    blackScreen->Hide();
    co_await Seconds(1.5f);
    SetLose();
  }

  FIELD(Ref<Object>, textingCanvas);
  FIELD(Refs<Object>, messageList);
  FIELD(Sound, messageSound);
  FIELD(Ref<Object>, chatFace);
  FIELD(Ref<Object>, gameplayCanvas);
  FIELD(Ref<SwipeDetection>, swipeDetection);
  FIELD(Ref<TouchableObject>, doubleTap);
  FIELD(Ref<Object>, swapPad);
  FIELD(Ref<Object>, swapTutorial);
  FIELD(Ref<CharacterAnimator>, boy);
  FIELD(Ref<CharacterAnimator>, girl);
  FIELD(Ref<Object>, leftSpot);
  FIELD(Ref<Object>, rightSpot);
  FIELD(Ref<LevelDialog>, boyDialog);
  FIELD(Ref<LevelDialog>, girlDialog);
  // The tray.
  FIELD(Ref<Object>, holder);
  FIELD(float, from, 900);
  FIELD(float, to, 300);
  FIELD(float, duration, 3);
  FIELD(float, lastDuration, 5);  // the bikes come slower, to leave time for a swipe of a new kind
  FIELD(std::vector<ItemData>, dataList);
  FIELD(Ref<Object>, greenFx);
  FIELD(Ref<Object>, redFx);
  FIELD(Ref<SwipeDetection>, lastStepSwipe);
  FIELD(Ref<Object>, lastStepPad);
  FIELD(Ref<Object>, mergeTip);
  FIELD(Ref<Object>, left);
  FIELD(Ref<Object>, right);
  FIELD(Ref<Image>, leftIcon);
  FIELD(Ref<Image>, rightIcon);
  FIELD(Ref<Object>, leftHisTag);
  FIELD(Ref<Object>, leftHerTag);
  FIELD(Ref<Object>, rightHisTag);
  FIELD(Ref<Object>, rightHerTag);
  FIELD(Ref<Object>, lastMerge);
  // The ride.
  FIELD(Ref<Object>, resultObj);
  FIELD(Ref<Object>, coupleImg);
  FIELD(Ref<Object>, winRide);
  FIELD(Ref<Object>, loseRide);
  FIELD(Ref<Object>, brokenBike);
  FIELD(Ref<Object>, blackScreen);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, correctSound);
  FIELD(Sound, wrongSound);
  FIELD(Sound, vomitSound);
  FIELD(Sound, bikeSound);
  FIELD(Sound, bikeBellSound);
  FIELD(Sound, crashSfx);
  FIELD(Sound, ohNoSfx);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<Object>, steppedClips);
  FIELD(std::string, chatHintKey, "lv15_hint_chat");
  FIELD(std::vector<std::string>, itemHintKeys);

  bool isReversed = false;
  bool chatOver = false;
  bool hasWrongItem = false;
  bool hasMergedLastItem = false;
  bool bikesOffered = false;
  int counter = 0;
  Vec2 signAt;
  LevelSounds sounds;
  SfxHandle bikeSfx;
  Tween swapPause;
};

REGISTER_COMPONENT(Level015);

}  // namespace quandrel::level015
