// A singer streams from a shabby room to a handful of viewers. Thirteen cards turn the room, her
// flatmate in his dog suit and her own looks into a pop show; viewers pour in and the comments come
// faster with every card. With nothing left to change a VIP fan asks for a private show: one last
// card on the VIP window and she performs. Only the clock can lose it.
#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/render/label.h"
#include "levels/kit/card_stack.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level029 {

NAMED_ENUM(ItemLevel29, Sofa, Table, Window, Dog1, Dog2, Light, Floor, Wall, Avatar, Hair, Face,
           Body, Popup);

// A thing of the room that one card makes beautiful.
struct Place {
  FIELD(ItemLevel29, item);
  FIELD(std::string, step);
  FIELD(Ref<Area>, area);
  // A card let go over one of these too belongs to that one, not to this place.
  OPTIONAL_FIELD(Refs<Area>, notIn);
  // Hides the ugly look and shows the beautiful one.
  FIELD(Event<>, changes);
  // A line of the chat about it as it was, which no one writes once it is made over.
  OPTIONAL_FIELD(std::string, comment);
};

constexpr float kFigureSteps = 10;
constexpr float kCommentGapCut = 0.2f;
constexpr float kCommentRise = 60;
constexpr float kCommentFade = 0.1f;
constexpr float kCommentSlide = 0.5f;
constexpr float kCommentPoll = 0.1f;
constexpr int kFewestNewViewers = 5;
constexpr int kMostNewViewers = 14;
constexpr float kViewCountUp = 2.5f;
constexpr float kHeartSeconds = 2.13f;
// From the last card to the end of the show.
constexpr float kShowSeconds = 5.32f;

class Level029 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    canInteract = true;
    for (const auto& [item, key] : kHints) {
      if (Listed(item)) itemCompleteList.Add(item, std::string(key));
    }
    ShowViews();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, {})));
    for (Place& place : places) {
      if (Listed(place.item)) Watch(WaitForCard(&place));
    }
    if (Listed(ItemLevel29::Dog1) || Listed(ItemLevel29::Dog2)) Watch(WaitdogAreaDettect());
    if (Listed(ItemLevel29::Hair)) Watch(WaitHairAreaDettect());
    if (Listed(ItemLevel29::Face)) Watch(WaitFaceAreaDettect());
    if (Listed(ItemLevel29::Body)) Watch(WaitBodyAreaDettect());
    ResetRoutineAndSetUp();
    askedComments.push_back(openingComment);
    StartRoutine(ShowComments());
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_await Seconds(0.5f);
  }

  void ShowHint() override {
    if (HasResult() || finishedHint) return;
    if (listItemCanUse.empty()) return ShowHintText("lv29_hint_13");
    if (Listed(ItemLevel29::Dog1)) return ShowHintText("lv29_hint_4");
    if (Listed(ItemLevel29::Hair)) return ShowHintText("lv29_hint_10");
    if (itemCompleteList.Empty()) return ShowHintText("lv29_hint_13");
    ShowHintText(itemCompleteList.RandomHint());
  }

  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
  }

 private:
  // The cards

  bool DroppedOn(Ref<Area> area, const Refs<Area>& notIn = {}) const {
    return canInteract && cardStack->DroppedOn(area, notIn);
  }

  Routine WaitForCard(Place* place) {
    co_await Until([=, this] { return DroppedOn(place->area, place->notIn); });
    LogFinishAction(place->step, StepType::Key_Step);
    place->changes.Raise();
    std::erase(listComment, place->comment);
    std::erase(unusedComments, place->comment);
    SpendCard(place->item);
  }

  // Her flatmate in his tatty dog suit: the first card tidies him up, the second makes him a
  // dancer.
  Routine WaitdogAreaDettect() {
    while (Listed(ItemLevel29::Dog1) || Listed(ItemLevel29::Dog2)) {
      co_await Until([this] { return DroppedOn(dogArea); });
      if (dogStateNumber >= 2) {
        dogStates[0]->Hide();
        dogStates[1]->Hide();
        dogStates[2]->Show();
        LogFinishAction("dog_2", StepType::Key_Step);
        dogWantsMore->Hide();
        SpendCard(ItemLevel29::Dog2);
      } else {
        dogStates[0]->Hide();
        dogStates[1]->Show();
        LogFinishAction("dog_1", StepType::Normal_Step);
        AskForMore(dogWantsMore, dogAsksForMore);
        SpendCard(ItemLevel29::Dog1);
      }
      ++dogStateNumber;
      if (musicChanged) DogManHearsTheMusic();
      co_await NextFrame();
    }
  }

  // The first card on her face does her hair; only a later one her face.
  Routine WaitHairAreaDettect() {
    co_await Until([this] { return DroppedOn(faceArea); });
    LogFinishAction("hair_girl", StepType::Normal_Step);
    Dress(hasChangeBody ? beautyHairUglyFaceBeautyBody : beautyHairUglyFaceUglyBody);
    hasChangeHair = true;
    AskForMore(faceWantsMore, faceAsksForMore);
    SpendCard(ItemLevel29::Hair);
  }

  Routine WaitFaceAreaDettect() {
    co_await Until([this] { return hasChangeHair; });
    co_await NextFrame();
    co_await Until([this] { return DroppedOn(faceArea); });
    LogFinishAction("face_girl", StepType::Key_Step);
    Dress(hasChangeBody ? beautyBodyBeautyHairBeautyFace : beautyFaceBeautyHairUglyBody);
    hasChangeFace = true;
    faceWantsMore->Hide();
    SpendCard(ItemLevel29::Face);
  }

  Routine WaitBodyAreaDettect() {
    co_await Until([this] { return DroppedOn(bodyArea); });
    LogFinishAction("body_girl", StepType::Key_Step);
    if (hasChangeFace) {
      Dress(beautyBodyBeautyHairBeautyFace);
    } else {
      Dress(hasChangeHair ? beautyBodyBeautyHairUglyFace : beautyBodyUglyFaceUglyHair);
    }
    hasChangeBody = true;
    SpendCard(ItemLevel29::Body);
  }

  // A thing that takes a second card sparkles, and the chat asks for it.
  void AskForMore(const Ref<Object>& sparkle, const std::string& comment) {
    sparkle->Show();
    askedComments.push_back(comment);
  }

  void Dress(const SkinNames& skins) { girl->Get<MixAndMatchGraphic>()->ApplySkin(skins, true); }

  void SpendCard(ItemLevel29 item) {
    cardStack->Spend();
    dragCue->Hide();
    UpdateView();
    RemoveListItemCanUse(item);
    ResetRoutineAndSetUp();
  }

  void ResetRoutineAndSetUp() {
    ActiveButtonVip();
    SetUpAnimation();
    timeComment -= kCommentGapCut;
  }

  void ActiveButtonVip() {
    if (!listItemCanUse.empty() || buttonOpenVip->IsActiveSelf()) return;
    buttonOpenVip->Show();
    Play(soundVipButton);
    Watch(WaitTouchButtonVip());
  }

  // Once hair, face and outfit are done she poses happily, and blows a kiss at every card after.
  void SetUpAnimation() {
    if (hasChangeIdle) {
      heartRoutine.Stop();
      heartRoutine = StartRoutine(WaitChangeAnim());
    } else if (hasChangeBody && hasChangeFace && hasChangeHair) {
      girl->SetAnimation(beautyIdle, true);
      Play(soundBody);
      hasChangeIdle = true;
    }
  }

  Routine WaitChangeAnim() {
    girl->SetAnimation(heartAnim, false);
    kissHearts->Show();
    co_await Seconds(kHeartSeconds);
    kissHearts->Hide();
    girl->SetAnimation(beautyIdle, true);
  }

  void RemoveListItemCanUse(ItemLevel29 item) {
    if (!Listed(item)) return;
    std::erase(listItemCanUse, item);
    if (++countGiftBonus == 3) {
      SoundManager::PlayBGM(Music::DATING);
      musicChanged = true;
      DogManHearsTheMusic();
    }
    itemCompleteList.TickOff(item);
  }

  // Once his suit has had a card he dances to the new music; in the tatty one he only sulks.
  void DogManHearsTheMusic() {
    for (size_t i = 1; i < dogStates.size(); ++i) {
      if (dogStates[i]->IsActiveSelf())
        dogStates[i]->Get<SkeletalUIAnimationController>()->SetAnimation(dogManAnim);
    }
  }

  bool Listed(ItemLevel29 item) const {
    return std::ranges::find(listItemCanUse, item) != listItemCanUse.end();
  }

  // The stream

  void UpdateView() {
    const float to =
        viewNumber + static_cast<float>(Random::Int(kFewestNewViewers, kMostNewViewers + 1));
    TweenValue(
        viewTx, [this] { return viewNumber; },
        [this](float value) {
          viewNumber = value;
          ShowViews();
        },
        to, kViewCountUp)
        .SetEase(Ease::OutSine);
  }

  void ShowViews() { viewTx->SetText(std::to_string(static_cast<int>(std::floor(viewNumber)))); }

  // The oldest comment fades at the top as the others move up, and a new one comes in below them.
  Routine ShowComments() {
    while (true) {
      const Ref<Object> oldest = listContainer.front();
      std::rotate(listContainer.begin(), listContainer.begin() + 1, listContainer.end());
      Fade(oldest, 0, kCommentFade);
      for (const Ref<Object>& box : listContainer) {
        if (box != oldest) MoveLocalY(box, kCommentRise, kCommentSlide).SetRelative();
      }
      co_await Seconds(kCommentFade);
      oldest->SetPosition(initPosition->Position());
      oldest->Find("text")->Get<LocalizeText>()->SetLanguageId(NextComment());
      oldest->Show();
      Fade(oldest, 1, kCommentSlide);
      co_await Seconds(kCommentSlide);
      // A viewer asking for something does not wait for the chat's pace.
      for (float waited = kCommentSlide + kCommentFade;
           waited < timeComment && askedComments.empty(); waited += kCommentPoll) {
        co_await Seconds(kCommentPoll);
      }
    }
  }

  // What viewers ask for first; then each line once, in a new order, before any comes again, and
  // never one that is still on the screen.
  std::string NextComment() {
    std::string line;
    if (!askedComments.empty()) {
      line = askedComments.front();
      askedComments.erase(askedComments.begin());
    } else {
      if (unusedComments.empty()) RefillComments();
      const auto pick =
          unusedComments.begin() + Random::Int(0, static_cast<int>(unusedComments.size()));
      line = *pick;
      unusedComments.erase(pick);
    }
    commentsOnScreen.push_back(line);
    if (commentsOnScreen.size() >= listContainer.size())
      commentsOnScreen.erase(commentsOnScreen.begin());
    return line;
  }

  void RefillComments() {
    unusedComments = listComment;
    std::erase_if(unusedComments, [this](const std::string& line) {
      return std::ranges::find(commentsOnScreen, line) != commentsOnScreen.end();
    });
    if (unusedComments.empty()) unusedComments = listComment;
  }

  // The ending

  Routine WaitTouchButtonVip() {
    co_await Until([this] { return canInteract && buttonVipTouch->isTap(); });
    LogFinishAction("button_vip", StepType::Normal_Step);
    buttonOpenVip->Hide();
    popupBeauty->Show();
    Play(soundOpenPopup);
    co_await WaitPopupAreaDettect();
  }

  Routine WaitPopupAreaDettect() {
    co_await Until([this] { return DroppedOn(popupArea); });
    finishedHint = true;
    // The show is the win: a clock that ran out during it would take the win away again.
    GameplayManager::Instance()->StopCountDown();
    LogFinishAction("popup_vip", StepType::Key_Step);
    cardStack->Spend();
    UpdateView();
    RemoveListItemCanUse(ItemLevel29::Popup);
    SoundManager::PlayBGM(Music::SEXY);
    popupBeauty->Hide();
    dragContainer->Hide();
    lightBeauty->Hide();
    lightBeautyComplete->Show();
    heartRoutine.Stop();
    kissHearts->Hide();
    girl->SetAnimation(danceAnim, true);
    dogManGraphic->SetAnimation(dogManAnim, true);
    dogManNotes->Show();
    askedComments.push_back(showComment);
    particalHeart->Show();
    particalHeart1->Show();
    co_await Seconds(kShowSeconds);
    _win = true;
  }

  FIELD(Ref<CardStack>, cardStack);
  FIELD(Ref<Object>, dragContainer);
  // A hand that shows the first card taken to the sofa, until a card is spent.
  FIELD(Ref<Object>, dragCue);
  FIELD(std::vector<Place>, places);
  FIELD(std::vector<ItemLevel29>, listItemCanUse);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  FIELD(Ref<Area>, dogArea);
  FIELD(Refs<Object>, dogStates);
  FIELD(Ref<SkeletalUIAnimationController>, dogManGraphic);
  FIELD(std::string, dogManAnim);
  FIELD(Ref<Object>, dogManNotes);
  FIELD(Ref<Object>, dogWantsMore);
  FIELD(std::string, dogAsksForMore);

  FIELD(Ref<Area>, faceArea);
  FIELD(Ref<Area>, bodyArea);
  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(SkinNames, beautyHairUglyFaceUglyBody);
  FIELD(SkinNames, beautyHairUglyFaceBeautyBody);
  FIELD(SkinNames, beautyBodyUglyFaceUglyHair);
  FIELD(SkinNames, beautyBodyBeautyHairUglyFace);
  FIELD(SkinNames, beautyFaceBeautyHairUglyBody);
  FIELD(SkinNames, beautyBodyBeautyHairBeautyFace);
  FIELD(std::string, beautyIdle);
  FIELD(std::string, heartAnim);
  FIELD(std::string, danceAnim);
  FIELD(Ref<Object>, kissHearts);
  FIELD(Ref<Object>, faceWantsMore);
  FIELD(std::string, faceAsksForMore);
  FIELD(Sound, soundBody);

  FIELD(Ref<Label>, viewTx);
  FIELD(float, viewNumber, 0);
  FIELD(std::vector<std::string>, listComment);
  // The first line of the chat, which no one writes again once the viewers come.
  FIELD(std::string, openingComment);
  // The last word of the chat, in the show.
  FIELD(std::string, showComment);
  FIELD(Refs<Object>, listContainer);
  FIELD(Ref<Object>, initPosition);
  FIELD(float, timeComment, 4);

  FIELD(Ref<Object>, buttonOpenVip);
  FIELD(Ref<TouchableObject>, buttonVipTouch);
  FIELD(Sound, soundVipButton);
  FIELD(Ref<Object>, popupBeauty);
  FIELD(Ref<Area>, popupArea);
  FIELD(Sound, soundOpenPopup);
  FIELD(Ref<Object>, lightBeauty);
  FIELD(Ref<Object>, lightBeautyComplete);
  FIELD(Ref<Object>, particalHeart);
  FIELD(Ref<Object>, particalHeart1);

  FIELD(int, dogStateNumber, 1);

  bool canInteract = false;
  bool hasChangeHair = false;
  bool hasChangeFace = false;
  bool hasChangeBody = false;
  bool hasChangeIdle = false;
  bool finishedHint = false;
  bool musicChanged = false;
  int countGiftBonus = 0;
  RoutineHandle heartRoutine;
  std::vector<std::string> askedComments;
  std::vector<std::string> unusedComments;
  // The lines the chat shows, the oldest first, less the one that goes next.
  std::vector<std::string> commentsOnScreen;

  static constexpr std::pair<ItemLevel29, std::string_view> kHints[] = {
      {ItemLevel29::Sofa, "lv29_hint_1"},   {ItemLevel29::Table, "lv29_hint_2"},
      {ItemLevel29::Window, "lv29_hint_3"}, {ItemLevel29::Dog1, "lv29_hint_4"},
      {ItemLevel29::Dog2, "lv29_hint_5"},   {ItemLevel29::Light, "lv29_hint_6"},
      {ItemLevel29::Floor, "lv29_hint_7"},  {ItemLevel29::Wall, "lv29_hint_8"},
      {ItemLevel29::Avatar, "lv29_hint_9"}, {ItemLevel29::Hair, "lv29_hint_10"},
      {ItemLevel29::Face, "lv29_hint_11"},  {ItemLevel29::Body, "lv29_hint_12"}};
  ToDoList<ItemLevel29> itemCompleteList;
};

REGISTER_COMPONENT(Level029);

}  // namespace quandrel::level029
